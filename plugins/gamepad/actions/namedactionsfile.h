#pragma once

#include <QJsonArray>
#include <QString>

class QJsonDocument;

// The file of the operator's named gamepad actions, "Gamepads/actions.json"
// in the application-data folder, with a deployed fallback beside the
// program for a first start.
namespace NamedActionsFile {

struct Loaded
{
    // Where later saves go; empty when there is no application-data folder.
    QString filePath;
    QJsonArray actions;
};

// Empty when the platform gives no application-data folder.
QString actionsFilePath();
QString findFallbackActionsFile();
// A top-level array, else an object's "ref" array, else its "refs" array.
QJsonArray actionsFromDocument(const QJsonDocument &document);

Loaded load();
// Writes {"ref": actions} to filePath, or to the actions file path when
// filePath is empty; returns the path used, empty when there is none. A
// failed write leaves the file as it was and is logged.
QString save(const QString &filePath, const QJsonArray &actions);

} // namespace NamedActionsFile
