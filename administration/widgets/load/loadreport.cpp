/*
 * Turns report text into numbers by matching regular expressions, with -1 standing for a figure
 * that is absent or above its limit. parseMetrics picks one line and runs each pattern over it
 * through figure or rail, while the CPU load comes from cpuAverage, which takes the mean of what
 * cpuCoreLoads lists. Nothing is kept between calls except the compiled patterns, so calls may
 * come in any order.
 */
#include "loadreport.h"

#include <QRegularExpression>

bool SystemMetrics::any() const
{
    // Zero counts as reported, so an idle board with a load of 0 % still gives true; only negative
    // fields count as missing.
    for (double field : {cpuLoad, gpuLoad, cpuTemp, gpuTemp, ramUsage, ramUsedMb, ramTotalMb, vddIn, vddCpuGpuCv}) {
        if (field >= 0)
            return true;
    }
    return false;
}

namespace LoadReport {

namespace {

const QRegularExpression::PatternOptions caseless = QRegularExpression::CaseInsensitiveOption;

// The first match of PATTERN in LINE; group GROUP as a number, or -1 when
// absent or above MAXIMUM.
double figure(const QRegularExpression &pattern, const QString &line, double maximum, int group = 1)
{
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return -1;
    bool ok = false;
    const double value = match.captured(group).toDouble(&ok);
    // Only the upper bound needs a test, because the patterns capture digits without a sign and so
    // never yield a negative number.
    return ok && value <= maximum ? value : -1;
}

// A rail's current power: the figure before the slash, in mW, made W.
double rail(const QRegularExpression &pattern, const QString &line)
{
    // The limit is scaled to the unit of the text: 200 W becomes 200000 mW, so a captured 5230
    // passes and comes out as 5.23.
    const double milliwatts = figure(pattern, line, maxRailWatts * 1000);
    return milliwatts < 0 ? -1 : milliwatts / 1000;
}

} // namespace

SystemMetrics parseMetrics(const QString &text)
{
    static const QRegularExpression gpu(QStringLiteral("GR3D_FREQ\\s+(\\d+)%"), caseless);
    static const QRegularExpression cpuTemp(QStringLiteral("CPU@([0-9]+(?:\\.[0-9]+)?)C"), caseless);
    static const QRegularExpression gpuTemp(QStringLiteral("GPU@([0-9]+(?:\\.[0-9]+)?)C"), caseless);
    static const QRegularExpression ram(QStringLiteral("RAM\\s+(\\d+)/(\\d+)MB"), caseless);
    static const QRegularExpression vddIn(QStringLiteral("VDD_IN\\s+(\\d+(?:\\.\\d+)?)mW/(\\d+(?:\\.\\d+)?)mW"),
                                          caseless);
    static const QRegularExpression vddCpuGpuCv(
        QStringLiteral("VDD_CPU_GPU_CV\\s+(\\d+(?:\\.\\d+)?)mW/(\\d+(?:\\.\\d+)?)mW"), caseless);

    SystemMetrics m;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return m;
    // Empty parts were skipped in the split, so text that ends in a line feed still yields the
    // report before it.
    const QString line = lines.last().trimmed();
    if (line.isEmpty())
        return m;

    m.cpuLoad = cpuAverage(line);
    m.gpuLoad = figure(gpu, line, maxPercent);
    m.cpuTemp = figure(cpuTemp, line, maxTemperature);
    m.gpuTemp = figure(gpuTemp, line, maxTemperature);
    const double used = figure(ram, line, maxRamMb, 1);
    const double total = figure(ram, line, maxRamMb, 2);
    // More in use than there is says the figures are garbled: both go.
    if (used >= 0 && total > 0 && used <= total) {
        m.ramUsedMb = used;
        m.ramTotalMb = total;
        // The total was tested to be above zero, so the division is defined: 4096 used of 16384
        // gives 25.
        m.ramUsage = used / total * 100;
    }
    m.vddIn = rail(vddIn, line);
    m.vddCpuGpuCv = rail(vddCpuGpuCv, line);
    return m;
}

double cpuAverage(const QString &line)
{
    double sum = 0;
    int known = 0;
    for (double load : cpuCoreLoads(line)) {
        // Unknown cores are left out of the mean instead of counting as 0: loads of 20, -1 and 40
        // give 30, not 20.
        if (load >= 0) {
            sum += load;
            ++known;
        }
    }
    return known > 0 ? sum / known : -1;
}

QList<double> cpuCoreLoads(const QString &line)
{
    static const QRegularExpression group(QStringLiteral("CPU\\s*\\[([^\\]]+)\\]"), caseless);
    QList<double> loads;
    const QRegularExpressionMatch match = group.match(line);
    if (!match.hasMatch())
        return loads;
    for (const QString &entry : match.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const double load = leadingNumber(entry);
        // A rejected load still takes its place in the list, because callers read the position as
        // the core number: "12%@1190,off,7%@1190" gives 12, -1, 7.
        loads.append(load <= maxPercent ? load : -1);
    }
    return loads;
}

double leadingNumber(const QString &text)
{
    // The anchor makes a number count only at the start, so "12%@1190" gives 12 and "off" gives
    // -1.
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return -1;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    return ok ? value : -1;
}

} // namespace LoadReport
