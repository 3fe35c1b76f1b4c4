#pragma once

#include "systemmetrics.h"

#include <QList>
#include <QString>

// Reads the figures out of one line of "tegrastats --interval 200": the
// per-core loads of the CPU group and their mean, the GPU load, the CPU and
// GPU temperatures, the RAM in use and two power rails. A figure outside
// what a board can report (a load above 100 %, a temperature above 150 C, a
// rail above 200 W, more RAM used than there is) is taken as not reported,
// so a garbled line never draws a spike.
namespace LoadReport {

// Highest figures taken as real; anything above is a garbled report.
constexpr double maxPercent = 100.0;
constexpr double maxTemperature = 150.0;
constexpr double maxRailWatts = 200.0;
constexpr double maxRamMb = 16.0 * 1024 * 1024;

// The last non-empty line of TEXT, read as above.
SystemMetrics parseMetrics(const QString &text);
// Mean of the core loads of LINE that are known; -1 when none is.
double cpuAverage(const QString &line);
// One entry per core of the CPU group in report order; -1 for a core that
// reads off or reports no sane load. Empty without a CPU group.
QList<double> cpuCoreLoads(const QString &line);
// The whole number at the start of TEXT after white space; -1 without one.
double leadingNumber(const QString &text);

} // namespace LoadReport
