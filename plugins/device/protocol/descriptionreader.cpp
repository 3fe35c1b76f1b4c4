/*
 * Turns a JSON protocol text into flat lists of classes and blocs whose items already have byte
 * offsets. read() walks from the protocol object down to each bloc object and hands it to
 * readBloc, which builds the items, folds byte-array pairs and then has autoLayoutBloc place them.
 * That order matters: folding changes the item list, and the layout depends on the list's final
 * order and replaces offsets taken from the JSON. Unusable fields fall back to defaults, while an
 * unreadable file, bad JSON syntax or an absent outer object makes read() return false. Type names
 * are normalised before sizes are asked for, because the size look-up wants the exact canonical
 * spelling.
 */
#include "descriptionreader.h"

#include "numericcodec.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace {

// "0x"/"0X" hexadecimal or decimal text.
qint64 parseDecOrHex(const QString &text, bool *ok)
{
    // The base is given explicitly, so "010" is ten and not octal eight. A bare "0x" leaves no
    // digits and sets ok to false.
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return t.mid(2).toLongLong(ok, 16);
    return t.toLongLong(ok, 10);
}

// A class code is one byte: anything that is not a whole number from 0 to
// 255 gives 0.
uchar readClassCode(const QJsonValue &value)
{
    // -1 marks an unusable value; the range check at the end turns it into 0, along with text such
    // as "300".
    qint64 code = -1;
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && d >= 0 && d <= 255)
            code = qint64(d);
    } else if (value.isString()) {
        bool ok = false;
        code = parseDecOrHex(value.toString(), &ok);
        if (!ok)
            code = -1;
    }
    return (code >= 0 && code <= 255) ? uchar(code) : uchar(0);
}

// A bloc id keeps the low byte of whatever number it is given.
uchar readBlocId(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        // The bound is tested before the cast because converting a double outside the range of
        // qint64 is undefined. The mask then keeps the low byte: 320 is 0x140 and gives 0x40, -1
        // gives 0xFF.
        if (std::isfinite(d) && std::fabs(d) < 9.0e18)
            return uchar(qint64(d) & 0xFF);
        return 0;
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 id = parseDecOrHex(value.toString(), &ok);
        return ok ? uchar(id & 0xFF) : uchar(0);
    }
    return 0;
}

// A number, or text holding one; anything else leaves the fallback.
double readNumber(const QJsonValue &value, double fallback)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double d = value.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    return fallback;
}

// Gives an offset written as a JSON number the same text form as one written as a string, so
// readItem parses both one way. A fraction such as 3.5 stays "3.5", which the later integer parse
// refuses, leaving offset 0.
QString numberText(double d)
{
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 17);
}

// Width in bits of one "bit" entry; missing, unusable or not positive gives 1.
int readBitWidth(const QJsonValue &value)
{
    int width = 0;
    if (value.isDouble()) {
        const double d = value.toDouble();
        // The upper bound keeps the cast to int in range; a fraction is cut, so 2.7 gives 2.
        if (std::isfinite(d) && d >= 1 && d < 1.0e9)
            width = int(d);
    } else if (value.isString()) {
        bool ok = false;
        // Base 0 follows the C prefixes: "0x10" is 16 and "010" is 8, unlike in parseDecOrHex.
        width = value.toString().trimmed().toInt(&ok, 0);
        if (!ok)
            width = 0;
    }
    return width > 0 ? width : 1;
}

