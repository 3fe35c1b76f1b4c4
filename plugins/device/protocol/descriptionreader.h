#pragma once

#include "blocdescription.h"

#include <QLatin1String>
#include <QList>
#include <QString>

class QJsonObject;

// Reads one JSON protocol description into blocs laid out for the codec: the
// device classes it declares and their command and status blocs, in the
// order the file gives them, for the model to merge into what it holds.
class DescriptionReader
{
public:
    struct DeviceClass
    {
        // As written, trimmed; the key is also in lower case.
        QString name;
        QString key;
        uchar code = 0;
    };

    struct Bloc
    {
        // Class, kind ("commands", "status") and bloc name: trimmed, in lower case.
        QString classKey;
        QString kindKey;
        QString key;
        BlocDescription description;
    };

    // Every class has a request bloc, declared or not: its key and id.
    static constexpr QLatin1String requestBlocKey {"reqcmd"};
    static constexpr uchar requestBlocId = 0x40;

    // Replaces what was read before; false (and nothing read) where the file
    // cannot be opened or is not a protocol description.
    bool read(const QString &path);
    const QList<DeviceClass> &classes() const { return m_classes; }
    const QList<Bloc> &blocs() const { return m_blocs; }

    // Gives the bloc's items their offsets, one after another from the class
    // and id bytes, and the bloc its size; variable items belong last.
    static void autoLayoutBloc(BlocDescription &bloc);
    static BlocDescription requestBloc(uchar classCode);

private:
    static ItemDescription requestItem();
    void readBloc(const QString &kind, uchar classCode, const QString &classKey, const QString &name,
                  const QJsonObject &object);

    QList<DeviceClass> m_classes;
    QList<Bloc> m_blocs;
};
