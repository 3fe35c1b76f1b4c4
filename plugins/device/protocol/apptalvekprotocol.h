#pragma once

#include "blocdescription.h"
#include "logthrottle.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class BlocLayout;

// The in-memory form of one payload's protocol: the blocs of every loaded
// device class, read from JSON protocol descriptions (DescriptionReader),
// indexed by codes and by names, with the current value of every item; bloc
// bytes are encoded and decoded through each bloc's compiled BlocLayout. Loading several descriptions
// merges them; a bloc read again replaces the old one, values included.
class AppTalvekProtocol : public QObject
{
    Q_OBJECT

public:
    explicit AppTalvekProtocol(QObject *parent = nullptr);

    // Reading descriptions and laying blocs out.
    bool parseProtocolFile(const QString &path);
    void autoLayoutBloc(BlocDescription &bloc);
    static QString normalizeTypeName(const QString &type);
    static int typeSize(const QString &type);

    // Lookups.
    QMap<quint16, BlocDescription> blocs() const;
    BlocDescription *blocByCode(uchar classCode, uchar id);
    BlocDescription *findBloc(const QString &className, const QString &blocName, const QString &kind,
                              uchar *classCode = nullptr, uchar *id = nullptr);
    QString className(uchar classCode) const;
    QString blocName(uchar classCode, uchar id) const;
    QStringList propertyNames(uchar classCode, uchar id, bool withBits) const;

    // Codec and item access.
    QMap<QString, QVariant> decodeBloc(uchar classCode, uchar id, const QByteArray &itemBytes) const;
    QByteArray encodeBloc(uchar classCode, uchar id, const QMap<QString, QVariant> &values = {});
    bool applyBlocPayload(uchar classCode, uchar id, const QByteArray &itemBytes);
    bool setItemValue(uchar classCode, uchar id, const QString &name, const QVariant &value);
    bool setItemValue(const QString &className, const QString &blocName, const QString &itemName, const QVariant &value,
                      const QString &kind);
    QVariant itemValue(uchar classCode, uchar id, const QString &name, bool *ok = nullptr) const;

Q_SIGNALS:
    // A whole item (name = item name) or a part of a bit field (name = item
    // name, "." and the part's name).
    void itemValueChanged(uchar blocClass, uchar blocId, QString name, QVariant newValue);
    // A whole item.
    void dataChanged(uchar blocClass, uchar blocId, QString name, QVariant newValue);
    // A single bit or a bit range of a bit-field item, the two names apart.
    void dataChanged(uchar blocClass, uchar blocId, QString itemName, QString subName, QVariant newValue);

private:
    using BlocRef = QPair<uchar, uchar>;

    static quint16 blocKey(uchar classCode, uchar id) { return quint16(classCode) * 256u + id; }

    const BlocDescription *constBloc(uchar classCode, uchar id) const;
    BlocDescription *blocOrRequestBloc(uchar classCode, uchar id);
    // The bloc's compiled layout, made again when the bloc changed. The
    // reference stands until the next call; a caller that emits signals on
    // the way (a receiver may reload the bloc) keeps a copy of the pointer.
    const std::shared_ptr<BlocLayout> &layoutOf(const BlocDescription &bloc) const;
    // Stores a whole item's new value and signals it; false when the value
    // was already stored (nothing signalled).
    bool writeWholeItem(uchar classCode, uchar id, ItemDescription &item, const QVariant &value);

    // Key classCode x 256 + id, iterated in key order.
    QMap<quint16, BlocDescription> m_blocs;
    // class key -> kind key ("commands", "status") -> bloc key -> (classCode, id);
    // every key trimmed and in lower case.
    QHash<QString, QHash<QString, QHash<QString, BlocRef>>> m_blocIndex;
    QHash<QString, uchar> m_classCodes;
    QHash<uchar, QString> m_classNames;
    // Per bloc key: the layout the codec uses.
    mutable QHash<quint16, std::shared_ptr<BlocLayout>> m_layouts;
    // Blocs of a class the description lacks come from the payload, as
    // often as it likes: a few warnings a second tell of them.
    mutable LogThrottle m_unknownBlocLog;
};
