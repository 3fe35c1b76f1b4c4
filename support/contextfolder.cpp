#include "contextfolder.h"

QString contextFolder(const QString &context)
{
    QString folder;
    folder.reserve(context.size());
    for (const QChar c : context) {
        const bool unsafe = c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
                            || c.category() == QChar::Other_Format;
        folder.append(unsafe ? QLatin1Char('_') : c);
    }
    // "." and ".." name the folder itself or its parent, and a hidden folder
    // would not be one the operator finds.
    if (folder.startsWith(QLatin1Char('.')))
        folder[0] = QLatin1Char('_');
    return folder;
}
