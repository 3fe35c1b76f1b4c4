/*
 * Counts runs of equal rounded readings, one at an end stop and one near the middle; the first run
 * to reach its length fixes the rest position that calibratedValue measures from.
 */
#include <gamepad/devices/axiscalibration.h>

#include <QtGlobal>

#include <cstdlib>

int AxisCalibration::roundReading(double reading)
{
    // The cast cuts towards zero, so -7.5 must first become -8.0 to give -8.
    return static_cast<int>(reading >= 0 ? reading + 0.5 : reading - 0.5);
}

AxisCalibration::Outcome AxisCalibration::feed(double reading)
{
    const int rounded = roundReading(reading);
    if (rounded == EndStop || rounded == -EndStop) {
        if (++m_hardCount >= HardTicks) {
            m_bias = rounded;
            m_calibrated = true;
            m_trigger = true;
            return Outcome::Hard;
        }
    } else {
        m_hardCount = 0;
    }

    if (std::abs(rounded) > RestBand) {
        m_softCount = 0;
    } else if (m_softCount != 0 && rounded == m_softLast) {
        if (++m_softCount >= SoftTicks) {
            m_bias = rounded;
            m_calibrated = true;
            return Outcome::Soft;
        }
    } else {
        m_softLast = rounded;
        m_softCount = 1;
    }
    return Outcome::Waiting;
}

double AxisCalibration::calibratedValue(double reading) const
{
    // For a trigger resting at -100 a reading of 0 gives (0 + 100) * 0.5 = 50; one resting at 100
    // is mirrored.
    if (m_trigger)
        return qMax(0.0, (m_bias < 0 ? reading + EndStop : EndStop - reading) * 0.5);
    return qBound(-100.0, reading - m_bias, 100.0);
}
