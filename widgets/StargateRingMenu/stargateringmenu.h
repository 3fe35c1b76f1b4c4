#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class QAction;
class QGraphicsDropShadowEffect;
class RingGeometry;

// One segment of the ring, copied from its action when the action is added
// and again whenever the action changes. The copy outlives the action.
struct RingItem
{
    QIcon icon;
    QString text;
    QVariant data;
    bool enabled = true;
};

// A circular menu: a ring cut into equal segments, one per action, each with
// its label and icon. It follows the pointer, and a left click on a segment
// activates that segment's action. The ring itself commands nothing: the
// action engine binds its actions' triggered() by their object names.
//
// Every appearance property is writable from style sheets (qproperty-) and
// corrected by its write hook: a write that changes nothing does nothing, a
// write that the hook corrects back to the stored value is not announced.
class StargateRingMenu : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int ringThickness READ ringThickness WRITE setRingThickness NOTIFY ringThicknessChanged)
    Q_PROPERTY(double startAngle READ startAngle WRITE setStartAngle NOTIFY startAngleChanged)
    Q_PROPERTY(double sweepAngle READ sweepAngle WRITE setSweepAngle NOTIFY sweepAngleChanged)
    Q_PROPERTY(bool clockwise READ clockwise WRITE setClockwise NOTIFY clockwiseChanged)
    Q_PROPERTY(QColor ringColor READ ringColor WRITE setRingColor NOTIFY ringColorChanged)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor NOTIFY hoverColorChanged)
    Q_PROPERTY(QColor separatorColor READ separatorColor WRITE setSeparatorColor NOTIFY separatorColorChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(int separatorWidth READ separatorWidth WRITE setSeparatorWidth NOTIFY separatorWidthChanged)
    Q_PROPERTY(bool showSeparators READ showSeparators WRITE setShowSeparators NOTIFY showSeparatorsChanged)
    Q_PROPERTY(int iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(
        double contentRadiusRatio READ contentRadiusRatio WRITE setContentRadiusRatio NOTIFY contentRadiusRatioChanged)
    Q_PROPERTY(double textRadiusRatio READ textRadiusRatio WRITE setTextRadiusRatio NOTIFY textRadiusRatioChanged)
    Q_PROPERTY(int textMaxWidth READ textMaxWidth WRITE setTextMaxWidth NOTIFY textMaxWidthChanged)
    Q_PROPERTY(
        RotationMode iconRotationMode READ iconRotationMode WRITE setIconRotationMode NOTIFY iconRotationModeChanged)
    Q_PROPERTY(
        RotationMode textRotationMode READ textRotationMode WRITE setTextRotationMode NOTIFY textRotationModeChanged)
    Q_PROPERTY(bool shadowEnabled READ shadowEnabled WRITE setShadowEnabled NOTIFY shadowEnabledChanged)
    Q_PROPERTY(int shadowBlurRadius READ shadowBlurRadius WRITE setShadowBlurRadius NOTIFY shadowBlurRadiusChanged)
    Q_PROPERTY(QPointF shadowOffset READ shadowOffset WRITE setShadowOffset NOTIFY shadowOffsetChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)

public:
    enum RotationMode { KeepUpright = 0, AlignToTangent = 1 };
    Q_ENUM(RotationMode)

    explicit StargateRingMenu(QWidget *parent = nullptr);

    // A new action owned by the ring, named after `data`. Empty icon, text
    // and data make a spacer: a segment that shows nothing but still hovers
    // and clicks.
    void addRingAction(const QIcon &icon, const QString &text, const QVariant &data);
    // Appends a segment for `action` (null: nothing). An action without a
    // parent becomes the ring's, one without a name is named after its data.
    void addRingAction(QAction *action);

    int count() const { return m_items.size(); }
    RingItem item(int index) const { return m_items.value(index); }
    QAction *action(int index) const { return m_actions.value(index); }
    int hoverIndex() const { return m_hoverIndex; }
    int pressIndex() const { return m_pressIndex; }
    // The item under a point of the widget, or -1.
    int itemAt(const QPoint &position) const;
    // Whether item `index` is shown and acts as enabled: its own flag, and
    // its action's while the action lives.
    bool isItemEnabled(int index) const;

    int ringThickness() const { return m_ringThickness; }
    double startAngle() const { return m_startAngle; }
    double sweepAngle() const { return m_sweepAngle; }
    bool clockwise() const { return m_clockwise; }
    QColor ringColor() const { return m_ringColor; }
    QColor hoverColor() const { return m_hoverColor; }
    QColor separatorColor() const { return m_separatorColor; }
    QColor textColor() const { return m_textColor; }
    QColor borderColor() const { return m_borderColor; }
    int borderWidth() const { return m_borderWidth; }
    int separatorWidth() const { return m_separatorWidth; }
    bool showSeparators() const { return m_showSeparators; }
    int iconSize() const { return m_iconSize; }
    double contentRadiusRatio() const { return m_contentRadiusRatio; }
    double textRadiusRatio() const { return m_textRadiusRatio; }
    int textMaxWidth() const { return m_textMaxWidth; }
    RotationMode iconRotationMode() const { return m_iconRotationMode; }
    RotationMode textRotationMode() const { return m_textRotationMode; }
    bool shadowEnabled() const { return m_shadowEnabled; }
    int shadowBlurRadius() const { return m_shadowBlurRadius; }
    QPointF shadowOffset() const { return m_shadowOffset; }
    QColor shadowColor() const { return m_shadowColor; }

    void setRingThickness(int value);
    void setStartAngle(double value);
    void setSweepAngle(double value);
    void setClockwise(bool value);
    void setRingColor(const QColor &value);
    void setHoverColor(const QColor &value);
    void setSeparatorColor(const QColor &value);
    void setTextColor(const QColor &value);
    void setBorderColor(const QColor &value);
    void setBorderWidth(int value);
    void setSeparatorWidth(int value);
    void setShowSeparators(bool value);
    void setIconSize(int value);
    void setContentRadiusRatio(double value);
    void setTextRadiusRatio(double value);
    void setTextMaxWidth(int value);
    void setIconRotationMode(RotationMode value);
    void setTextRotationMode(RotationMode value);
    void setShadowEnabled(bool value);
    void setShadowBlurRadius(int value);
    void setShadowOffset(const QPointF &value);
    void setShadowColor(const QColor &value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void itemClicked(int index);
    void itemHovered(int index);
    void appearanceChanged();
    void actionTriggered(int index, QAction *action);
    void actionHovered(int index, QAction *action);

    void ringThicknessChanged();
    void startAngleChanged();
    void sweepAngleChanged();
    void clockwiseChanged();
    void ringColorChanged();
    void hoverColorChanged();
    void separatorColorChanged();
    void textColorChanged();
    void borderColorChanged();
    void borderWidthChanged();
    void separatorWidthChanged();
    void showSeparatorsChanged();
    void iconSizeChanged();
    void contentRadiusRatioChanged();
    void textRadiusRatioChanged();
    void textMaxWidthChanged();
    void iconRotationModeChanged();
    void textRotationModeChanged();
    void shadowEnabledChanged();
    void shadowBlurRadiusChanged();
    void shadowOffsetChanged();
    void shadowColorChanged();

protected:
    // Write hooks: each corrects its freshly stored value where the property
    // has a range, then repaints and announces appearanceChanged().
    virtual void onRingThicknessChanged();
    virtual void onStartAngleChanged();
    virtual void onSweepAngleChanged();
    virtual void onClockwiseChanged();
    virtual void onRingColorChanged();
    virtual void onHoverColorChanged();
    virtual void onSeparatorColorChanged();
    virtual void onTextColorChanged();
    virtual void onBorderColorChanged();
    virtual void onBorderWidthChanged();
    virtual void onSeparatorWidthChanged();
    virtual void onShowSeparatorsChanged();
    virtual void onIconSizeChanged();
    virtual void onContentRadiusRatioChanged();
    virtual void onTextRadiusRatioChanged();
    virtual void onTextMaxWidthChanged();
    virtual void onIconRotationModeChanged();
    virtual void onTextRotationModeChanged();
    virtual void onShadowEnabledChanged();
    virtual void onShadowBlurRadiusChanged();
    virtual void onShadowOffsetChanged();
    virtual void onShadowColorChanged();

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    template<typename T>
    void write(T &field, const T &value, void (StargateRingMenu::*hook)(), void (StargateRingMenu::*notify)());
    void refresh();
    void copyFromAction(int index);
    void updateHover(const QPoint &position);
    RingGeometry ringGeometry() const;
    void installShadow();

    QList<RingItem> m_items;
    QList<QPointer<QAction>> m_actions;
    int m_hoverIndex = -1;
    int m_pressIndex = -1;
    QPointer<QGraphicsDropShadowEffect> m_shadow;

    int m_ringThickness = 64;
    double m_startAngle = -90.0;
    double m_sweepAngle = 360.0;
    bool m_clockwise = false;
    QColor m_ringColor {0x1c, 0x23, 0x2a};
    QColor m_hoverColor {0x3f, 0xc7, 0xff};
    QColor m_separatorColor {0x2b, 0x33, 0x3c};
    QColor m_textColor {0xd0, 0xd7, 0xde};
    QColor m_borderColor {0, 0, 0, 180};
    int m_borderWidth = 1;
    int m_separatorWidth = 2;
    bool m_showSeparators = true;
    int m_iconSize = 24;
    double m_contentRadiusRatio = 0.55;
    double m_textRadiusRatio = 0.78;
    int m_textMaxWidth = 120;
    RotationMode m_iconRotationMode = AlignToTangent;
    RotationMode m_textRotationMode = AlignToTangent;
    bool m_shadowEnabled = true;
    int m_shadowBlurRadius = 32;
    QPointF m_shadowOffset {0.0, 6.0};
    QColor m_shadowColor {0, 0, 0, 160};
};