// Lays the entries side by side from bit 0 upward, so their order in the JSON decides their
// positions. In a BitField8, sizes 1, 3 and 6 give bit 0, bits 1 to 3 and bits 4 to 7, the last
// one cut to fit. item.type must already be canonical: an unknown type has size 0 and gets no
// bits.
void readBits(ItemDescription &item, const QJsonValue &bitValue)
{
    item.bitsSingle.clear();
    item.bitsRange.clear();
    const int bitCount = 8 * NumericCodec::typeSize(item.type);
    int position = 0;

    auto readEntry = [&](const QJsonObject &entry) {
        const int width = readBitWidth(entry.value(QLatin1String("size")));
        if (position >= bitCount)
            return;
        const int take = qMin(width, bitCount - position);
        const QString name = entry.value(QLatin1String("name")).toString();
        const QString description = entry.value(QLatin1String("description")).toString();
        // Tested on the clipped width, so a wide entry with one bit left is stored as a single
        // bit.
        if (take == 1)
            item.bitsSingle.append(BitDescription {quint32(position), name, description});
        else
            item.bitsRange.append(BitRangeDescription {position, position + take - 1, name, description});
        // Unnamed entries advance the position too and can serve as padding.
        position += take;
    };

    if (bitValue.isObject()) {
        readEntry(bitValue.toObject());
    } else if (bitValue.isArray()) {
        const QJsonArray entries = bitValue.toArray();
        for (const QJsonValue &entry : entries) {
            // An array element that is not an object is passed over without using up a bit.
            if (!entry.isObject())
                continue;
            readEntry(entry.toObject());
            if (position >= bitCount)
                break;
        }
    }
}

// Builds one item from its JSON object; absent fields keep the defaults of ItemDescription. The
// offset read here is provisional, since autoLayoutBloc later replaces offset and clears
// offsetIsNPlus, leaving only offsetNValue as read.
ItemDescription readItem(const QJsonObject &object)
{
    ItemDescription item;

    const QJsonValue offset = object.value(QLatin1String("offset"));
    if (offset.isDouble() || offset.isString()) {
        const QString text = offset.isDouble() ? numberText(offset.toDouble()) : offset.toString();
        if (text.contains(QLatin1String("N+"), Qt::CaseInsensitive)) {
            item.offsetIsNPlus = true;
            bool ok = false;
            // Takes what follows the first plus sign: "N+2" gives 2, and text that is no whole
            // number gives 0.
            const int n = text.mid(text.indexOf(QLatin1Char('+')) + 1).trimmed().toInt(&ok, 10);
            item.offsetNValue = ok ? n : 0;
        } else {
            bool ok = false;
            const uint n = text.trimmed().toUInt(&ok, 10);
            item.offset = ok ? n : 0;
        }
    }

    // Must come before the two flags and readBits below, which rely on the canonical spelling:
    // "str" is recognised as a string only once it has become "String".
    item.type = NumericCodec::normalizeTypeName(object.value(QLatin1String("type")).toString());
    item.name = object.value(QLatin1String("name")).toString().trimmed();
    item.description = object.value(QLatin1String("description")).toString().trimmed();
    item.unit = object.value(QLatin1String("unit")).toString().trimmed();
    // A prefix test, so an unknown width such as "BitField12" still counts as a bit field even
    // though its type size is 0.
    item.isBitField = item.type.startsWith(QLatin1String("BitField"), Qt::CaseInsensitive);
    item.isString = item.type.compare(QLatin1String("String"), Qt::CaseInsensitive) == 0;

    // The current default is passed as the fallback, so a present but unusable value leaves
    // scaling at 1.
    if (object.contains(QLatin1String("scaling")))
        item.scaling = readNumber(object.value(QLatin1String("scaling")), item.scaling);
    if (object.contains(QLatin1String("min")))
        item.minValue = readNumber(object.value(QLatin1String("min")), item.minValue);
    if (object.contains(QLatin1String("max")))
        item.maxValue = readNumber(object.value(QLatin1String("max")), item.maxValue);

    if (item.isBitField)
        readBits(item, object.value(QLatin1String("bit")));
    return item;
}

// The offset is left for autoLayoutBloc. elementType has to be byteElement, as the codec compares
// it exactly before treating the item as raw bytes.
ItemDescription makeDynamicArray(const QString &name)
{
    ItemDescription item;
    item.name = name;
    item.type = NumericCodec::normalizeTypeName(QStringLiteral("UInt8"));
    item.elementType = NumericCodec::byteElement;
    item.isDynamicArray = true;
    item.description = QStringLiteral("Dynamic array of %1").arg(name);
    return item;
}

