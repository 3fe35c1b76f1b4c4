#pragma once

#include <support/sharedicons.h>

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QVariant>

class QPainter;

namespace Gamepad {

// What one card shows, read from the row's roles.
struct CardRow
{
    QString usn;
    QString name;
    QString ip;
    bool selected = false;
    bool connected = false;
    QStringList videoInterfaces;
    QString product;
    QVariant image;
    QString modelString;
    int linkState = 0;
};

// The card's own pictures; a missing one gives a null pixmap, and the card
// then draws a plain stand-in.
namespace CardPictures {
inline const QString Axis = QStringLiteral(":/icones/ressources/gp_axis.png");
inline const QString Button = QStringLiteral(":/icones/ressources/gp_button.png");
inline const QString Warning = SharedIcons::path(QLatin1String("warning.png"));
inline const QString Close = SharedIcons::path(QLatin1String("close.png"));
} // namespace CardPictures

// Pictures through the process-wide pixmap cache, so that a picture is
// loaded once per size however many cards repaint. A null pixmap is never
// stored.
QPixmap imagePixmap(const QVariant &value, const QSize &size);
QPixmap resourcePixmap(const QString &path, const QSize &size);

// Draws one gamepad card into the option's rectangle.
void paintCard(QPainter *painter, const QStyleOptionViewItem &option, const CardRow &row);

} // namespace Gamepad
