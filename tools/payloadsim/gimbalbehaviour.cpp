/*
 * Turns decoded command blocs into changes of the status items held in the protocol model, and
 * lets those items move with time. apply hands a command to one of three handlers by its class; a
 * handler writes status at once or sets rates and zoom speeds, which a timer then carries into the
 * status through move until all of them are zero. Positions and zoom live in the model, while this
 * object keeps the speeds and the deadline of the rates. setModel must come before apply, because
 * names and items are looked up through the model.
 */
#include "gimbalbehaviour.h"

#include <device/protocol/apptalvekprotocol.h>

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Where each product keeps what its commands change, as CLASS/BLOC/ITEM of
// its status blocs; empty where the product reports no such thing.
struct StatusPlaces
{
    QString mode;
    QString stowed;
    QString tracking;
    QString azimuth;
    QString elevation;
    QString azimuthRate;
    QString elevationRate;
    QString dayZoom;
    QStringList dayFov;
    QString irZoom;
    QStringList irFov;
    QString irActive;
};

// Any product but Zephral gets the ostrel table. An empty place needs no test by the callers: it
// does not split into three parts, so number gives its fallback and write does nothing.
const StatusPlaces &places(GimbalBehaviour::Product product)
{
    static const StatusPlaces ostrel {
        QStringLiteral("GENPAYLOAD/STATUS2/GUIMBALMODE"),
        QStringLiteral("GENPAYLOAD/STATUS2/STATUS1.stowed"),
        QStringLiteral("GENPAYLOAD/STATUS2/STATUS1.tracking"),
        QStringLiteral("GENPAYLOAD/STATUS1/Azi"),
        QStringLiteral("GENPAYLOAD/STATUS1/Ele"),
        QStringLiteral("GENPAYLOAD/STATUS1/AziRate"),
        QStringLiteral("GENPAYLOAD/STATUS1/EleRate"),
        QStringLiteral("DAYCAM/STATUS/ZoomRatio"),
        {QStringLiteral("DAYCAM/STATUS/HFov"), QStringLiteral("GENPAYLOAD/STATUS1/DayFov")},
        QStringLiteral("IRCAM/ISTATUS/ZoomRatio"),
        {QStringLiteral("IRCAM/ISTATUS/HFov"), QStringLiteral("GENPAYLOAD/STATUS1/IrFov")},
        QString()};
    static const StatusPlaces zephral {QStringLiteral("GENPAYLOAD/STATUS/Mode"),
                                       QString(),
                                       QStringLiteral("GENPAYLOAD/STATUS/Flags.Tracking"),
                                       QStringLiteral("GENPAYLOAD/STATUS/Azi"),
                                       QStringLiteral("GENPAYLOAD/STATUS/Ele"),
                                       QStringLiteral("GENPAYLOAD/STATUS/AziRate"),
                                       QStringLiteral("GENPAYLOAD/STATUS/EleRate"),
                                       QStringLiteral("GENPAYLOAD/STATUS/ZoomRatio"),
                                       {},
                                       QString(),
                                       {},
                                       QStringLiteral("GENPAYLOAD/STATUS/Flags.IrActive")};
    return product == GimbalBehaviour::Product::Zephral ? zephral : ostrel;
}

// The cameras' optics: the horizontal field of view at zoom 1, and the zoom
// range.
constexpr double dayWideFov = 60;
constexpr double dayZoomMax = 30;
constexpr double irWideFov = 24;
constexpr double irZoomMax = 8;
// A zoom speed of 1 moves the ratio by half a step of 1 each second.
constexpr double zoomPerSpeed = 0.5;
// Where the elevation stops, looking down and up.
constexpr double elevationMin = -120;
constexpr double elevationMax = 90;

// This sets only how finely the motion is cut up: move measures the time that really passed, so
// the speed does not depend on it.
constexpr int motionPeriodMs = 50;

constexpr int velocityMode = 0;
constexpr int positionMode = 1;
constexpr int stowMode = 2;

// Brings any angle into -180 (included) to 180 (excluded). 190 gives fmod(370, 360) = 10, hence
// -170; -190 gives -10, which is raised to 350, hence 170. The raise is needed because fmod keeps
// the sign of its first argument.
double wrapAzimuth(double degrees)
{
    const double turned = std::fmod(degrees + 180, 360);
    return (turned < 0 ? turned + 360 : turned) - 180;
}

} // namespace

GimbalBehaviour::GimbalBehaviour(QObject *parent)
    : QObject(parent)
{
    m_motion.setInterval(motionPeriodMs);
    connect(&m_motion, &QTimer::timeout, this, &GimbalBehaviour::move);
    m_clock.start();
}

void GimbalBehaviour::setModel(AppTalvekProtocol *model, Product product)
{
    m_model = model;
    m_product = product;
}

