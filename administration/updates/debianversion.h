#pragma once

#include <administration/administration_global.h>

#include <QString>

#include <optional>

// A Debian package version ([epoch:]upstream[-revision]) ordered as dpkg
// orders them: 1.0.28-2 is newer than 1.0.28-1, 1.0~rc1 older than 1.0, and
// 1:0.9 newer than 2.0.
class ADMINISTRATION_EXPORT DebianVersion
{
public:
    // Nothing when TEXT is not a valid version (dpkg's syntax rules).
    static std::optional<DebianVersion> parse(const QString &text);

    // Negative, zero or positive as A is older than, equal to or newer than B.
    static int compare(const DebianVersion &a, const DebianVersion &b);

    quint64 epoch() const { return m_epoch; }
    QString upstream() const { return m_upstream; }
    QString revision() const { return m_revision; }

private:
    quint64 m_epoch = 0;
    QString m_upstream;
    QString m_revision;
};
