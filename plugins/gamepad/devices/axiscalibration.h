#pragma once

// Learns where one axis rests, from its readings tick by tick. A stick rests
// somewhere near the middle and is calibrated once its rounded reading has
// stayed on one value inside -8..8 for 30 ticks; a trigger rests at an end
// stop and is calibrated once it has stayed there for 8 ticks.
class AxisCalibration
{
public:
    enum class Outcome { Waiting, Soft, Hard };

    // Feeds one raw reading of an axis that is not calibrated yet.
    Outcome feed(double reading);
    // The reading relative to the rest position: a trigger runs from 0 (at
    // rest) to 100, a stick from -100 to 100.
    double calibratedValue(double reading) const;

    bool isCalibrated() const { return m_calibrated; }
    bool isTrigger() const { return m_trigger; }
    double bias() const { return m_bias; }

    // Halves away from zero.
    static int roundReading(double reading);

private:
    static constexpr int HardTicks = 8;
    static constexpr int SoftTicks = 30;
    static constexpr int RestBand = 8;
    static constexpr int EndStop = 100;

    double m_bias = 0;
    bool m_calibrated = false;
    bool m_trigger = false;
    int m_softLast = 0;
    int m_softCount = 0;
    int m_hardCount = 0;
};
