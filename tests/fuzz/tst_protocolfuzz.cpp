/*
 * Feeds damaged input to the two layers of the protocol code and checks the rules that must
 * survive it. Frames built by one ComTalvekProtocol are mutated and fed in pieces to another,
 * which must still receive the next whole frame. Description files are damaged as bytes or as JSON
 * trees, written to a temporary file and loaded into an AppTalvekProtocol; models that load are
 * then driven through writes, encoding, applying and reads. A last test runs two models side by
 * side to show that applying a bloc equals writing its decoded values by name. Each test draws
 * from its own generator with a fixed seed, so adding a draw changes the inputs after it in that
 * test only.
 */
#include <device/protocol/apptalvekprotocol.h>
#include <device/protocol/comtalvekprotocol.h>
#include <tools/payloadsim/framepipe.h>

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

// Bounded random mutation of what comes from outside: bytes on the link and
// description files. Seeds are fixed so that a failure can be replayed; the
// checks are that nothing crashes and that the invariants of each layer hold.
namespace {

// Resource paths, so the descriptions must be built into the test binary. They serve as originals
// only: the damaged copies go to a temporary file, as the reader takes a path.
const QStringList kDescriptions {QStringLiteral(":/protocols/Ressources/protocols/KandrelV2.json"),
                                 QStringLiteral(":/protocols/Ressources/protocols/ZephralXL8V2.json"),
                                 QStringLiteral(":/protocols/Ressources/protocols/OstrelV2.json")};

QByteArray randomBytes(QRandomGenerator &rng, int size)
{
    QByteArray bytes(size, '\0');
    for (char &c : bytes) {
        // Start and escape bytes are made common on purpose.
        const quint32 pick = rng.bounded(8);
        // Each of the two bytes comes up about once in eight, against once in 256 for uniform
        // bytes, so sequences of them are frequent even in short payloads.
        c = pick == 0 ? char(0xAA) : pick == 1 ? char(0x5A) : char(rng.bounded(256));
    }
    return bytes;
}

// Applies one to six edits in turn. An empty input is legal at any step: the position is then 0,
// insertion still works, and removal and truncation do nothing.
QByteArray mutate(QRandomGenerator &rng, QByteArray bytes)
{
    const int edits = 1 + int(rng.bounded(6));
    for (int e = 0; e < edits; ++e) {
        const int at = bytes.isEmpty() ? 0 : int(rng.bounded(quint32(bytes.size())));
        switch (rng.bounded(5)) {
        case 0:
            if (!bytes.isEmpty())
                bytes[at] = char(rng.bounded(256));
            break;
        case 1:
            bytes.insert(at, randomBytes(rng, 1 + int(rng.bounded(4))));
            break;
        case 2:
            bytes.remove(at, 1 + int(rng.bounded(4)));
            break;
        case 3:
            // The position is below the size, so this cuts at least one byte from a non-empty
            // input and may empty it.
            bytes.truncate(at);
            break;
        default:
            if (!bytes.isEmpty())
                bytes[at] = char(uchar(bytes.at(at)) ^ (1u << rng.bounded(8)));
            break;
        }
    }
    return bytes;
}

// The texts and keys mix words that descriptions use with near misses, so that a replaced node is
// often plausible enough to get past the first checks of the reader.
QJsonValue randomJson(QRandomGenerator &rng, int depth = 0)
{
    static const QStringList texts {"0x1FF",
                                    "N+3",
                                    "n+x",
                                    "abc",
                                    "",
                                    " 12 ",
                                    "-2",
                                    "0X09",
                                    "1e-2",
                                    "String",
                                    "BitField32",
                                    "bf24",
                                    "Double",
                                    "reqcmd",
                                    "data(0)",
                                    "data(N-1)",
                                    "UInt8",
                                    "0x",
                                    "999999999999999999999"};
    // Below the third level only the first six cases can be drawn, which are scalars; this bounds
    // the recursion. A caller that starts at a greater depth gets a shallower value.
    switch (rng.bounded(depth > 2 ? 6 : 8)) {
    case 0:
        return QJsonValue();
    case 1:
        return rng.bounded(2) == 0;
    case 2: {
        // The numbers sit on or beyond the limits of integer types: 256 is one past a byte,
        // 2147483648 one past a signed 32-bit integer, and 9.3e18 is more than a signed 64-bit
        // integer holds.
        static const double numbers[] = {
            0,      -1,      1,    255, 256, 300, 1e300, -1e300, 0.5, 2147483648.0, std::numeric_limits<double>::max(),
            9.3e18, -9.3e18, 65535};
        return numbers[rng.bounded(quint32(std::size(numbers)))];
    }
    case 3:
        return double(qint32(rng.generate()));
    case 4:
    case 5:
        return texts.at(int(rng.bounded(quint32(texts.size()))));
    case 6: {
        QJsonArray array;
        for (quint32 i = rng.bounded(4); i > 0; --i)
            array.append(randomJson(rng, depth + 1));
        return array;
    }
    default: {
        static const QStringList keys {"name",   "type",      "id",       "item",   "bit", "size", "scaling",
                                       "offset", "classCode", "Commands", "Status", "min", "max"};
        QJsonObject object;
        // Up to three keys are drawn, and a key drawn twice overwrites its first value, so the
        // object may hold fewer.
        for (quint32 i = rng.bounded(4); i > 0; --i)
            object.insert(keys.at(int(rng.bounded(quint32(keys.size())))), randomJson(rng, depth + 1));
        return object;
    }
    }
}

// Replaces one node of the tree, picked by a random walk, by a random value.
QJsonValue mutateTree(QRandomGenerator &rng, const QJsonValue &node, int depth = 0)
{
    // The walk stops early once in twelve times near the root and once in four from depth 3 on.
    // Most edits thus land inside the description, while whole sections, or even the root, are
    // still replaced now and then.
    const bool stopHere = rng.bounded(depth < 3 ? 12u : 4u) == 0;
    if (node.isObject() && !node.toObject().isEmpty() && !stopHere) {
        QJsonObject object = node.toObject();
        const QStringList keys = object.keys();
        const QString key = keys.at(int(rng.bounded(quint32(keys.size()))));
        // Once in sixteen times the key is dropped instead, which tests missing entries rather
        // than wrong ones.
        if (rng.bounded(16) == 0)
            object.remove(key);
        else
            object.insert(key, mutateTree(rng, object.value(key), depth + 1));
        return object;
    }
    if (node.isArray() && !node.toArray().isEmpty() && !stopHere) {
        QJsonArray array = node.toArray();
        const int at = int(rng.bounded(quint32(array.size())));
        array.replace(at, mutateTree(rng, array.at(at), depth + 1));
        return array;
    }
    // Reached at a scalar, an empty container or an early stop. Passing the depth on keeps a
    // replacement deep in the tree small.
    return randomJson(rng, depth);
}

// Covers what a caller can put in a QVariant: values no integer can hold, fractions, hex text of
// up to 598 digits, a word, a boolean and an invalid variant. A write may refuse any of them, so
// callers do not check the result here.
QVariant randomValue(QRandomGenerator &rng)
{
    switch (rng.bounded(9)) {
    case 0:
        return std::numeric_limits<double>::quiet_NaN();
    case 1:
        return rng.bounded(2) ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    case 2:
        return rng.bounded(2) ? 1e300 : -1e300;
    case 3:
        return QVariant::fromValue<quint32>(rng.generate());
    case 4:
        return double(qint32(rng.generate())) / 7.0;
    case 5:
        return QString::fromLatin1(randomBytes(rng, int(rng.bounded(300))).toHex());
    case 6:
        return QStringLiteral("on");
    case 7:
        return rng.bounded(2) == 0;
    default:
        return QVariant();
    }
}

// Drives every bloc of the model through the codec with random content.
void exercise(AppTalvekProtocol &model, QRandomGenerator &rng)
{
    const auto blocs = model.blocs();
    for (const BlocDescription &bloc : blocs) {
        const QStringList names = model.propertyNames(bloc.classCode, bloc.id, true);
        for (const QString &name : names)
            model.setItemValue(bloc.classCode, bloc.id, name, randomValue(rng));
        const QByteArray encoded = model.encodeBloc(bloc.classCode, bloc.id);
        if (!encoded.isEmpty()) {
            QVERIFY(encoded.size() <= 256);
            // The first byte counts the bytes after it, so a bloc of 256 bytes, the largest
            // allowed, has 255 there. An empty result is accepted and has nothing to check.
            QCOMPARE(int(uchar(encoded.at(0))), int(encoded.size() - 1));
            // The first three bytes, the length byte among them, are not item bytes. Class code
            // and id are passed separately, so only the rest is applied.
            model.applyBlocPayload(bloc.classCode, bloc.id, encoded.mid(3));
        }
        // Then 0 to 39 bytes unrelated to the layout, often too short or too long for the bloc.
        model.applyBlocPayload(bloc.classCode, bloc.id, randomBytes(rng, int(rng.bounded(40))));
        for (const QString &name : names)
            model.itemValue(bloc.classCode, bloc.id, name);
        model.className(bloc.classCode);
        model.blocName(bloc.classCode, bloc.id);
    }
}

// Every signal of a model, in order, as text.
void recordSignals(AppTalvekProtocol &model, QStringList *events)
{
    // The type name is part of the text so that an integer 1 and a double 1 count as different.
    const auto show = [](const QVariant &v) { return v.toString() + QLatin1Char('/') + QLatin1String(v.typeName()); };
    QObject::connect(&model, &AppTalvekProtocol::itemValueChanged, &model,
                     [=](uchar c, uchar i, const QString &name, const QVariant &v) {
                         *events << QStringLiteral("item %1 %2 %3 %4").arg(c).arg(i).arg(name, show(v));
                     });
    // The signal has two overloads, with and without a sub-item name, and qOverload picks the one
    // meant.
    QObject::connect(&model, qOverload<uchar, uchar, QString, QVariant>(&AppTalvekProtocol::dataChanged), &model,
                     [=](uchar c, uchar i, const QString &name, const QVariant &v) {
                         *events << QStringLiteral("data %1 %2 %3 %4").arg(c).arg(i).arg(name, show(v));
                     });
    QObject::connect(&model, qOverload<uchar, uchar, QString, QString, QVariant>(&AppTalvekProtocol::dataChanged),
                     &model, [=](uchar c, uchar i, const QString &item, const QString &sub, const QVariant &v) {
                         *events << QStringLiteral("part %1 %2 %3 %4 %5").arg(c).arg(i).arg(item, sub, show(v));
                     });
}

} // namespace