// Decides what apply passes on, so a name added here also needs a branch in its handler; without
// one the command counts as understood but changes nothing. Zoom commands come under GENPAYLOAD
// for Zephral and under the camera classes for Ostrel.
bool GimbalBehaviour::understands(const QString &className, const QString &bloc) const
{
    static const QStringList gimbal {QStringLiteral("MODE"), QStringLiteral("VELOCITY"), QStringLiteral("POSITION")};
    static const QStringList zephralGimbal {QStringLiteral("DZOOMPOS"), QStringLiteral("DZOOMVEL"),
                                            QStringLiteral("VIDEOSWITCH")};
    static const QStringList ostrelCameras {QStringLiteral("DAYCAM/DZOOMPOS"), QStringLiteral("DAYCAM/DZOOMVEL"),
                                            QStringLiteral("IRCAM/IZOOMPOS"), QStringLiteral("IRCAM/IZOOMVEL")};
    static const QStringList computer {QStringLiteral("MainCamId"),    QStringLiteral("FollowMe"),
                                       QStringLiteral("ModeFollowMe"), QStringLiteral("SetDetection"),
                                       QStringLiteral("AddTracker"),   QStringLiteral("Stabilization")};
    if (className == QLatin1String("GENPAYLOAD"))
        return gimbal.contains(bloc) || (m_product == Product::Zephral && zephralGimbal.contains(bloc));
    if (className == QLatin1String("Ferrolt"))
        return computer.contains(bloc);
    return m_product == Product::Ostrel && ostrelCameras.contains(className + QLatin1Char('/') + bloc);
}

// The returned changes hold just what the command altered at once; motion that follows on the
// timer is not in them. An understood command can therefore return none, for instance a zoom
// speed, or a rate sent outside the rate mode.
QJsonObject GimbalBehaviour::apply(uchar classCode, uchar blocId, const QMap<QString, QVariant> &values)
{
    const QString className = m_model->className(classCode);
    const QString bloc = m_model->blocName(classCode, blocId);
    QJsonObject changes;
    const bool understood = understands(className, bloc);
    if (understood) {
        if (className == QLatin1String("GENPAYLOAD"))
            applyGimbal(bloc, values, &changes);
        else if (className == QLatin1String("Ferrolt"))
            applyComputer(bloc, values, &changes);
        else
            applyCamera(className + QLatin1Char('/') + bloc, values, &changes);
    }
    return {{QStringLiteral("class"), className},
            {QStringLiteral("bloc"), bloc},
            {QStringLiteral("understood"), understood},
            {QStringLiteral("changes"), changes}};
}

void GimbalBehaviour::applyGimbal(const QString &bloc, const QMap<QString, QVariant> &values, QJsonObject *changes)
{
    const StatusPlaces &at = places(m_product);
    // The mode is read back from the status, so an earlier MODE command decides whether VELOCITY
    // or POSITION has an effect.
    const int mode = int(number(at.mode));
    if (bloc == QLatin1String("MODE")) {
        // A command without this value reads as 0, which is the rate mode.
        const int wanted = values.value(QStringLiteral("Mode")).toInt();
        write(at.mode, wanted, changes);
        write(at.stowed, wanted == stowMode, changes);
        // Out of the rate mode the line of sight holds still.
        if (wanted != velocityMode)
            setRates(0, 0, 0, false, changes);
    } else if (bloc == QLatin1String("VELOCITY")) {
        // Rates steer the line of sight in the rate mode only.
        if (mode != velocityMode)
            return;
        const bool ostrel = m_product == Product::Ostrel;
        // Only Ostrel's rates can run out or follow the zoom. With a timeout of 0 they hold until
        // another command replaces them.
        const double timeout = ostrel ? values.value(QStringLiteral("Timeout Az")).toDouble() : 0;
        const bool zoomProportional = ostrel && (values.value(QStringLiteral("Flag")).toUInt() & 1u);
        setRates(values.value(QStringLiteral("Azi")).toDouble(), values.value(QStringLiteral("Ele")).toDouble(),
                 timeout, zoomProportional, changes);
    } else if (bloc == QLatin1String("POSITION")) {
        if (mode != positionMode)
            return;
        // Rates still running would carry the line of sight away from the ordered position at the
        // next tick.
        setRates(0, 0, 0, false, changes);
        write(at.azimuth, wrapAzimuth(values.value(QStringLiteral("Azi")).toDouble()), changes);
        write(at.elevation, std::clamp(values.value(QStringLiteral("Ele")).toDouble(), elevationMin, elevationMax),
              changes);
    } else if (bloc == QLatin1String("DZOOMPOS")) {
        // A zoom speed left running would move the ratio off the ordered one.
        m_dayZoomSpeed = 0;
        setZoom(true, values.value(QStringLiteral("ZoomRatio")).toDouble(), changes);
    } else if (bloc == QLatin1String("DZOOMVEL")) {
        // A negative speed zooms out. A speed of 0 also starts the timer, and the next tick stops
        // it again if nothing else moves.
        m_dayZoomSpeed = values.value(QStringLiteral("Speed")).toDouble() * zoomPerSpeed;
        startMoving();
    } else if (bloc == QLatin1String("VIDEOSWITCH")) {
        write(at.irActive, values.value(QStringLiteral("Source")).toInt() == 1, changes);
    }
}

