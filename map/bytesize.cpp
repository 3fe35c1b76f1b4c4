#include "bytesize.h"

QString ByteSize::text(qint64 bytes)
{
    if (bytes < 1024)
        return tr("%1 o").arg(bytes);
    const double k = double(bytes) / 1024.0;
    if (k < 1024.0)
        return tr("%1 Ko").arg(QString::number(k, 'f', 1));
    const double m = k / 1024.0;
    if (m < 1024.0)
        return tr("%1 Mo").arg(QString::number(m, 'f', 1));
    return tr("%1 Go").arg(QString::number(m / 1024.0, 'f', 2));
}