class tst_ProtocolFuzz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void frameLayer();
    void descriptionBytes();
    void descriptionTrees();
    void applyMatchesWritesByName();

private:
    // Every load reuses the same file, truncated first. Closing it before parsing flushes the
    // bytes, as the reader opens the path on its own. The result is false both when the file
    // cannot be opened and when the reader refuses it.
    bool loadBytes(AppTalvekProtocol &model, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("fuzz.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(bytes);
        file.close();
        return model.parseProtocolFile(path);
    }

    QTemporaryDir m_dir;
};

void tst_ProtocolFuzz::init()
{
    // Malformed input is logged line by line; thousands of lines say nothing here.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.warning=false"));
}

// The rules are global to the process. Qt Test calls this after each test function, failed ones
// included, so they do not leak out of a test.
void tst_ProtocolFuzz::cleanup()
{
    QLoggingCategory::setFilterRules(QString());
}

void tst_ProtocolFuzz::frameLayer()
{
    QRandomGenerator rng(0x5A1A);
    QBuffer sink;
    QVERIFY(sink.open(QIODevice::WriteOnly));
    // This instance only builds frames, which the test takes from the return value of sendMessage;
    // the buffer is there to absorb what it writes.
    ComTalvekProtocol framer(&sink);

    FramePipe link;
    ComTalvekProtocol receiver(&link);
    QByteArrayList received;
    // The list is read right after each feed without running an event loop, so the test relies on
    // messages being delivered within the call.
    connect(&receiver, &ComTalvekProtocol::messageReceived, this, [&](const QByteArray &m) { received << m; });

    for (int round = 0; round < 3000; ++round) {
        QByteArray stream;
        // Payloads have 0 to 254 bytes. A received message has one zero byte in front of its
        // payload, so 254 gives 255, the most allowed below.
        for (quint32 frames = 1 + rng.bounded(4); frames > 0; --frames)
            stream += framer.sendMessage(randomBytes(rng, int(rng.bounded(255))));
        stream = mutate(rng, stream);

        received.clear();
        qsizetype at = 0;
        while (at < stream.size()) {
            // Pieces of 1 to 32 bytes split frames at arbitrary places, so the receiver has to
            // keep its state between reads. The last piece is clipped by mid.
            const qsizetype chunk = 1 + qsizetype(rng.bounded(32));
            link.feed(stream.mid(at, chunk));
            at += chunk;
        }
        for (const QByteArray &message : std::as_const(received))
            QVERIFY(message.size() <= 255);

        // Whatever came before, a start byte and a whole frame are received.
        received.clear();
        const QByteArray payload = randomBytes(rng, int(rng.bounded(64)));
        // The receiver is the same object in all rounds and may have been left in the middle of a
        // frame. The extra start byte has to bring it back in step, and the whole frame must then
        // give exactly one message.
        link.feed(QByteArray(1, char(0xAA)) + framer.sendMessage(payload));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first(), QByteArray(1, '\0') + payload);
    }
}

