#pragma once

#include <QProxyStyle>

// The program's widget style: the platform's own, except that icons of
// disabled widgets fade to the opacity of the theme's disabled text, so a
// disabled button reads as disabled on a dark bar as well as on a light one.
class ThemeStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit ThemeStyle(const QString &baseStyle);

    // 0 (invisible) to 1 (as enabled).
    void setDisabledOpacity(qreal opacity);
    qreal disabledOpacity() const { return m_disabledOpacity; }

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap, const QStyleOption *option) const override;

private:
    qreal m_disabledOpacity = 0.45;
};
