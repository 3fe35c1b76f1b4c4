/*
 * Declares the panel, its selectable causes and the action taken when one of them occurs. Callers
 * set the modes, show the panel and listen for the signal; the overridden handlers do the rest.
 */
#pragma once

#include <QMetaObject>
#include <QWidget>

// A panel that vanishes by itself once shown: on focus loss, a click
// outside it, Escape or a window's deactivation (each cause selectable),
// telling why with a reason word.
class FugitifWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(DismissModes dismissModes READ dismissModes WRITE setDismissModes)
    Q_PROPERTY(bool autoDelete READ autoDelete WRITE setAutoDelete)
    Q_PROPERTY(ActionOnVanish actionOnVanish READ actionOnVanish WRITE setActionOnVanish)

public:
    // Each value is a separate bit, so causes can be combined in one set.
    enum DismissMode { FocusLoss = 1, ClickOutside = 2, EscapeKey = 4, WindowDeactivate = 8 };
    Q_DECLARE_FLAGS(DismissModes, DismissMode)
    Q_FLAG(DismissModes)
    enum ActionOnVanish { Hide = 0, Close = 1 };
    Q_ENUM(ActionOnVanish)

    explicit FugitifWidget(QWidget *parent = nullptr);
    ~FugitifWidget() override;

    DismissModes dismissModes() const { return m_dismissModes; }
    void setDismissModes(DismissModes modes);
    bool autoDelete() const;
    void setAutoDelete(bool on);
    ActionOnVanish actionOnVanish() const { return m_actionOnVanish; }
    void setActionOnVanish(ActionOnVanish action);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // Sent before the panel hides or closes, with a word such as "escape" or "click-outside".
    void vanished(QString reason);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool ownsWidget(const QWidget *widget) const;
    void vanish(const QString &reason);
    bool isOutsidePress(QEvent *event) const;

    // The flag operators are declared only after the class, so the values are combined as
    // integers, giving 15, and converted explicitly.
    DismissModes m_dismissModes = DismissModes(FocusLoss | ClickOutside | EscapeKey | WindowDeactivate);
    ActionOnVanish m_actionOnVanish = Hide;
    // Keeps repeated shows from installing the filter again.
    bool m_filterInstalled = false;
    QMetaObject::Connection m_focusConnection;
};

// Lets callers combine modes with the | operator and get a DismissModes.
Q_DECLARE_OPERATORS_FOR_FLAGS(FugitifWidget::DismissModes)
