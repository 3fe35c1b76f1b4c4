/*
 * Writes byte counts in steps of 1024, either with fixed C-locale numbers or with those of the
 * system locale.
 */
#include "bytesize.h"

#include <QLocale>

QString ByteSize::text(qint64 bytes)
{
    if (bytes < 1024)
        return tr("%1 o").arg(bytes);
    const double k = double(bytes) / 1024.0;
    // The unit is chosen before rounding: 1536 gives "1.5 Ko", while 1048575 is still below the
    // limit and gives "1024.0 Ko".
    if (k < 1024.0)
        return tr("%1 Ko").arg(QString::number(k, 'f', 1));
    const double m = k / 1024.0;
    if (m < 1024.0)
        return tr("%1 Mo").arg(QString::number(m, 'f', 1));
    return tr("%1 Go").arg(QString::number(m / 1024.0, 'f', 2));
}

QString ByteSize::localeText(qint64 bytes)
{
    static const struct
    {
        qint64 divisor;
        const char *pattern;
    } units[] = {{1073741824LL, QT_TR_NOOP("%1 Go")},
                 {1048576LL, QT_TR_NOOP("%1 Mo")},
                 {1024LL, QT_TR_NOOP("%1 Ko")},
                 {1LL, QT_TR_NOOP("%1 o")}};
    for (const auto &unit : units) {
        // Units run from largest to smallest, and the last takes whatever is left, zero and
        // negative counts included. 1536 stops at 1024 and gives 1.5, shown with two decimals.
        if (bytes >= unit.divisor || unit.divisor == 1) {
            const double value = double(bytes) / double(unit.divisor);
            return tr(unit.pattern).arg(QLocale::system().toString(value, 'f', value < 10 ? 2 : 1));
        }
    }
    return QString();
}
