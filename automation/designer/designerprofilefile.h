#pragma once

#include <QJsonObject>

#include <optional>

class QWidget;

// The designer's profile files: export asks for a file and writes a profile
// to it whole (a file that cannot be written is left as it was, and the
// operator is told why), import asks for one and reads it. Imported files
// come from anywhere: a file that is not a JSON object is refused with a
// warning, never half read.
class DesignerProfileFile
{
public:
    static void exportProfile(QWidget *parent, const QJsonObject &profile);
    // Empty when the operator cancelled, the file could not be opened or it
    // held no JSON object (the last with a warning).
    static std::optional<QJsonObject> importProfile(QWidget *parent);
};
