#pragma once

#include <QString>

class QWidget;

// A photo of the control page as shown, video and overlays included, taken
// with a camera flash over FLASHPARENT and saved as a PNG file in FOLDER
// named "photo_" with the time stamp.
namespace PhotoCapture {

// The flash's look: 120 ms in, 400 ms out, 70 % at the peak.
inline constexpr int fadeInMs = 120;
inline constexpr int fadeOutMs = 400;
inline constexpr int peakPercent = 70;

// Returns the saved file's path; empty, with ERROR saying why in the
// operator's words, when the picture could not be taken or saved.
QString take(QWidget *page, QWidget *flashParent, const QString &folder, QString *error = nullptr);

} // namespace PhotoCapture
