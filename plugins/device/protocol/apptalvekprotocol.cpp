/*
 * Keeps a model of blocs with their items and current values, filled from description files, and
 * converts between item bytes and named values. The blocs live in one map keyed by class code and
 * id; lookups by name go through an index that holds only those codes and end in the same map.
 * Received bytes are decoded with a cached layout and written item by item, each write storing the
 * value before it emits signals. A receiver may change the model during an emit, so pointers and
 * references into it must not be used afterwards without a new lookup.
 */
#include "apptalvekprotocol.h"

#include "bloclayout.h"
#include "descriptionreader.h"
#include "numericcodec.h"

#include <QDebug>

namespace {

// The width that bounds bit numbers and ranges: a type of 2 bytes gives 16. A type without a
// positive size counts as 8 bits.
int bitCountOf(const ItemDescription &item)
{
    const int bits = 8 * NumericCodec::typeSize(item.type);
    return bits < 1 ? 8 : bits;
}

quint32 rangeMask(int width)
{
    // Width 3 gives (1 << 3) - 1 = 7. A width of 32 is treated apart because shifting a 32-bit
    // value by 32 is undefined.
    return width >= 32 ? 0xFFFFFFFFu : ((quint32(1) << width) - 1);
}

// Items are addressed without regard to case; the first match wins. Case is
// folded character by character, so names of other lengths never match and
// are passed over without comparing their characters.
template<typename Bloc>
auto findItem(Bloc &bloc, const QString &name) -> decltype(&bloc.items.first())
{
    // The result points into the bloc that was passed, so a writable bloc gives an item of the
    // model itself. It holds only as long as the item list is unchanged.
    for (auto &item : bloc.items) {
        if (item.name.size() == name.size() && item.name.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    }
    return nullptr;
}

// The state a caller means for one bit: a boolean as such, a number by being
// non-zero, a text by reading "true", "on" or "1".
bool bitStateOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    bool ok = false;
    // A text that reads as a number is settled here too: "0" is off and "2" is on. Only other
    // texts reach the words below.
    const qlonglong n = value.toLongLong(&ok);
    if (ok)
        return n != 0;
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("on") || text == QLatin1String("1");
}

// Variant equality, with the two kinds of value a decoded bloc holds compared
// directly (as QVariant compares them: a NaN differs from itself).
bool sameValue(const QVariant &a, const QVariant &b)
{
    const int type = a.typeId();
    // The casts below read the stored value in place, which is right only once both types are
    // known to be the same.
    if (type == b.typeId()) {
        if (type == QMetaType::Double)
            return *static_cast<const double *>(a.constData()) == *static_cast<const double *>(b.constData());
        if (type == QMetaType::UInt)
            return *static_cast<const uint *>(a.constData()) == *static_cast<const uint *>(b.constData());
    }
    return a == b;
}

// A few lines a second name the unknown blocs a payload sends; the others are
// counted in the summary line.
constexpr int unknownBlocLinesPerSecond = 8;

} // namespace

AppTalvekProtocol::AppTalvekProtocol(QObject *parent)
    : QObject(parent)
    , m_unknownBlocLog(QStringLiteral("[decodeBloc] unknown bloc class"), 1000, QtWarningMsg, unknownBlocLinesPerSecond)
{
}

QString AppTalvekProtocol::normalizeTypeName(const QString &type)
{
    return NumericCodec::normalizeTypeName(type);
}

int AppTalvekProtocol::typeSize(const QString &type)
{
    return NumericCodec::typeSize(type);
}

