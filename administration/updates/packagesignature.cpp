/*
 * Decides from the output of a signature check whether one expected key signed the package, and
 * which fingerprint to report. Only the GOODSIG loop in fromVerify marks a signature valid;
 * printedFingerprint merely finds something to name, from the most specific pattern to the
 * loosest, keeping the last match of each.
 */
#include "packagesignature.h"

#include <QRegularExpression>

namespace {

QString lastCapture(const QRegularExpression &pattern, const QString &text, int group)
{
    QString found;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(text); it.hasNext();)
        found = it.next().captured(group);
    // Fingerprints may be printed in groups: ABCD 1234 becomes ABCD1234.
    found.remove(QRegularExpression(QStringLiteral("\\s")));
    return found;
}

} // namespace

PackageSignature PackageSignature::fromVerify(bool ok, const QString &stdoutBuf, const QString &stderrBuf,
                                              const QString &expectedFingerprint)
{
    static const QRegularExpression fullFingerprint(QStringLiteral("^[0-9A-Fa-f]{40}$"));
    const QString text = stdoutBuf + QLatin1Char('\n') + stderrBuf;
    PackageSignature signature;
    // An expected value that is not 40 hexadecimal digits, such as an empty one or a short key id,
    // can never make a signature valid.
    if (ok && fullFingerprint.match(expectedFingerprint).hasMatch()) {
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const QStringList words = line.simplified().split(QLatin1Char(' '));
            // Must be the first word, so a line that mentions it further on does not count.
            if (words.first() != QLatin1String("GOODSIG"))
                continue;
            for (const QString &word : words.mid(1)) {
                if (fullFingerprint.match(word).hasMatch()
                    && word.compare(expectedFingerprint, Qt::CaseInsensitive) == 0) {
                    signature.m_fingerprint = word.toUpper();
                    signature.m_valid = true;
                    return signature;
                }
            }
        }
    }
    // The signature is not marked valid here, even if the fingerprint found equals the expected
    // one.
    signature.m_fingerprint = printedFingerprint(text);
    if (signature.m_fingerprint.isEmpty())
        signature.m_fingerprint = unknown;
    return signature;
}

QString PackageSignature::printedFingerprint(const QString &text)
{
    // gpg's "fingerprint: XXXX XXXX ...", then the key named on a GOODSIG or
    // BADSIG line, then any lone run of hexadecimal digits.
    static const QRegularExpression labelled(QStringLiteral("fingerprint[^0-9A-Fa-f]*([0-9A-Fa-f ]{16,})"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression signatureLine(
        QStringLiteral("(?:GOODSIG|BADSIG)[ \\t]+\\S+[ \\t]+([0-9A-Fa-f]{8,})(?=\\s|$)"));
    // The word boundaries keep out longer runs: no part of a 64-digit SHA-256 sum is taken.
    static const QRegularExpression bare(QStringLiteral("\\b[0-9A-Fa-f]{8,40}\\b"));
    QString found = lastCapture(labelled, text, 1);
    if (found.isEmpty())
        found = lastCapture(signatureLine, text, 1);
    if (found.isEmpty())
        found = lastCapture(bare, text, 0);
    return found;
}
