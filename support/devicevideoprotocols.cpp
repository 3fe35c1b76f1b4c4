/*
 * Compares whole names taken from the comma-separated whitelist: "RTSP" is accepted, "rt" and an
 * empty scheme are not.
 */
#include "devicevideoprotocols.h"

#include <QLatin1String>

bool DeviceVideoProtocols::accepts(QStringView scheme)
{
    if (scheme.isEmpty())
        return false;
    for (const QLatin1String protocol : QLatin1String(whitelist).tokenize(QLatin1Char(','))) {
        if (scheme.compare(protocol, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
