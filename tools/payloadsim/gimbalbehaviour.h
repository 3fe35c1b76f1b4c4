#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

class AppTalvekProtocol;

// What the simulated payload does with the commands it receives, as the
// gimbal and its onboard computer would: the mode, the line of sight, the
// zooms, the cameras, follow-me, detection and the tracker change, and the
// change shows in the status blocs that the payload answers and streams. The
// line of sight turns at the commanded rates and the zooms move at their
// speeds until told otherwise (or, on the Ostrel, until the rates' time-out).
//
// The status blocs themselves are the state: values set from outside (the
// simulator's "set" command) are taken up as they are, and a command changes
// only the items it concerns.
class GimbalBehaviour : public QObject
{
    Q_OBJECT

public:
    enum class Product { Ostrel, Zephral };

    explicit GimbalBehaviour(QObject *parent = nullptr);

    // The model that holds the status blocs of the product answering now.
    void setModel(AppTalvekProtocol *model, Product product);

    // One command bloc received: what the payload made of it, as the
    // simulator reports it ("understood", and "changes": each status item
    // whose value changed, as CLASS/BLOC/ITEM, with its new value).
    QJsonObject apply(uchar classCode, uchar blocId, const QMap<QString, QVariant> &values);

private:
    void applyGimbal(const QString &bloc, const QMap<QString, QVariant> &values, QJsonObject *changes);
    void applyCamera(const QString &command, const QMap<QString, QVariant> &values, QJsonObject *changes);
    void applyComputer(const QString &bloc, const QMap<QString, QVariant> &values, QJsonObject *changes);
    bool understands(const QString &className, const QString &bloc) const;

    void setRates(double azimuth, double elevation, double timeoutS, bool zoomProportional, QJsonObject *changes);
    void setZoom(bool day, double ratio, QJsonObject *changes);
    void startMoving();
    void move();

    double number(const QString &path, double fallback = 0) const;
    void write(const QString &path, const QVariant &value, QJsonObject *changes);

    AppTalvekProtocol *m_model = nullptr;
    Product m_product = Product::Ostrel;

    // What the payload was told to do over time: rates in degrees per
    // second, zoom speeds in ratio steps per second.
    double m_azimuthRate = 0;
    double m_elevationRate = 0;
    bool m_zoomProportional = false;
    qint64 m_ratesUntilMs = -1;
    double m_dayZoomSpeed = 0;
    double m_irZoomSpeed = 0;

    QTimer m_motion;
    QElapsedTimer m_clock;
    qint64 m_lastMoveMs = 0;
};