// Two "UInt8" items X(0) and X(N-1) declare one byte array X that runs to the
// end of the bloc; it goes after every other item.
void mergeDynamicArrays(QList<ItemDescription> &items)
{
    const QLatin1String uint8("UInt8");
    // Each pass folds one pair and searches again, because the removals shift the indexes. Two
    // items go and one comes, so the list shrinks on every fold and the loop ends.
    for (;;) {
        qsizetype first = -1;
        qsizetype last = -1;
        QString base;
        for (qsizetype i = 0; i < items.size() && first < 0; ++i) {
            const ItemDescription &a = items.at(i);
            if (a.type != uint8 || !a.name.endsWith(QLatin1String("(0)")))
                continue;
            const QString aBase = a.name.chopped(3).trimmed();
            for (qsizetype j = 0; j < items.size(); ++j) {
                const ItemDescription &b = items.at(j);
                if (j == i || b.type != uint8 || !b.name.endsWith(QLatin1String("(N-1)")))
                    continue;
                // Bases are compared without regard to case: "Data(0)" and "data(N-1)" match, and
                // the spelling of the (0) item is kept.
                if (b.name.chopped(5).trimmed().compare(aBase, Qt::CaseInsensitive) == 0) {
                    first = i;
                    last = j;
                    base = aBase;
                    break;
                }
            }
        }
        if (first < 0)
            return;
        // The higher index goes first so that the lower one still points at its item.
        items.removeAt(qMax(first, last));
        items.removeAt(qMin(first, last));
        items.append(makeDynamicArray(base));
    }
}

} // namespace

bool DescriptionReader::read(const QString &path)
{
    // Cleared before anything can fail, so a false return leaves both lists empty instead of
    // holding the previous description.
    m_classes.clear();
    m_blocs.clear();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "[AppTalvekProtocol] Cannot open file:" << path;
        return false;
    }
    const QByteArray text = file.readAll();
    file.close();

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // Valid JSON can still have an array as its root; the parser reports no error then, hence the
    // separate reason text.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        const QString reason = error.error != QJsonParseError::NoError ? error.errorString()
                                                                       : QStringLiteral("root is not an object");
        qWarning().noquote() << "[AppTalvekProtocol] JSON parse error:" << reason;
        return false;
    }

    const QJsonValue protocol = document.object().value(QLatin1String("protocol"));
    if (!protocol.isObject()) {
        qWarning().noquote() << "[AppTalvekProtocol] Missing 'protocol' object.";
        return false;
    }
    const QJsonValue classes = protocol.toObject().value(QLatin1String("classes"));
    if (!classes.isObject()) {
        qWarning().noquote() << "[AppTalvekProtocol] Missing 'classes' object inside 'protocol'.";
        return false;
    }

    const QJsonObject classObjects = classes.toObject();
    for (auto cls = classObjects.constBegin(); cls != classObjects.constEnd(); ++cls) {
        if (!cls.value().isObject())
            continue;
        const QJsonObject classObject = cls.value().toObject();
        const uchar code = readClassCode(classObject.value(QLatin1String("classCode")));
        const QString classKey = cls.key().trimmed().toLower();
        // Recorded before its blocs are looked at, so a class without commands or status is still
        // listed.
        m_classes.append(DeviceClass {cls.key().trimmed(), classKey, code});

        for (const QLatin1String kind : {QLatin1String("Commands"), QLatin1String("Status")}) {
            const QJsonValue kindValue = classObject.value(kind);
            if (!kindValue.isObject())
                continue;
            const QJsonObject blocObjects = kindValue.toObject();
            for (auto bloc = blocObjects.constBegin(); bloc != blocObjects.constEnd(); ++bloc) {
                if (bloc.value().isObject()) {
                    readBloc(kind, code, classKey, bloc.key(), bloc.value().toObject());
                } else if (bloc.value().isArray()) {
                    // One name may hold several bloc objects; each becomes its own entry under the
                    // same key, and duplicates are not merged here.
                    const QJsonArray many = bloc.value().toArray();
                    for (const QJsonValue &element : many) {
                        if (element.isObject())
                            readBloc(kind, code, classKey, bloc.key(), element.toObject());
                    }
                }
            }
        }
    }
    return true;
}