// What a file declares is merged in the order it comes: a bloc read again
// replaces the old one, values included.
bool AppTalvekProtocol::parseProtocolFile(const QString &path)
{
    DescriptionReader reader;
    // Nothing in the model is touched before the read has succeeded, so a file that fails leaves
    // the earlier ones in force.
    if (!reader.read(path))
        return false;
    for (const DescriptionReader::DeviceClass &deviceClass : reader.classes()) {
        m_classCodes.insert(deviceClass.key, deviceClass.code);
        m_classNames.insert(deviceClass.code, deviceClass.name);
        // The bare subscript makes an entry for the class even if no bloc of it follows.
        m_blocIndex[deviceClass.key];
    }
    for (const DescriptionReader::Bloc &read : reader.blocs()) {
        const uchar classCode = read.description.classCode;
        const uchar id = read.description.id;
        // Cached layouts are not dropped here: layoutOf finds out by itself that a replaced bloc
        // no longer matches.
        m_blocs.insert(blocKey(classCode, id), read.description);
        // The index stores the codes and not a pointer, so replacing a bloc in the map does not
        // leave it dangling.
        m_blocIndex[read.classKey][read.kindKey].insert(read.key, BlocRef(classCode, id));
    }
    return true;
}

void AppTalvekProtocol::autoLayoutBloc(BlocDescription &bloc)
{
    DescriptionReader::autoLayoutBloc(bloc);
}

// The copy is a snapshot: later writes to the model do not show in it, and changing it does not
// change the model.
QMap<quint16, BlocDescription> AppTalvekProtocol::blocs() const
{
    return m_blocs;
}

// The pointer leads into the map and is null for an unknown bloc. Values written through it send
// no signals; setItemValue is the way that tells receivers.
BlocDescription *AppTalvekProtocol::blocByCode(uchar classCode, uchar id)
{
    const auto it = m_blocs.find(blocKey(classCode, id));
    return it != m_blocs.end() ? &it.value() : nullptr;
}

const BlocDescription *AppTalvekProtocol::constBloc(uchar classCode, uchar id) const
{
    const auto it = m_blocs.constFind(blocKey(classCode, id));
    return it != m_blocs.cend() ? &it.value() : nullptr;
}

// The request bloc exists for every class: asking for id 0x40 of a class
// that lacks it makes it.
BlocDescription *AppTalvekProtocol::blocOrRequestBloc(uchar classCode, uchar id)
{
    if (BlocDescription *bloc = blocByCode(classCode, id))
        return bloc;
    if (id != DescriptionReader::requestBlocId)
        return nullptr;
    // The insertion returns the place in the map, so the caller gets the stored bloc and not the
    // temporary it was made from.
    return &m_blocs.insert(blocKey(classCode, id), DescriptionReader::requestBloc(classCode)).value();
}

BlocDescription *AppTalvekProtocol::findBloc(const QString &className, const QString &blocName, const QString &kind,
                                             uchar *classCode, uchar *id)
{
    const QString classKey = className.trimmed().toLower();
    const QString blocKeyName = blocName.trimmed().toLower();
    const QString kindKey = kind.trimmed().toLower();

    // The request bloc bypasses the index, since no file needs to declare it: it is reached
    // through the class code and made when lacking. The kind plays no part.
    if (blocKeyName == DescriptionReader::requestBlocKey) {
        const uchar code = m_classCodes.value(classKey, 0);
        BlocDescription *bloc = blocOrRequestBloc(code, DescriptionReader::requestBlocId);
        if (classCode)
            *classCode = code;
        if (id)
            *id = DescriptionReader::requestBlocId;
        return bloc;
    }

    const auto cls = m_blocIndex.constFind(classKey);
    if (cls == m_blocIndex.cend())
        return nullptr;

    // Writes ref only on a hit, so the two attempts below can share one.
    const auto lookUp = [&](const QString &kindName, BlocRef *ref) {
        const auto kindIt = cls->constFind(kindName);
        if (kindIt == cls->cend())
            return false;
        const auto blocIt = kindIt->constFind(blocKeyName);
        if (blocIt == kindIt->cend())
            return false;
        *ref = *blocIt;
        return true;
    };

    BlocRef ref;
    bool found = false;
    // Without a kind, commands come before status: a name found in both gives the command. A kind
    // that is given is the only one searched.
    if (!kindKey.isEmpty())
        found = lookUp(kindKey, &ref);
    else
        found = lookUp(QStringLiteral("commands"), &ref) || lookUp(QStringLiteral("status"), &ref);
    if (!found)
        return nullptr;

    BlocDescription *bloc = blocByCode(ref.first, ref.second);
    // The codes are handed out only together with a bloc; on failure the caller's variables stay
    // as they were.
    if (bloc) {
        if (classCode)
            *classCode = ref.first;
        if (id)
            *id = ref.second;
    }
    return bloc;
}

