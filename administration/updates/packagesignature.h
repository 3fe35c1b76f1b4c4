#pragma once

#include <administration/administration_global.h>

#include <QString>

// The verdict on one run of "dpkg-sig --verify": a package is signed by the
// expected key only when the tool succeeded and a GOODSIG line names that
// key's full 40-digit fingerprint. A short key ID never proves it, as
// anyone can make a key whose ID ends the same.
class ADMINISTRATION_EXPORT PackageSignature
{
public:
    static inline const QString unknown = QStringLiteral("ERROR");

    // OK: the command ended with status 0.
    static PackageSignature fromVerify(bool ok, const QString &stdoutBuf, const QString &stderrBuf,
                                       const QString &expectedFingerprint);

    // The fingerprint or key ID that the tool printed (upper case for a
    // valid one), or "ERROR" when it printed none.
    QString fingerprint() const { return m_fingerprint; }
    bool isValid() const { return m_valid; }

private:
    static QString printedFingerprint(const QString &text);

    QString m_fingerprint;
    bool m_valid = false;
};
