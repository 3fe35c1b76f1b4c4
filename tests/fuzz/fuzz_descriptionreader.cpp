// Fuzz target: the protocol description reader and what a read description
// drives: the layout of its blocs, encoding, decoding and applying bytes, and
// reads of every property. Any JSON (or not) must be read or refused without
// a crash, and every bloc it yields must encode within its length byte.
#include <device/protocol/apptalvekprotocol.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("description.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            std::abort();
    }

    AppTalvekProtocol model;
    if (!model.parseProtocolFile(path))
        return 0;
    const auto blocs = model.blocs();
    for (const BlocDescription &bloc : blocs) {
        const QStringList names = model.propertyNames(bloc.classCode, bloc.id, true);
        for (qsizetype i = 0; i < names.size(); ++i)
            model.setItemValue(bloc.classCode, bloc.id, names.at(i),
                               i % 2 ? QVariant(double(i) * 1e9) : QVariant(QStringLiteral("0A0B")));
        const QByteArray encoded = model.encodeBloc(bloc.classCode, bloc.id);
        if (!encoded.isEmpty() && (encoded.size() > 256 || uchar(encoded.at(0)) != encoded.size() - 1))
            std::abort();
        const QByteArray itemBytes =
            encoded.mid(3) + QByteArray(reinterpret_cast<const char *>(data), qsizetype(std::min<size_t>(size, 64)));
        model.decodeBloc(bloc.classCode, bloc.id, itemBytes);
        model.applyBlocPayload(bloc.classCode, bloc.id, itemBytes);
        for (const QString &name : names)
            model.itemValue(bloc.classCode, bloc.id, name);
    }
    return 0;
}