QString AppTalvekProtocol::className(uchar classCode) const
{
    const auto it = m_classNames.constFind(classCode);
    // A code that no file named still gets a text: 7 gives "device_7".
    return it != m_classNames.cend() ? *it : QStringLiteral("device_%1").arg(int(classCode));
}

QString AppTalvekProtocol::blocName(uchar classCode, uchar id) const
{
    const BlocDescription *bloc = constBloc(classCode, id);
    // An unknown bloc and one without a name are treated alike: id 12 gives "bloc_12".
    if (!bloc || bloc->name.isEmpty())
        return QStringLiteral("bloc_%1").arg(int(id));
    return bloc->name;
}

QStringList AppTalvekProtocol::propertyNames(uchar classCode, uchar id, bool withBits) const
{
    QStringList names;
    const BlocDescription *bloc = constBloc(classCode, id);
    if (!bloc)
        return names;
    // An item STATE with a bit READY gives "STATE" and then "STATE.READY", the form that
    // setItemValue and itemValue take. Bits without a name are left out, though a number such as
    // "STATE.3" can still address them.
    for (const ItemDescription &item : bloc->items) {
        names.append(item.name);
        if (!withBits || !item.isBitField)
            continue;
        for (const BitDescription &bit : item.bitsSingle) {
            if (!bit.name.isEmpty())
                names.append(item.name + QLatin1Char('.') + bit.name);
        }
        for (const BitRangeDescription &range : item.bitsRange) {
            if (!range.name.isEmpty())
                names.append(item.name + QLatin1Char('.') + range.name);
        }
    }
    return names;
}

// Keeps one layout for each class code and id, so that it is not built again for each payload. The
// reference is to the cache slot, whose content is replaced once the bloc's description has
// changed; a caller that emits signals while using the layout needs its own shared pointer.
const std::shared_ptr<BlocLayout> &AppTalvekProtocol::layoutOf(const BlocDescription &bloc) const
{
    std::shared_ptr<BlocLayout> &layout = m_layouts[blocKey(bloc.classCode, bloc.id)];
    if (!layout || !layout->matches(bloc))
        layout = std::make_shared<BlocLayout>(bloc);
    return layout;
}

QMap<QString, QVariant> AppTalvekProtocol::decodeBloc(uchar classCode, uchar id, const QByteArray &itemBytes) const
{
    // Decoding here leaves the values in the model alone; applyBlocPayload is the form that stores
    // them.
    const BlocDescription *bloc = constBloc(classCode, id);
    if (!bloc) {
        m_unknownBlocLog.hit(QStringLiteral("[decodeBloc] unknown bloc class %1 id %2").arg(classCode).arg(id));
        return {};
    }
    return layoutOf(*bloc)->decodeMap(itemBytes);
}

QByteArray AppTalvekProtocol::encodeBloc(uchar classCode, uchar id, const QMap<QString, QVariant> &values)
{
    // May add the request bloc to the model, so a request can be encoded for a class whose files
    // do not declare one.
    const BlocDescription *bloc = blocOrRequestBloc(classCode, id);
    if (!bloc) {
        qWarning().noquote() << "[encodeBloc] unknown bloc class" << int(classCode) << "id" << int(id);
        return {};
    }
    return layoutOf(*bloc)->encode(*bloc, classCode, id, values);
}

