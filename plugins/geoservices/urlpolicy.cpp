/*
 * Matches the trimmed text against one case-insensitive pattern, anchored at the start only, so
 * whatever follows the host is not looked at.
 */
#include "urlpolicy.h"

#include <QRegularExpression>

namespace UrlPolicy {

bool isWebUrl(const QString &urlOrTemplate)
{
    static const QRegularExpression web(QStringLiteral("^https?://[^/?#\\s@]*[^/?#\\s@:]"),
                                        QRegularExpression::CaseInsensitiveOption);
    return web.match(urlOrTemplate.trimmed()).hasMatch();
}

} // namespace UrlPolicy
