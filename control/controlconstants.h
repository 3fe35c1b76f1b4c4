#pragma once

// The control page's names, written once: its settings (each under the
// operator's own group, ControlConfig::operatorGroup) and the resources its
// widgets show.
namespace ControlConstants {

// The control settings page's values, and the map style the page draws.
inline constexpr char pageSettingsGroup[] = "control/pageSettings";
inline constexpr char velocityPanKey[] = "joystick/velocityPan";
inline constexpr char velocityTiltKey[] = "joystick/velocityTilt";
inline constexpr char reverseCommandKey[] = "joystick/reverseCommand";
inline constexpr char bboxWidthKey[] = "tracking/bboxWidth";
inline constexpr char bboxHeightKey[] = "tracking/bboxHeight";
inline constexpr char recordLocalKey[] = "record/localy";
inline constexpr char recordOnboardKey[] = "record/ferrolt";
inline constexpr char mapStyleKey[] = "control/pageMap";

// The page's layout as the operator left it.
inline constexpr char layoutGroup[] = "control/view";
inline constexpr char pipEnabledKey[] = "pip/enabled";
inline constexpr char pipSizeKey[] = "pip/size";
inline constexpr char mapVisibleKey[] = "map/visible";
inline constexpr char mapSizeKey[] = "map/size";
inline constexpr char joystickVisibleKey[] = "joystick/visible";
inline constexpr char videoEnabledKey[] = "video/enabled";

// Resources: the page's overlay forms, the picture of a view without video
// and the media panel's icon (the icons shared with the plug-ins are
// SharedIcons').
inline constexpr char overlayFormFolder[] = ":/overlays/pages/Control/";
inline constexpr char noVideoPicture[] = ":/images/no-video.png";
inline constexpr char mediaPanelIcon[] = ":/new/prefix1/ressources/medias/lecteur-multimedia.png";

} // namespace ControlConstants
