#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QUuid>
#include <QWidget>

#ifdef ORVANTA_HOST_OVERLAY
namespace HostOverlay {
#endif

// The pastille that marks one control of a gamepad on its picture: a round
// or oval button with a title, painted blue (Normal), green (Listening: it
// waits for the input it will stand for) or grey (Active). While editable it
// is dragged to move, resized by its corner grip and edited through its
// context menu; otherwise a left press emits activated(). Listening, becoming
// active and deletion are requests that the overlay answers, since only the
// overlay knows the other areas.
//
// The program compiles the class too, with ORVANTA_HOST_OVERLAY defined: its
// copy stays editable and has no setters of the state, the title or the
// editable flag beyond setState and setFreeAspect. That copy is another class
// and lives in namespace HostOverlay, so that it never meets the plug-in's
// class under one name in one process.
class TouchArea : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(State state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool freeAspect READ freeAspect WRITE setFreeAspect NOTIFY freeAspectChanged)

public:
    enum State { Normal = 0, Listening = 1, Active = 2 };
    Q_ENUM(State)

    explicit TouchArea(QWidget *parent = nullptr);

    QUuid id() const { return m_id; }
    QString title() const { return m_title; }
    State state() const { return m_state; }
    bool freeAspect() const { return m_freeAspect; }
    bool isEditable() const { return m_editable; }

    void setState(State state);
    void setFreeAspect(bool on);
#ifndef ORVANTA_HOST_OVERLAY
    void setActive(bool on);
    void setEditable(bool on);
    void setTitle(const QString &title);
    // An overlay read from its file gives each area back the identifier it
    // was saved with.
    void setId(const QUuid &id);
    void startListening();
    void stopListening();
#endif

Q_SIGNALS:
    void activated(QUuid id, QString title);
    void requestDelete(TouchArea *self);
    void requestStartListening(TouchArea *self);
    void requestSetActive(TouchArea *self, bool on);
    void moved();
    void resized();
    void stateChanged(TouchArea::State newState, TouchArea::State oldState);
    void freeAspectChanged(bool freeAspect);
    void listeningCompleted(QString newTitle);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QRect gripRect() const;
    bool isInResizeGrip(QPoint pos) const;
    QRect clampedToParent(QRect geometry) const;
    void clampToParent();
    void applyFreeAspect(bool on);
    void applyTitle(const QString &title);
    void rename();

    QUuid m_id = QUuid::createUuid();
    QString m_title = QStringLiteral("Bouton");
#ifdef ORVANTA_HOST_OVERLAY
    static constexpr bool m_editable = true;
#else
    bool m_editable = true;
#endif
    bool m_hovered = false;
    bool m_moving = false;
    bool m_resizing = false;
    QPoint m_pressGlobalPos;
    QRect m_startGeometry;
    bool m_freeAspect = false;
    int m_minWidth = 28;
    int m_minHeight = 28;
    State m_state = Normal;
};

#ifdef ORVANTA_HOST_OVERLAY
} // namespace HostOverlay
#endif
