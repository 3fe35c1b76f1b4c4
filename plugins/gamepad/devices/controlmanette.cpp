/*
 * Polls one joystick of the backend on a timer and turns its state into changes keyed "joy_N" for
 * axes and "but_N" for buttons. comConnect clears the calibration and starts the timer; each tick
 * then updates the backend, reads axes and buttons, and sends the collected changes as one batch.
 * Nothing is published until every present axis has found its rest position, which m_ready
 * records. A bias reset clears that flag, so publishing pauses until the axes are calibrated
 * again.
 */
#include <gamepad/devices/controlmanette.h>

#include <gamepad/devices/gamepadlog.h>
#include <gamepad/devices/gamepadprofilelookup.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Inside this band around the rest position only moves of more than half a
// unit are sent; outside it an axis is sent on every tick, held or not.
constexpr double RestBand = 8.0;
constexpr double MoveThreshold = 0.5;

// Lower case and without padding: 255 becomes "0xff".
QString hexIdentifier(uint id)
{
    return QStringLiteral("0x%1").arg(id, 0, 16);
}

} // namespace

ControlManette::ControlManette(int deviceId, QObject *parent)
    : IComInterface(parent)
    , m_deviceId(deviceId)
{
    // An id of -1 leaves the object idle: the backend is not asked and the timer gets no receiver.
    if (m_deviceId == -1)
        return;
    JoystickBackend::current().update();
    readIdentification();
    connect(&m_pollTimer, &QTimer::timeout, this, &ControlManette::pollTick);
}

ControlManette::~ControlManette() = default;

// Calling it again while connected starts the calibration over, so publishing pauses until the
// axes have settled.
void ControlManette::comConnect(QString connection)
{
    Q_UNUSED(connection)
    JoystickBackend &backend = JoystickBackend::current();
    backend.update();
    // Kept before setConnected overwrites the flag, so that statusChanged is sent only on a real
    // change to connected.
    const bool wasConnected = m_connected;
    setConnected(backend.isConnected(m_deviceId));
    resetAllBias();
    readAxisPresence();
    // Runs even when the joystick is absent, so that pollTick can notice it later. It also puts
    // back the default interval if "pollingInterval" had changed it.
    m_pollTimer.start(DefaultPollingMs);
    if (m_connected && !wasConnected)
        Q_EMIT statusChanged(IComInterface::connected);
}

void ControlManette::comDisconnect()
{
    // A joystick that went away while polling only cleared the flag; the
    // watcher deletes its object soon after.
    if (!m_connected)
        return;
    m_pollTimer.stop();
    setConnected(false);
    // The learned rest positions stay in place here; comConnect clears them before polling
    // resumes.
    m_ready = false;
    Q_EMIT statusChanged(IComInterface::noCom);
}

// finished is sent even when the gamepad was already disconnected.
void ControlManette::abort()
{
    comDisconnect();
    Q_EMIT finished();
}

void *ControlManette::reserved()
{
    return nullptr;
}

// A position in the arrays is the axis or button number. The bias of an axis reads 0 until that
// axis is calibrated.
QString ControlManette::getAllDeviceInfoAsJson()
{
    QJsonArray axes;
    QJsonArray bias;
    for (int i = 0; i < JoystickBackend::AxisCount; ++i) {
        axes.append(m_axes[i]);
        bias.append(m_calibration[i].bias());
    }
    QJsonArray buttons;
    for (bool pressed : m_buttons)
        buttons.append(pressed);
    const QJsonObject info {
        {QStringLiteral("deviceId"), m_deviceId},
        {QStringLiteral("name"), m_name},
        {QStringLiteral("vendorId"), hexIdentifier(m_vendorId)},
        {QStringLiteral("productId"), hexIdentifier(m_productId)},
        {QStringLiteral("connected"), m_connected},
        {QStringLiteral("axes"), axes},
        {QStringLiteral("bias"), bias},
        {QStringLiteral("buttons"), buttons},
    };
    return QString::fromUtf8(QJsonDocument(info).toJson(QJsonDocument::Compact));
}

void ControlManette::setValue(QString deviceName, QString catName, QString propertyName, QVariant value)
{
    Q_UNUSED(deviceName)
    Q_UNUSED(catName)
    Q_UNUSED(propertyName)
    Q_UNUSED(value)
}