// The ending ZOOMPOS matches both cameras' position commands. Everything else is taken as a speed,
// which holds because understands lets through no other camera command.
void GimbalBehaviour::applyCamera(const QString &command, const QMap<QString, QVariant> &values, QJsonObject *changes)
{
    const bool day = command.startsWith(QLatin1String("DAYCAM/"));
    if (command.endsWith(QLatin1String("ZOOMPOS"))) {
        (day ? m_dayZoomSpeed : m_irZoomSpeed) = 0;
        setZoom(day, values.value(QStringLiteral("ZoomRatio")).toDouble(), changes);
    } else {
        (day ? m_dayZoomSpeed : m_irZoomSpeed) = values.value(QStringLiteral("Speed")).toDouble() * zoomPerSpeed;
        startMoving();
    }
}

// Each branch writes into the CameraMode status bloc. The camera number and the enable flag are
// read up front for the branches that use them; a command that lacks them gives 0 and false.
void GimbalBehaviour::applyComputer(const QString &bloc, const QMap<QString, QVariant> &values, QJsonObject *changes)
{
    const QString mode = QStringLiteral("Ferrolt/CameraMode/");
    const int camera = values.value(QStringLiteral("CamId")).toInt();
    const bool enable = values.value(QStringLiteral("Enable")).toInt() != 0;
    if (bloc == QLatin1String("MainCamId")) {
        write(mode + QStringLiteral("MainCamId"), camera, changes);
    } else if (bloc == QLatin1String("FollowMe")) {
        write(mode + QStringLiteral("ActivatedMode.FollowMeEnabled"), enable, changes);
        write(mode + QStringLiteral("FollowCamId"), camera, changes);
    } else if (bloc == QLatin1String("ModeFollowMe")) {
        write(mode + QStringLiteral("ActivatedMode.FollowMeMode"), values.value(QStringLiteral("Mode")).toInt(),
              changes);
    } else if (bloc == QLatin1String("SetDetection")) {
        write(mode + QStringLiteral("ActivatedMode.DetectionEnabled"), enable, changes);
        write(mode + QStringLiteral("DetectionCamId"), camera, changes);
        // Camera 2, for example, goes to the item DetectionCamMask.Camera2, and the other cameras'
        // items keep their values.
        write(mode + QStringLiteral("DetectionCamMask.Camera%1").arg(camera), enable, changes);
    } else if (bloc == QLatin1String("Stabilization")) {
        write(mode + QStringLiteral("ActivatedMode.StabilizationEnabled"), enable, changes);
        write(mode + QStringLiteral("StabCamId"), camera, changes);
    } else if (bloc == QLatin1String("AddTracker")) {
        // A region without area starts nothing: it lets the trackers go.
        const bool tracking = values.value(QStringLiteral("roiWidth")).toDouble() > 0
                              && values.value(QStringLiteral("roiHeight")).toDouble() > 0;
        write(mode + QStringLiteral("ActivatedMode.HasTracker"), tracking, changes);
        write(mode + QStringLiteral("NumTrackers"), tracking ? 1 : 0, changes);
        // Tracking is reported in two places, so the gimbal's own status has to follow the
        // computer's.
        write(places(m_product).tracking, tracking, changes);
    }
}

// The members keep the rates as commanded and tell move whether there is motion; the status gets
// the divided rates, and those are what move integrates. A rate of 10 with the proportional flag
// at zoom 4 is written as 2.5.
void GimbalBehaviour::setRates(double azimuth, double elevation, double timeoutS, bool zoomProportional,
                               QJsonObject *changes)
{
    m_azimuthRate = azimuth;
    m_elevationRate = elevation;
    m_zoomProportional = zoomProportional;
    // A timeout of 1.5 s ends 1500 ms from now on m_clock; -1 means no deadline.
    m_ratesUntilMs = timeoutS > 0 ? m_clock.elapsed() + qint64(timeoutS * 1000) : -1;
    const StatusPlaces &at = places(m_product);
    // Rates proportional to the zoom are those of the zoom 1 divided by the
    // zoom: the image moves as fast whatever the zoom.
    const double divisor = zoomProportional ? std::max(1.0, number(at.dayZoom, 1)) : 1.0;
    write(at.azimuthRate, azimuth / divisor, changes);
    write(at.elevationRate, elevation / divisor, changes);
    startMoving();
}

