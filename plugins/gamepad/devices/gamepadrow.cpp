/*
 * Answers a view's questions about one gamepad of the list, whether it is live or known only from
 * stored data. data() chooses for each role between the operator's entries in kv, the live
 * ControlManette and the stored info, and image() does the same for the picture. deviceInfo()
 * describes a live gamepad under the keys that data() and image() look up in info.
 */
#include <gamepad/devices/gamepadrow.h>

#include <gamepad/devices/linkerdevicemodel.h>

#include <QJsonDocument>
#include <QSize>

using Gamepad::LinkerDeviceModel;

namespace {

QString hex(uint id)
{
    // Gives lower-case digits with neither prefix nor padding: 0x12AB becomes "12ab" and 0x0007
    // becomes "7". JsonRole adds its own "0x".
    return QString::number(id, 16);
}

QVariant asIcon(const QVariant &image)
{
    // image() yields an icon, a path or nothing, while the decoration role needs an icon: a path
    // is loaded into one, and anything else becomes an empty value.
    if (image.userType() == QMetaType::QIcon)
        return image;
    if (image.userType() == QMetaType::QString)
        return QIcon(image.toString());
    return {};
}

} // namespace

QJsonObject GamepadRow::deviceInfo(const ControlManette &gamepad)
{
    // The id is stored as text because data() reads it back with toString(), which gives an empty
    // string for a JSON number.
    return {
        {QStringLiteral("deviceId"), QString::number(gamepad.deviceId())},
        {QStringLiteral("vendorIdHex"), hex(gamepad.vendorId())},
        {QStringLiteral("productIdHex"), hex(gamepad.productId())},
        {QStringLiteral("name"), gamepad.name()},
        {ImagePathKey, gamepad.imagePath()},
    };
}

QVariant GamepadRow::image() const
{
    if (!icon.isNull())
        return icon;
    // The picture the operator chose comes before the profile's.
    const QString chosen = kv.value(ImagePathKey).toString();
    if (!chosen.isEmpty())
        return chosen;
    if (gamepad) {
        const QString path = gamepad->imagePath();
        if (!path.isEmpty())
            return path;
    }
    // The stored path comes last, so a row without a live gamepad can still show a picture.
    const QString stored = info.value(ImagePathKey).toString();
    if (!stored.isEmpty())
        return stored;
    return {};
}

QVariant GamepadRow::data(int role) const
{
    const QString storedName = info.value(QStringLiteral("name")).toString();
    // Live identifiers win over stored ones. hex(0) is "0" and not empty, so the "ID:" form of
    // IpRole appears only for a row without a live gamepad whose stored identifiers are missing.
    const QString vendor = gamepad ? hex(gamepad->vendorId()) : info.value(QStringLiteral("vendorIdHex")).toString();
    const QString productHex = gamepad ? hex(gamepad->productId())
                                       : info.value(QStringLiteral("productIdHex")).toString();

    switch (role) {
    case Qt::DisplayRole:
    case LinkerDeviceModel::NameRole: {
        const QString name = kv.value(NameOverrideKey).toString();
        if (!name.isEmpty())
            return name;
        return gamepad ? gamepad->name() : storedName;
    }
    case LinkerDeviceModel::IpRole:
        if (vendor.isEmpty() || productHex.isEmpty())
            return QStringLiteral("ID:%1").arg(info.value(QStringLiteral("deviceId")).toString());
        return QStringLiteral("VID:%1 PID:%2").arg(vendor, productHex);
    case LinkerDeviceModel::SelectedRole:
        return isSelected();
    case LinkerDeviceModel::ConnectedRole:
        return connected;
    case LinkerDeviceModel::VideoInterfacesRole:
        return inputs;
    case LinkerDeviceModel::JsonRole: {
        QJsonObject json = info;
        if (gamepad) {
            // A live gamepad replaces the stored object whole, and the shape differs: deviceId is
            // a number here but text in deviceInfo(), and "vendorId" carries "0x" where the other
            // has "vendorIdHex" without it. Only kv is added to both.
            json = {
                {QStringLiteral("deviceId"), gamepad->deviceId()},
                {QStringLiteral("name"), gamepad->name()},
                {QStringLiteral("vendorId"), QStringLiteral("0x%1").arg(hex(gamepad->vendorId()))},
                {QStringLiteral("productId"), QStringLiteral("0x%1").arg(hex(gamepad->productId()))},
                {QStringLiteral("connected"), gamepad->isConnected()},
            };
        }
        json.insert(KvKey, kv);
        return QJsonDocument(json).toJson(QJsonDocument::Compact);
    }
    case LinkerDeviceModel::ProductRole:
        if (!product.isEmpty())
            return product;
        if (const QString text = kv.value(ProductKey).toString(); !text.isEmpty())
            return text;
        // The last resort is the device's own name; the operator's override, which NameRole puts
        // first, is not used for the product.
        return gamepad ? gamepad->name() : storedName;
    case LinkerDeviceModel::ImageRole:
        return image();
    case Qt::DecorationRole:
        return asIcon(image());
    case LinkerDeviceModel::ModelRole:
        // Uses the same unpadded digits, for example "12ab-7".
        return QStringLiteral("%1-%2").arg(vendor, productHex);
    case LinkerDeviceModel::LinkStateRole:
        return linkState;
    case Qt::SizeHintRole:
        return QSize(300, 240);
    default:
        return {};
    }
}
