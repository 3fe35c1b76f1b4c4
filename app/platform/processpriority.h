#pragma once

// The scheduling wishes of the program's start-up: a high priority for the
// process and its main thread, and no power throttling of their execution
// speed. Each call answers whether the system granted it.
class ProcessPriority
{
public:
    static bool raiseProcess();
    static bool raiseCurrentThread();
    static bool disableThreadPowerThrottling();
    static bool disableProcessPowerThrottling();
};