// Builds one bloc and appends it to m_blocs. classKey must arrive trimmed and in lower case, as it
// is stored unchanged.
void DescriptionReader::readBloc(const QString &kind, uchar classCode, const QString &classKey, const QString &name,
                                 const QJsonObject &object)
{
    BlocDescription bloc;
    bloc.name = name;
    bloc.description = object.value(QLatin1String("description")).toString().trimmed();
    bloc.classCode = classCode;
    bloc.id = readBlocId(object.value(QLatin1String("id")));

    const QJsonValue items = object.value(QLatin1String("item"));
    const auto appendItem = [&bloc](const QJsonObject &itemObject) {
        ItemDescription item = readItem(itemObject);
        item.type = NumericCodec::normalizeTypeName(item.type);
        bloc.items.append(item);
    };
    if (items.isObject()) {
        appendItem(items.toObject());
    } else if (items.isArray()) {
        const QJsonArray list = items.toArray();
        for (const QJsonValue &element : list) {
            if (element.isObject())
                appendItem(element.toObject());
        }
    }

    const QString blocKeyName = name.trimmed().toLower();
    // Items declared for the request bloc are dropped in favour of the single REQID byte array.
    if (blocKeyName == requestBlocKey)
        bloc.items = {requestItem()};
    else
        mergeDynamicArrays(bloc.items);

    autoLayoutBloc(bloc);

    m_blocs.append(Bloc {classKey, kind.toLower(), blocKeyName, bloc});
}

// Offsets count from the length byte: 0 is the length, 1 the class, 2 the id, so the first item
// sits at 3. Items UInt8, UInt16 and String get offsets 3, 4 and 6, and minSize becomes 5, which
// is class, id and three fixed bytes. The sizes leave out the length byte itself.
void DescriptionReader::autoLayoutBloc(BlocDescription &bloc)
{
    quint32 sum = 0;
    bool variableSeen = false;
    for (ItemDescription &item : bloc.items) {
        item.type = NumericCodec::normalizeTypeName(item.type);
        const int size = NumericCodec::typeSize(item.type);
        // The byte array needs its own test: its type may be UInt8, whose size of 1 would
        // otherwise make it look fixed.
        const bool variable = item.isString
                              || (item.isDynamicArray
                                  && item.elementType.compare(NumericCodec::byteElement, Qt::CaseInsensitive) == 0)
                              || size < 0;
        // This only warns. A variable item adds nothing to sum, so whatever follows it gets the
        // same offset.
        if (variableSeen) {
            qWarning().noquote() << "[autoLayoutBloc] champ après un champ variable:" << item.name << "dans bloc"
                                 << bloc.name << "- placer les champs variables en dernier.";
        }
        item.offset = sum + 3;
        item.offsetIsNPlus = false;
        if (variable)
            variableSeen = true;
        else
            sum += quint32(size);
    }
    // Exactly one of the two sizes is non-zero, and encodeBloc picks between them by variableSize.
    bloc.variableSize = variableSeen;
    bloc.minSize = variableSeen ? sum + 2 : 0;
    bloc.fixedSize = variableSeen ? 0 : sum + 2;
}

// The offset is set here because requestBloc uses the item without calling autoLayoutBloc.
ItemDescription DescriptionReader::requestItem()
{
    ItemDescription item;
    item.name = QStringLiteral("REQID");
    item.description = QStringLiteral("Requested bloc ID");
    item.offset = 3;
    item.isDynamicArray = true;
    item.elementType = NumericCodec::byteElement;
    return item;
}

// Hand-set to what autoLayoutBloc would compute for a lone variable item: minSize 2 covers the
// class and id bytes, and fixedSize is 0. Keep both in step if the layout changes.
BlocDescription DescriptionReader::requestBloc(uchar classCode)
{
    BlocDescription bloc;
    bloc.name = QStringLiteral("REQCMD");
    bloc.description = QStringLiteral("Request one or more bloc IDs");
    bloc.classCode = classCode;
    bloc.id = requestBlocId;
    bloc.variableSize = true;
    bloc.minSize = 2;
    bloc.fixedSize = 0;
    bloc.items = {requestItem()};
    return bloc;
}
