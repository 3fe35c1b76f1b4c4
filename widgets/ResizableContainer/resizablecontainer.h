/*
 * Holds one content widget together with its anchor, minimum size, look and docked or floating
 * state. Requests for a new place come in as a width and ratio, a size or a rectangle. Getters
 * read the members directly, while setters are defined out of line. FloatingWindow is a friend, so
 * the detached window can reach the private docking and drop-tracking methods here without those
 * becoming public.
 */
#pragma once

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

class FloatingWindow;

// A rounded, bordered panel that holds one content widget glued to a corner
// of its parent inside outer margins. It follows the parent's resizes, the
// operator resizes it with a handle in its free corner, and it can be
// detached into a top-level window and docked back by closing that window or
// by dropping it on the panel's place.
class ResizableContainer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int cornerRadius READ cornerRadius WRITE setCornerRadius)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QMargins outerMargins READ outerMargins WRITE setOuterMargins)
    Q_PROPERTY(bool resizeEnable READ resizeEnable WRITE setResizeEnable NOTIFY resizeEnableChanged)
    Q_PROPERTY(bool floatingEnable READ floatingEnable WRITE setFloatingEnable NOTIFY floatingEnableChanged)
    Q_PROPERTY(int margin READ margin WRITE setMargin NOTIFY marginChanged)

public:
    // The values can be read as two bits: 1 means right and 2 means top, so TopRight is 2 + 1 = 3.
    // Keep the numbers, because setAnchor() takes them as a plain int.
    enum Anchor { BottomLeft = 0, BottomRight = 1, TopLeft = 2, TopRight = 3 };
    Q_ENUM(Anchor)

    class CornerHandle;
    class TitleCornerButton;

    explicit ResizableContainer(QWidget *parent = nullptr);
    ~ResizableContainer() override;

    int cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(int radius);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QMargins outerMargins() const { return m_outerMargins; }
    void setOuterMargins(const QMargins &margins);
    bool resizeEnable() const { return m_resizeEnable; }
    void setResizeEnable(bool enable);
    bool floatingEnable() const { return m_floatingEnable; }
    void setFloatingEnable(bool enable);
    int margin() const { return m_margin; }
    void setMargin(int margin);

    void setContentWidget(QWidget *widget);
    QWidget *contentWidget() const { return m_content; }
    void setAnchor(int anchor);
    Anchor anchor() const { return m_anchor; }
    void placeInCorner(int width, double aspectRatio);
    void resizeKeepingAnchor(QSize size);
    void setContainerGeometry(const QRect &rect);
    void setMinSize(QSize size);
    QSize minSize() const { return m_minSize; }

    bool isFloating() const { return m_floating; }
    // Not inline, because turning the QPointer into a plain pointer needs the full FloatingWindow
    // type, which is only forward declared here.
    FloatingWindow *floatingWindow() const;
    bool dropHighlight() const { return m_dropHighlight; }

    QSize sizeHint() const override;

Q_SIGNALS:
    // Not the NOTIFY signal of any property, so bindings to resizeEnable follow
    // resizeEnableChanged() instead.
    void handleEnabledChanged(bool enabled);
    void floatingEnableChanged();
    void resizeEnableChanged();
    void marginChanged();
    void userResizeStarted();
    void userResizeFinished(QSize size);

protected Q_SLOTS:
    virtual void onResizeEnableChanged();
    virtual void onFloatingEnableChanged();
    virtual void onMarginChanged();

protected:
    // Qt calls this for objects on which the panel was installed as a filter; returning true keeps
    // the event from them.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class FloatingWindow;

    QRect placed(const QRect &requested) const;
    void applyRect(const QRect &rect);
    void placeControls();
    void activateParentLayout();
    void detach();
    void dockFromFloating(FloatingWindow *window);
    void trackDrop(const FloatingWindow *window);
    void clearDropHighlight();
    void setPinned(bool pinned);

    int m_cornerRadius = 6;
    int m_borderWidth = 3;
    // Alpha 230 of 255 lets about 10 % of what lies beneath show through; the background below
    // starts fully transparent.
    QColor m_borderColor = QColor(255, 255, 255, 230);
    QColor m_backgroundColor = QColor(0, 0, 0, 0);
    QMargins m_outerMargins = QMargins(12, 12, 12, 12);
    bool m_resizeEnable = false;
    bool m_floatingEnable = false;
    int m_margin = 0;

    Anchor m_anchor = BottomLeft;
    QSize m_minSize = QSize(160, 120);
    // Becomes null by itself when the content is destroyed elsewhere, so callers of
    // contentWidget() must expect null.
    QPointer<QWidget> m_content;
    QRect m_rememberedGeometry;
    // isFloating() answers from this flag and not from m_window. The pointer clears itself when
    // the window is destroyed but the flag does not, so both must be kept in step.
    bool m_floating = false;
    bool m_dropHighlight = false;
    bool m_pinned = true;
    bool m_userSized = false;
    // Unlike the QPointer members, these two plain pointers do not turn null when their objects
    // are destroyed.
    CornerHandle *m_handle = nullptr;
    TitleCornerButton *m_button = nullptr;
    QPointer<FloatingWindow> m_window;
};