// The decoded values are written by item, in the order of their names. A
// receiver of the signals may change the model: after a signal the bloc is
// looked up again, and once it no longer has the layout's items the rest is
// written by name, as a caller would.
bool AppTalvekProtocol::applyBlocPayload(uchar classCode, uchar id, const QByteArray &itemBytes)
{
    // Received bytes do not create blocs: unlike a write by the caller, a payload for a missing
    // request bloc is refused.
    BlocDescription *bloc = blocByCode(classCode, id);
    if (!bloc) {
        m_unknownBlocLog.hit(QStringLiteral("[decodeBloc] unknown bloc class %1 id %2").arg(classCode).arg(id));
        return false;
    }
    // A copy of the shared pointer, not a reference to the cache slot: a receiver that reloads the
    // bloc can have the slot replaced, and the keys used below must outlive that.
    const std::shared_ptr<BlocLayout> layout = layoutOf(*bloc);
    BlocLayout::Values values;
    layout->decode(itemBytes, values);

    const std::vector<BlocLayout::Key> &keys = layout->keys();
    bool any = false;
    bool current = true;
    for (size_t k = 0; k < keys.size(); ++k) {
        const QVariant &value = values[qsizetype(k)];
        // A key without a valid value is passed over, and its item keeps what it had.
        if (!value.isValid())
            continue;
        if (!current) {
            bloc = blocByCode(classCode, id);
            // The keys carry item positions, which are usable again only if the bloc found now
            // still has the same items.
            current = bloc && layout->matches(*bloc);
        }
        if (!current || keys[k].dotted) {
            // The call stands to the left of the "or" so that it is made even when any is already
            // true.
            any = setItemValue(classCode, id, keys[k].name, value) || any;
            continue;
        }
        any = true;
        // True means that signals went out, after which the bloc pointer may no longer hold; the
        // next round looks it up again.
        if (writeWholeItem(classCode, id, bloc->items[keys[k].target], value))
            current = false;
    }
    return any;
}

// Stores a value for a whole item and tells the receivers about the item, then about each named
// part that changed. The result says whether anything changed, not whether the write was allowed.
// The item must not be touched after the first emit.
bool AppTalvekProtocol::writeWholeItem(uchar classCode, uchar id, ItemDescription &item, const QVariant &value)
{
    // An equal value sends nothing, so a payload that repeats its state causes no signals.
    if (sameValue(item.value, value))
        return false;
    // What the signals need is copied first: a receiver may change the model
    // (even reload the bloc) while it is being told.
    const QString declaredName = item.name;
    const int bitCount = bitCountOf(item);
    const QVariant oldValue = item.value;
    // Stored before the signals, so a receiver that reads the model back finds the new value.
    item.value = value;
    const bool isBitField = item.isBitField;
    const QList<BitDescription> singles = item.bitsSingle;
    const QList<BitRangeDescription> ranges = item.bitsRange;
    Q_EMIT itemValueChanged(classCode, id, declaredName, value);
    Q_EMIT dataChanged(classCode, id, declaredName, value);
    if (!isBitField)
        return true;
    // A value that cannot be read as a number counts as 0, so a first write to an item without a
    // value reports only the parts that are not zero.
    const quint32 oldRaw = oldValue.toUInt();
    const quint32 newRaw = value.toUInt();
    // From 5 (binary 101) to 6 (binary 110), bits 0 and 1 are reported and bit 2 is not.
    for (const BitDescription &bit : singles) {
        const quint32 num = bit.num % 32;
        const bool oldState = (oldRaw >> num) & 1u;
        const bool newState = (newRaw >> num) & 1u;
        if (oldState == newState)
            continue;
        Q_EMIT itemValueChanged(classCode, id, declaredName + QLatin1Char('.') + bit.name, newState);
        Q_EMIT dataChanged(classCode, id, declaredName, bit.name, newState);
    }
    for (const BitRangeDescription &range : ranges) {
        const int width = range.last - range.first + 1;
        // A range that does not fit the item is skipped before its bounds are used to shift.
        if (width < 1 || range.last >= bitCount || range.first < 0)
            continue;
        const quint32 oldPart = (oldRaw >> range.first) & rangeMask(width);
        // With bits 4 to 6 the width is 3, and a raw value of 0x50 gives (0x50 >> 4) & 7 = 5.
        const quint32 newPart = (newRaw >> range.first) & rangeMask(width);
        if (oldPart == newPart)
            continue;
        Q_EMIT itemValueChanged(classCode, id, declaredName + QLatin1Char('.') + range.name,
                                QVariant::fromValue<quint32>(newPart));
        Q_EMIT dataChanged(classCode, id, declaredName, range.name, QVariant::fromValue<quint32>(newPart));
    }
    return true;
}

