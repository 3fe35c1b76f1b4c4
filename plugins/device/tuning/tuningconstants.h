#pragma once

// The tuning tabs' names, written once: their settings, the variable that
// names the algorithm managers, their files and the rosbridge address.
namespace TuningConstants {

// The managers asked for, in the settings (a string list) and in the
// environment (names separated by commas); the settings win.
inline constexpr char settingsGroup[] = "AlgoManagerTabs";
inline constexpr char managersKey[] = "managers";
inline constexpr char managersVariable[] = "ALGOTABS_MANAGERS";

// The service filter file, relative to the current folder, and the presets
// file in the application's data folder.
inline constexpr char serviceFilterFile[] = "filterService.json";
inline constexpr char presetsFileName[] = "algo_presets.json";

// Every service call of the tabs ends after this long at the latest.
inline constexpr int callTimeoutMs = 10000;

} // namespace TuningConstants
