#pragma once

#include <QString>
#include <QStringList>

// Load report lines as an onboard computer writes them: one of four cores
// off, 31 % GPU, 2345 of 7620 MB of RAM, 5123 mW in.
extern const QString orinReportLine;

// The lines of "tegrastats --interval 200" recorded in data/tegrastats.txt:
// four whole reports, one cut short, one with a garbled temperature.
QStringList recordedLoadLines();
