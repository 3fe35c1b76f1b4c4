#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class QMouseEvent;
class QWheelEvent;

// Lays a form loaded at run time over another widget, its content. Where the
// form has nothing, or only widgets marked click-through, the mouse reaches
// the content below; the form's texts follow the application language; and
// callers reach the form's widgets by object name.
//
// The first widget child the overlay gets becomes its content; the form is
// loaded once both a content and a form path are there.
class OverlayWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString overlayUi READ overlayUi WRITE setOverlayUi)
    Q_PROPERTY(bool overlayChildrenClickThrough READ overlayChildrenClickThrough WRITE setOverlayChildrenClickThrough
                   NOTIFY overlayChildrenClickThroughChanged)

public:
    explicit OverlayWidget(QWidget *parent = nullptr);

    QString overlayUi() const { return m_overlayUi; }
    void setOverlayUi(const QString &path);
    bool overlayChildrenClickThrough() const { return m_childrenClickThrough; }
    void setOverlayChildrenClickThrough(bool on);

    QWidget *findChildWidget(const QString &name) const;
    bool replaceWidget(const QString &name, QWidget *widget);
    void setChildProperty(const QString &objectName, const QString &propertyName, const QVariant &value);
    void setMappedChildProperty(const QString &objectName, const QString &key, const QVariant &value);
    // Puts back, in every property that a mapped key wrote since the form was
    // loaded or last reset, the value the form gave it: the form shows no
    // value again.
    void resetMappedChildProperties();

Q_SIGNALS:
    void overlayChildrenClickThroughChanged(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void tryCreateOverlay();
    void applyMouseRule(QWidget *widget) const;
    void applyMouseRuleToForm() const;
    QList<QWidget *> formWidgets() const;
    QList<QWidget *> namedFormWidgets(const QString &objectName) const;
    // The form's widgets that have a property named KEY.
    QList<QWidget *> mappedWidgets(const QByteArray &key) const;
    void retranslate();
    void retranslateWidget(QWidget *widget) const;
    bool filterRootEvent(QEvent *event);
    QWidget *contentWidgetAt(const QPointF &position) const;
    void forwardMouse(QMouseEvent *event, QWidget *target) const;
    void forwardWheel(QWheelEvent *event, QWidget *target) const;
    void writeMappedValue(QWidget *widget, const QByteArray &property, const QVariant &value);

    QString m_overlayUi;
    bool m_childrenClickThrough = false;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_root;
    QString m_translationContext;
    QPointer<QWidget> m_pointerTarget;
    mutable QHash<QByteArray, QList<QPointer<QWidget>>> m_mappedWidgets;
    // What the form held in each property before a mapped key first wrote it.
    struct FormValue
    {
        QPointer<QWidget> widget;
        QByteArray property;
        QVariant value;
    };
    QHash<QPair<const QWidget *, QByteArray>, FormValue> m_formValues;
};