void tst_ProtocolFuzz::descriptionBytes()
{
    QRandomGenerator rng(0xD35C);
    for (const QString &path : kDescriptions) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray original = file.readAll();
        int accepted = 0;
        for (int round = 0; round < 150; ++round) {
            // Mostly printable replacements, so that much of the damage still parses as JSON.
            QByteArray bytes = original;
            // Counting down to 0 inclusive gives one to three replacements.
            for (int e = int(rng.bounded(3)); e >= 0; --e) {
                const int at = int(rng.bounded(quint32(bytes.size())));
                // Half the replacements are printable, from 0x20 to 0x7E; the other half may be
                // any byte and can break the encoding too.
                bytes[at] = rng.bounded(2) ? char(0x20 + rng.bounded(0x5F)) : char(rng.bounded(256));
            }
            if (rng.bounded(8) == 0)
                bytes.truncate(int(rng.bounded(quint32(bytes.size()))));
            // A new model for each round, so that an accepted file is tested without remains of an
            // earlier one.
            AppTalvekProtocol model;
            if (loadBytes(model, bytes)) {
                ++accepted;
                exercise(model, rng);
            }
        }
        // Some damage leaves the JSON readable: the reader must have had content to chew on.
        QVERIFY(accepted > 0);
    }
}

void tst_ProtocolFuzz::descriptionTrees()
{
    QRandomGenerator rng(0x7EE5);
    for (const QString &path : kDescriptions) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject original = QJsonDocument::fromJson(file.readAll()).object();
        // An empty object would make every mutation a replacement of the root, and the test would
        // say little.
        QVERIFY(!original.isEmpty());
        // Loads add to each other: one model also takes every mutated tree in turn.
        AppTalvekProtocol merged;
        int accepted = 0;
        for (int round = 0; round < 200; ++round) {
            QJsonValue tree = original;
            // One to eight edits, each on the result of the one before, so a later edit may fall
            // inside a value that an earlier one inserted.
            for (int e = int(rng.bounded(8)); e >= 0; --e)
                tree = mutateTree(rng, tree);
            // A JSON document has an array or an object at its root. If the root was replaced by a
            // scalar, toObject gives an empty object and the round tests that.
            const QJsonDocument document = tree.isArray() ? QJsonDocument(tree.toArray())
                                                          : QJsonDocument(tree.toObject());
            const QByteArray bytes = document.toJson(QJsonDocument::Compact);
            AppTalvekProtocol model;
            if (loadBytes(model, bytes)) {
                ++accepted;
                exercise(model, rng);
            }
            // The result is ignored on purpose, because a refused load must also leave the merged
            // model usable. It is exercised every twentieth round, ten times in all.
            loadBytes(merged, bytes);
            if (round % 20 == 19)
                exercise(merged, rng);
        }
        // More than a quarter of the 200 trees must load, otherwise the codec would hardly have
        // been driven.
        QVERIFY(accepted > 50);
    }
}

