#pragma once

#include <administration/administration_global.h>

#include <QHash>
#include <QString>
#include <QStringList>

// The fields of a Debian package's control information, as "apt show" and
// "dpkg-deb --info" print them, and the release notes they carry.
class ADMINISTRATION_EXPORT PackageControl
{
public:
    struct ReleaseNotes
    {
        QString description;
        QString fixes;
        QString features;
    };

    // A control-style text: "Key: value" lines, continuation lines indented.
    static PackageControl parse(const QString &text);
    // The output of "dpkg-deb --info", which indents the whole control file
    // by one space under its own header lines.
    static PackageControl parseDebInfo(const QString &text);

    // The first value of KEY, trimmed; empty when the key is missing.
    QString value(const QString &key) const;
    QStringList values(const QString &key) const;
    // Description, fixes and new features, each in the operator's language
    // when the package has it ("Fix" is French, "Fix-en" English), else in
    // the other.
    ReleaseNotes notes(bool french) const;

private:
    QString noteText(const QString &key, bool french) const;

    QHash<QString, QStringList> m_fields;
};