void ControlManette::setValue(int deviceId, int catId, QString propertyName, QVariant value)
{
    Q_UNUSED(catId)
    if (deviceId != m_deviceId)
        return;
    // A value that does not convert to a number leaves the interval unchanged.
    if (propertyName == QLatin1String("pollingInterval")) {
        bool ok = false;
        const int intervalMs = value.toInt(&ok);
        // Zero would poll on every turn of the event loop and starve the
        // program; a negative interval stops a running timer.
        if (ok && intervalMs > 0)
            m_pollTimer.setInterval(intervalMs);
    } else if (propertyName == QLatin1String("resetBias")) {
        // The value is ignored. The controls should be at rest at this moment, since the next
        // steady readings become the new rest positions.
        resetAllBias();
    }
}

IComInterface::DeviceType ControlManette::deviceType()
{
    return gamepade;
}

// The list holds one path. The shared default is used when the lookup finds no file for this
// gamepad, and its existence is not tested here.
QStringList ControlManette::noCodeApp()
{
    QString path = findProfileConfig(m_name, m_vendorId, m_productId);
    if (path.isEmpty())
        path = gamepadProfilesRoot() + QStringLiteral("/configActionGamepad.json");
    qCDebug(lcGamepad) << "no code app from gamepad:" << path;
    return {path};
}

QVariant ControlManette::value(QString deviceName, QString catName, QString propertyName)
{
    Q_UNUSED(deviceName)
    Q_UNUSED(catName)
    Q_UNUSED(propertyName)
    return {};
}

IComInterface::ComStatus ControlManette::status()
{
    return m_connected ? IComInterface::connected : IComInterface::noCom;
}

QJsonArray ControlManette::fonctions()
{
    return {};
}

void ControlManette::setDeviceId(int deviceId)
{
    if (m_deviceId == deviceId)
        return;
    m_deviceId = deviceId;
    Q_EMIT deviceIdChanged();
}

// Like the other setters it signals only a real change, which lets readIdentification call it on
// every tick without a stream of signals.
void ControlManette::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
}

void ControlManette::setVendorId(uint vendorId)
{
    if (m_vendorId == vendorId)
        return;
    m_vendorId = vendorId;
    Q_EMIT vendorIdChanged();
}

void ControlManette::setProductId(uint productId)
{
    if (m_productId == productId)
        return;
    m_productId = productId;
    Q_EMIT productIdChanged();
}

void ControlManette::setConnected(bool connected)
{
    if (m_connected == connected)
        return;
    m_connected = connected;
    Q_EMIT connectedChanged();
}

QVariantList ControlManette::axes() const
{
    QVariantList result;
    for (double axis : m_axes)
        result.append(axis);
    return result;
}

QVariantList ControlManette::buttons() const
{
    QVariantList result;
    for (bool pressed : m_buttons)
        result.append(pressed);
    return result;
}

// The three belong together: the stored axis values are relative to the old rest positions, and
// the ready flag vouches for a calibration that is gone. Button states need no calibration and are
// kept.
void ControlManette::resetAllBias()
{
    m_axes.fill(0.0);
    m_calibration.fill(AxisCalibration());
    m_ready = false;
}

// Sends the path even when it is the same as before, so that a listener can reload a file whose
// content has changed.
void ControlManette::republishNoCodeApp()
{
    Q_EMIT noCodeAppChanged(noCodeApp());
}

// The fallback is a built-in resource named after the decimal product id, for example
// "menette_id_42.png" for 42.
QString ControlManette::imagePath() const
{
    const QString profileImage = findProfileImage(m_name);
    if (!profileImage.isEmpty())
        return profileImage;
    return QStringLiteral(":/new/prefix1/ressources/menette_id_%1.png").arg(m_productId);
}

