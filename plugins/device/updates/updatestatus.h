#pragma once

// The update state of one device, as the device list's "updateStatus" role
// carries it (an int).
namespace UpdateStatus {

enum Value : int {
    Unknown = 0,
    Checking = 1,
    UpToDate = 2,
    UpdateAvailable = 3,
    Error = 4,
};

} // namespace UpdateStatus
