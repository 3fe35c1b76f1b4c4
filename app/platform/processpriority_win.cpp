/*
 * Passes the start-up's scheduling requests to Windows for the calling process or thread and
 * returns whether the call succeeded. The two throttling calls share a template because their
 * structures have the same three fields.
 */
#include "processpriority.h"

#include <windows.h>

namespace {

// Execution speed off: version 1, control mask = execution speed, state 0.
template<typename State>
State executionSpeedUnthrottled()
{
    State state = {};
    state.Version = 1;
    state.ControlMask = 0x1;
    // A set control bit with a clear state bit turns throttling off; with the control bit clear,
    // Windows would decide by itself.
    state.StateMask = 0;
    return state;
}

} // namespace

bool ProcessPriority::raiseProcess()
{
    return SetPriorityClass(GetCurrentProcess(), REALTIME_PRIORITY_CLASS) != 0;
}

bool ProcessPriority::raiseCurrentThread()
{
    return SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST) != 0;
}

bool ProcessPriority::disableThreadPowerThrottling()
{
    THREAD_POWER_THROTTLING_STATE state = executionSpeedUnthrottled<THREAD_POWER_THROTTLING_STATE>();
    return SetThreadInformation(GetCurrentThread(), ThreadPowerThrottling, &state, sizeof(state)) != 0;
}

bool ProcessPriority::disableProcessPowerThrottling()
{
    PROCESS_POWER_THROTTLING_STATE state = executionSpeedUnthrottled<PROCESS_POWER_THROTTLING_STATE>();
    return SetProcessInformation(GetCurrentProcess(), ProcessPowerThrottling, &state, sizeof(state)) != 0;
}