// Writes a whole item ("NAME") or a part of a bit field ("NAME.PART"). The part is tried as the
// name of a single bit, then as a bit number, then as the name of a range, so a bit hides a range
// of the same name. True means that the target exists and now holds the value, even if it did
// before.
bool AppTalvekProtocol::setItemValue(uchar classCode, uchar id, const QString &name, const QVariant &value)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString itemName = dot < 0 ? name : name.left(dot).trimmed();

    BlocDescription *bloc = blocOrRequestBloc(classCode, id);
    if (!bloc)
        return false;
    ItemDescription *item = findItem(*bloc, itemName);
    if (!item)
        return false;

    if (dot < 0) {
        // The result is dropped on purpose: it tells of a change, while the caller is told that
        // the item was found.
        writeWholeItem(classCode, id, *item, value);
        return true;
    }

    // What the signals need is copied first: a receiver may change the model
    // (even reload the bloc) while it is being told.
    const QString declaredName = item->name;
    const int bitCount = bitCountOf(*item);

    if (!item->isBitField)
        return false;
    const QString subName = name.mid(dot + 1).trimmed();
    const quint32 raw = item->value.toUInt();

    int bitNumber = -1;
    for (const BitDescription &bit : std::as_const(item->bitsSingle)) {
        if (bit.name.compare(subName, Qt::CaseInsensitive) == 0) {
            bitNumber = int(bit.num % 32);
            break;
        }
    }
    if (bitNumber < 0) {
        bool ok = false;
        // Base 0 accepts C notation: "10", "0x0A" and "012" all mean bit 10. The number must lie
        // within the item, so an 8-bit item takes 0 to 7.
        const uint n = subName.toUInt(&ok, 0);
        if (ok && n < uint(bitCount))
            bitNumber = int(n);
    }

    quint32 newRaw = raw;
    QVariant partValue;
    if (bitNumber >= 0) {
        const bool state = bitStateOf(value);
        // With raw 5, switching bit 1 on gives 5 | 2 = 7, and switching bit 0 off gives 4. The
        // other bits stay.
        newRaw = state ? (raw | (1u << bitNumber)) : (raw & ~(1u << bitNumber));
        partValue = state;
    } else {
        const BitRangeDescription *range = nullptr;
        for (const BitRangeDescription &candidate : std::as_const(item->bitsRange)) {
            if (candidate.name.compare(subName, Qt::CaseInsensitive) == 0) {
                range = &candidate;
                break;
            }
        }
        if (!range)
            return false;
        // A range is written only when it fits one byte of the caller's value.
        const int width = range->last - range->first + 1;
        // Bits 2 to 9 are 8 wide and pass; bits 2 to 10 are refused. The bounds are checked before
        // they are used to shift.
        if (range->last - range->first >= 8 || range->last >= bitCount || width < 1 || range->first < 0)
            return false;
        const quint32 mask = rangeMask(width);
        // Excess high bits are cut off rather than refused: 9 written to a range of 3 bits becomes
        // 1.
        const quint32 part = value.toUInt() & mask;
        // Clears the range, then puts the part in. With raw 0xF1, bits 4 to 6 and part 2: 0xF1 &
        // ~0x70 = 0x81, and 0x81 | 0x20 = 0xA1.
        newRaw = (raw & ~(mask << range->first)) | (part << range->first);
        partValue = QVariant::fromValue<quint32>(part);
    }

    if (newRaw == raw)
        return true;
    // The item becomes an unsigned 32-bit number whatever it held before, one of the two kinds
    // that sameValue compares directly.
    const QVariant stored = QVariant::fromValue<quint32>(newRaw);
    item->value = stored;
    Q_EMIT itemValueChanged(classCode, id, declaredName, stored);
    Q_EMIT dataChanged(classCode, id, declaredName, stored);
    // After the whole item only the part that was addressed is reported, under the name the caller
    // wrote, which may differ in case from the declared one.
    Q_EMIT itemValueChanged(classCode, id, declaredName + QLatin1Char('.') + subName, partValue);
    Q_EMIT dataChanged(classCode, id, declaredName, subName, partValue);
    return true;
}

