#include "recordedload.h"

#include <QFile>

const QString orinReportLine = QStringLiteral(
    "12-19-2026 11:40:01 RAM 2345/7620MB (lfb 4x4MB) SWAP 0/3810MB (cached 0MB) CPU [12%@1190,off,5%@1190,7%@1190] "
    "EMC_FREQ 0% GR3D_FREQ 31% CPU@45.5C GPU@43.2C tj@46.1C VDD_IN 5123mW/4980mW VDD_CPU_GPU_CV 1204mW/1198mW "
    "VDD_SOC 1300mW/1300mW");

QStringList recordedLoadLines()
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/tegrastats.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
