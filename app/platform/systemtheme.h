#pragma once

#include <optional>

// The desktop's light or dark setting for applications.
//
// On Windows this is the user's "AppsUseLightTheme" value; on Linux it is
// the OV_COLOR_SCHEME environment override ("dark" or "light") when set,
// else the colour-scheme preference that the desktop publishes through its
// settings portal on the session bus.
class SystemTheme
{
public:
    // true when applications should look light, false when they should look
    // dark, nothing when the desktop states no preference or cannot be asked.
    static std::optional<bool> appsUseLightTheme();
};