// Keeps the ratio and the fields of view in step, so zoom changes should go through here. At zoom
// 4 the day camera's 60 degrees become 15 and the infrared camera's 24 become 6. The lower bound
// of 1 also keeps the division away from zero.
void GimbalBehaviour::setZoom(bool day, double ratio, QJsonObject *changes)
{
    const StatusPlaces &at = places(m_product);
    const double zoom = std::clamp(ratio, 1.0, day ? dayZoomMax : irZoomMax);
    write(day ? at.dayZoom : at.irZoom, zoom, changes);
    for (const QString &fov : day ? at.dayFov : at.irFov)
        write(fov, (day ? dayWideFov : irWideFov) / zoom, changes);
}

void GimbalBehaviour::startMoving()
{
    // While the timer runs, m_lastMoveMs must stay: moving it forward would drop the time since
    // the last tick from the motion.
    if (m_motion.isActive())
        return;
    // Without this, the first step would cover the whole time spent at rest.
    m_lastMoveMs = m_clock.elapsed();
    m_motion.start();
}

void GimbalBehaviour::move()
{
    const qint64 now = m_clock.elapsed();
    const double seconds = double(now - m_lastMoveMs) / 1000;
    m_lastMoveMs = now;
    const StatusPlaces &at = places(m_product);

    // The deadline is tested before the step, so expired rates move nothing more. setRates also
    // zeroes the reported rates, and its call to startMoving has no effect as the timer is already
    // active.
    if (m_ratesUntilMs >= 0 && now >= m_ratesUntilMs)
        setRates(0, 0, 0, false, nullptr);
    if (m_azimuthRate != 0 || m_elevationRate != 0) {
        // At 10 degrees a second, a step of 0.05 s adds 0.5 degrees. Azimuth runs on through the
        // wrap, while elevation stays at its limit.
        write(at.azimuth, wrapAzimuth(number(at.azimuth) + number(at.azimuthRate) * seconds), nullptr);
        write(at.elevation,
              std::clamp(number(at.elevation) + number(at.elevationRate) * seconds, elevationMin, elevationMax),
              nullptr);
    }
    for (const bool day : {true, false}) {
        // A reference, so that clearing it at the end of the range stops the member itself.
        double &speed = day ? m_dayZoomSpeed : m_irZoomSpeed;
        if (speed == 0)
            continue;
        const double top = day ? dayZoomMax : irZoomMax;
        // A reported ratio below 1, such as a 0 not yet set, counts as 1.
        const double zoom = std::clamp(std::max(1.0, number(day ? at.dayZoom : at.irZoom, 1)) + speed * seconds, 1.0,
                                       top);
        setZoom(day, zoom, nullptr);
        // At 0.5 a second, a step of 0.05 s takes 29.99 to 30.015, which is cut to 30 and ends the
        // day zoom. Otherwise the timer would run on at the limit.
        if (zoom <= 1.0 || zoom >= top)
            speed = 0;
    }
    if (m_azimuthRate == 0 && m_elevationRate == 0 && m_dayZoomSpeed == 0 && m_irZoomSpeed == 0)
        m_motion.stop();
}

// Reads a CLASS/BLOC/ITEM place from the model. The fallback covers a path without exactly three
// parts, a status bloc that is not found and an item whose value is not obtained.
double GimbalBehaviour::number(const QString &path, double fallback) const
{
    const QStringList parts = path.split(QLatin1Char('/'));
    uchar classCode = 0;
    uchar blocId = 0;
    if (parts.size() != 3
        || !m_model->findBloc(parts.at(0), parts.at(1), QStringLiteral("Status"), &classCode, &blocId))
        return fallback;
    bool ok = false;
    const double value = m_model->itemValue(classCode, blocId, parts.at(2), &ok).toDouble();
    return ok ? value : fallback;
}

// Sets a place in the model and, when changes is given, records it under its path. The value is
// read before and after, so what is recorded is the value as the model gives it back, and a write
// that alters nothing leaves no entry. The timer's motion passes null.
void GimbalBehaviour::write(const QString &path, const QVariant &value, QJsonObject *changes)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    uchar classCode = 0;
    uchar blocId = 0;
    if (parts.size() != 3
        || !m_model->findBloc(parts.at(0), parts.at(1), QStringLiteral("Status"), &classCode, &blocId))
        return;
    const QVariant before = m_model->itemValue(classCode, blocId, parts.at(2));
    if (!m_model->setItemValue(classCode, blocId, parts.at(2), value))
        return;
    const QVariant after = m_model->itemValue(classCode, blocId, parts.at(2));
    if (changes && after != before)
        changes->insert(path, QJsonValue::fromVariant(after));
}
