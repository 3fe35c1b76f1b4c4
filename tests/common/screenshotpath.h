#pragma once

#include <QString>

// Where a test keeps a picture it took for people to look at: the folder
// ORVANTA_SCREENSHOT_DIR names, else "screenshots" in the build folder (made
// when missing). Never the temporary folder: a test's own is removed when it
// ends, and the machine's one fills up with pictures nobody looks for.
QString screenshotPath(const QString &name);
