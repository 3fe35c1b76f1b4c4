#pragma once

// One sample of the onboard computer's load report. Every field is -1 when
// the report did not give it (or gave a figure no board can have).
struct SystemMetrics
{
    double cpuLoad = -1;     // percent, mean of the cores that report a load
    double gpuLoad = -1;     // percent
    double cpuTemp = -1;     // degrees Celsius
    double gpuTemp = -1;     // degrees Celsius
    double ramUsage = -1;    // percent
    double ramUsedMb = -1;   // MB
    double ramTotalMb = -1;  // MB
    double vddIn = -1;       // W
    double vddCpuGpuCv = -1; // W

    // True when at least one field was reported.
    bool any() const;
};
