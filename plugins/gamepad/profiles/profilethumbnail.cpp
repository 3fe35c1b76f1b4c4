/*
 * Paints two kinds of picture off screen: a list icon with a profile's picture centred on white,
 * and a whole overlay that a hidden widget loads from JSON and renders into a pixmap. The two
 * functions share no state. Both work on pixmaps, and the second on a widget too, so they belong
 * on the GUI thread, once the application object exists.
 */
#include <gamepad/profiles/profilethumbnail.h>

#include <gamepad/overlay/interactiveoverlay.h>
#include <gamepad/profiles/profileconstants.h>

#include <QPainter>
#include <QPen>

namespace ProfileThumbnail {

QIcon profileThumbnail(const QString &imagePath, const QSize &iconSize, bool connected)
{
    QPixmap thumbnail(iconSize);
    const QPixmap picture(imagePath);
    QPainter painter(&thumbnail);
    if (picture.isNull()) {
        thumbnail.fill(Qt::darkGray);
        painter.setPen(Qt::white);
        painter.drawText(thumbnail.rect(), Qt::AlignCenter, ProfilesTr::tr("Image\nabsente"));
        painter.end();
        return QIcon(thumbnail);
    }
    thumbnail.fill(Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The aspect ratio is kept, so one side may fall short of the icon: a 200 by 100 picture in a
    // 100 by 100 icon becomes 100 by 50 and is drawn at y = 25.
    const QPixmap scaled = picture.scaled(iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap((iconSize.width() - scaled.width()) / 2, (iconSize.height() - scaled.height()) / 2, scaled);
    if (connected) {
        painter.setPen(QPen(QColor(0, 180, 0, 255), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        // Half of the 5-pixel pen falls outside the rectangle, hence the inset: in a 100-pixel
        // icon the rectangle is 95 wide, and the pen brings it to 100.
        painter.drawRect(thumbnail.rect().adjusted(2, 2, -3, -3));
    }
    painter.end();
    return QIcon(thumbnail);
}

QPixmap renderProfileImage(const QJsonObject &overlay, const QString &imagePath, const QSize &fallbackSize,
                           QString *error)
{
    if (overlay.isEmpty()) {
        if (error)
            *error = ProfilesTr::tr("Overlay vide.");
        return {};
    }
    const QJsonObject size = overlay.value(QStringLiteral("overlaySize")).toObject();
    // A side that is absent, not a number or not positive falls back on its own: a width of 1024
    // without a height, with a fallback of 640 by 480, gives 1024 by 480.
    int width = size.value(QStringLiteral("w")).toInt();
    int height = size.value(QStringLiteral("h")).toInt();
    if (width <= 0)
        width = fallbackSize.width() > 0 ? fallbackSize.width() : 800;
    if (height <= 0)
        height = fallbackSize.height() > 0 ? fallbackSize.height() : 600;

    InteractiveOverlay editor;
    editor.setAttribute(Qt::WA_DontShowOnScreen);
    editor.resize(width, height);
    if (!imagePath.isEmpty())
        editor.setBackgroundPixmap(QPixmap(imagePath));
    if (!editor.fromJson(overlay)) {
        if (error)
            *error = ProfilesTr::tr("Format de configuration non reconnu.");
        return {};
    }
    editor.setMode(InteractiveOverlay::Normal);
    editor.show();
    QPixmap rendered(editor.size());
    rendered.fill(Qt::transparent);
    editor.render(&rendered, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    editor.hide();
    return rendered;
}

} // namespace ProfileThumbnail