bool AppTalvekProtocol::setItemValue(const QString &className, const QString &blocName, const QString &itemName,
                                     const QVariant &value, const QString &kind)
{
    uchar classCode = 0;
    uchar id = 0;
    // Turns the names into codes and leaves the rest to the form above. A missing bloc is logged;
    // a missing item or part only gives false.
    if (!findBloc(className, blocName, kind, &classCode, &id)) {
        QString text = QStringLiteral("[setItemValue(name)] bloc not found: %1/%2").arg(className, blocName);
        if (!kind.isEmpty())
            text += QStringLiteral(" (%1)").arg(kind);
        qWarning().noquote() << text;
        return false;
    }
    return setItemValue(classCode, id, itemName, value);
}

// Reads what setItemValue writes, with the same names and the same order: named bit, bit number,
// named range. It changes nothing in the model, so a request bloc that has not been made yet is
// simply not found.
QVariant AppTalvekProtocol::itemValue(uchar classCode, uchar id, const QString &name, bool *ok) const
{
    if (ok)
        *ok = false;
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString itemName = dot < 0 ? name : name.left(dot).trimmed();

    const BlocDescription *bloc = constBloc(classCode, id);
    if (!bloc)
        return {};
    const ItemDescription *item = findItem(*bloc, itemName);
    if (!item)
        return {};

    if (dot < 0) {
        // Says that the item exists, even if it holds no value yet; the returned variant alone
        // could not tell the two cases apart.
        if (ok)
            *ok = true;
        return item->value;
    }

    if (!item->isBitField)
        return {};
    const QString subName = name.mid(dot + 1).trimmed();
    const quint32 raw = item->value.toUInt();
    const int bitCount = bitCountOf(*item);

    QVariant result;
    for (const BitDescription &bit : item->bitsSingle) {
        if (bit.name.compare(subName, Qt::CaseInsensitive) == 0) {
            result = bool((raw >> (bit.num % 32)) & 1u);
            break;
        }
    }
    // Validity serves as the mark for "found", since a bit that is off is still a valid variant
    // holding false. A bit whose name is "3" therefore wins over bit number 3.
    if (!result.isValid()) {
        bool isNumber = false;
        const uint n = subName.toUInt(&isNumber, 0);
        if (isNumber && n < uint(bitCount))
            result = bool((raw >> n) & 1u);
    }
    if (!result.isValid()) {
        for (const BitRangeDescription &range : item->bitsRange) {
            if (range.name.compare(subName, Qt::CaseInsensitive) != 0)
                continue;
            const int width = range.last - range.first + 1;
            // Reading has no limit of 8 bits, unlike writing: bits 4 to 15 of 0xABCD give 0xABC,
            // but cannot be set as one part.
            if (width >= 1 && range.last < bitCount && range.first >= 0)
                result = QVariant::fromValue<quint32>((raw >> range.first) & rangeMask(width));
            // The first range with the name decides, even when its bounds do not fit the item and
            // there is no result.
            break;
        }
    }
    if (result.isValid() && ok)
        *ok = true;
    return result;
}