// Applying a bloc writes its decoded values by item; on any description and
// any bytes that must give what writing each decoded value by its name gives:
// the same result, the same signals in the same order, the same values.
void tst_ProtocolFuzz::applyMatchesWritesByName()
{
    QRandomGenerator rng(0xA991);
    for (const QString &path : kDescriptions) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject original = QJsonDocument::fromJson(file.readAll()).object();
        for (int round = 0; round < 40; ++round) {
            QJsonValue tree = original;
            // Zero to three edits, so about one round in four uses the description unchanged.
            for (int e = int(rng.bounded(4)); e > 0; --e)
                tree = mutateTree(rng, tree);
            const QByteArray bytes = QJsonDocument(tree.toObject()).toJson(QJsonDocument::Compact);
            AppTalvekProtocol applied;
            AppTalvekProtocol written;
            // Both models load the same bytes; a description refused by either has nothing to
            // compare.
            if (!loadBytes(applied, bytes) || !loadBytes(written, bytes))
                continue;
            QStringList appliedEvents;
            QStringList writtenEvents;
            // Connected after loading, so the lists hold only the signals caused by the writes
            // below.
            recordSignals(applied, &appliedEvents);
            recordSignals(written, &writtenEvents);
            const auto blocs = applied.blocs();
            // The later passes write over values set by earlier ones, so a write that meets an
            // existing value is compared as well as the first one.
            for (int pass = 0; pass < 3; ++pass) {
                for (const BlocDescription &bloc : blocs) {
                    const QByteArray itemBytes = randomBytes(rng, int(rng.bounded(48)));
                    const bool appliedAny = applied.applyBlocPayload(bloc.classCode, bloc.id, itemBytes);
                    // The map iterates in the order of its keys, so the writes by name, and their
                    // signals, follow the sorted names. Applying the bloc has to produce that same
                    // order.
                    const QVariantMap decoded = written.decodeBloc(bloc.classCode, bloc.id, itemBytes);
                    bool writtenAny = false;
                    // The write stands on the left of the or, so it is carried out for every
                    // value. With writtenAny first, the first success would skip all later writes.
                    for (auto it = decoded.cbegin(); it != decoded.cend(); ++it)
                        writtenAny = written.setItemValue(bloc.classCode, bloc.id, it.key(), it.value()) || writtenAny;
                    QCOMPARE(appliedAny, writtenAny);
                }
            }
            QCOMPARE(appliedEvents, writtenEvents);
            for (const BlocDescription &bloc : blocs) {
                for (const QString &name : applied.propertyNames(bloc.classCode, bloc.id, true)) {
                    const QVariant a = applied.itemValue(bloc.classCode, bloc.id, name);
                    const QVariant w = written.itemValue(bloc.classCode, bloc.id, name);
                    // Type names are compared with the texts, as two variants of different types
                    // can print the same.
                    QCOMPARE(a.toString() + a.typeName(), w.toString() + w.typeName());
                }
            }
        }
    }
}

// The tests need no GUI, so this main creates only a core application. The class with Q_OBJECT is
// declared in a source file, which is why its moc output is included after it.
QTEST_GUILESS_MAIN(tst_ProtocolFuzz)
#include "tst_protocolfuzz.moc"