// Axes come before the ready check and buttons after it. On the tick that completes the
// calibration the axis values are therefore only stored, while button changes of that same tick
// are already published.
void ControlManette::pollTick()
{
    JoystickBackend &backend = JoystickBackend::current();
    backend.update();
    // On a loss only the flag changes and the timer keeps running, so a joystick that comes back
    // is noticed on a later tick.
    setConnected(backend.isConnected(m_deviceId));
    if (!m_connected)
        return;
    readIdentification();
    readAxisPresence();

    QStringList keys;
    QVariantList values;
    pollAxes(keys, values);
    // A gamepad without axes passes at once, on its first connected tick.
    if (!m_ready && allPresentAxesCalibrated()) {
        m_ready = true;
        qCDebug(lcGamepad) << "[ready] all present axes calibrated → start publishing";
    }
    pollButtons(keys, values);

    if (!m_ready || keys.isEmpty())
        return;
    QStringList entries;
    for (qsizetype i = 0; i < keys.size(); ++i)
        entries.append(QStringLiteral("%1=%2").arg(keys.at(i), values.at(i).toString()));
    qCDebug(lcGamepad).noquote() << "[flush]"
                                 << QLatin1Char('"') + entries.join(QStringLiteral(", ")) + QLatin1Char('"');
    // The same batch goes out twice, once addressed by number and once by name, for listeners of
    // either form.
    Q_EMIT dataChanged(0, 1, keys, values);
    Q_EMIT dataChanged(QStringLiteral("gamepad"), QStringLiteral("gamepad"), keys, values);
    // Both signals follow any batch, even one holding only buttons or only axes.
    Q_EMIT axesChanged();
    Q_EMIT buttonsChanged();
}

void ControlManette::readIdentification()
{
    const JoystickIdentification id = JoystickBackend::current().identification(m_deviceId);
    setVendorId(id.vendorId);
    setProductId(id.productId);
    setName(id.name);
}

void ControlManette::readAxisPresence()
{
    JoystickBackend &backend = JoystickBackend::current();
    for (int i = 0; i < JoystickBackend::AxisCount; ++i)
        m_hasAxis[i] = backend.hasAxis(m_deviceId, i);
}

// Appends matching entries to both lists, so that keys and values keep the same index for
// pollTick.
void ControlManette::pollAxes(QStringList &keys, QVariantList &values)
{
    JoystickBackend &backend = JoystickBackend::current();
    for (int i = 0; i < JoystickBackend::AxisCount; ++i) {
        if (!m_hasAxis[i])
            continue;
        const double reading = backend.axisPosition(m_deviceId, i);
        AxisCalibration &calibration = m_calibration[i];
        if (!calibration.isCalibrated()) {
            switch (calibration.feed(reading)) {
            case AxisCalibration::Outcome::Hard:
                qCDebug(lcGamepad) << "[calib] axis" << i << "HARD bias =" << calibration.bias() << "(trigger)";
                break;
            case AxisCalibration::Outcome::Soft:
                qCDebug(lcGamepad) << "[calib] axis" << i << "SOFT bias =" << calibration.bias();
                break;
            // Moves on to the next axis. An axis that has just been calibrated leaves the switch
            // instead and is evaluated with this same reading.
            case AxisCalibration::Outcome::Waiting:
                continue;
            }
        }

        const double value = calibration.calibratedValue(reading);
        // With 3.0 stored, 3.4 is skipped and 3.6 is sent, while a stick held at 20 is sent on
        // every tick. The comparison is with the last accepted value, so a slow drift adds up
        // until it passes the threshold.
        if (qAbs(value - m_axes[i]) <= MoveThreshold && value >= -RestBand && value <= RestBand)
            continue;
        m_axes[i] = value;
        // The value was stored all the same, so later moves are measured from where the axis
        // really is.
        if (!m_ready)
            continue;
        const QString key = QStringLiteral("joy_%1").arg(i);
        keys.append(key);
        values.append(value);
        qCDebug(lcGamepad).noquote() << key << value;
        Q_EMIT axisChanged(i, value);
    }
}

void ControlManette::pollButtons(QStringList &keys, QVariantList &values)
{
    JoystickBackend &backend = JoystickBackend::current();
    for (int b = 0; b < JoystickBackend::ButtonCount; ++b) {
        const bool pressed = backend.isButtonPressed(m_deviceId, b);
        // Unlike a deflected axis, a held button is reported once, when it changes.
        if (pressed == m_buttons[b])
            continue;
        m_buttons[b] = pressed;
        // A press during calibration is stored but not sent. If the button is still held once the
        // gamepad is ready, only its release is announced.
        if (!m_ready)
            continue;
        const QString key = QStringLiteral("but_%1").arg(b);
        keys.append(key);
        values.append(pressed);
        qCDebug(lcGamepad).noquote() << key << pressed;
        Q_EMIT buttonChanged(b, pressed);
    }
}

// Absent axes are left out, as they are never fed and would otherwise block publishing for good.
bool ControlManette::allPresentAxesCalibrated() const
{
    for (int i = 0; i < JoystickBackend::AxisCount; ++i) {
        if (m_hasAxis[i] && !m_calibration[i].isCalibrated())
            return false;
    }
    return true;
}
