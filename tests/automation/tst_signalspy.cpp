// The recorder behind signal rules: what it records, what it refuses, and a
// sender on another thread.

#include <automation/signalspy.h>
#include <logcapture.h>

#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QThread>

namespace {

// Emits a burst of numbered signals from whatever thread it runs in.
class Emitter : public QObject
{
    Q_OBJECT

public:
    // All three arguments derive from the index, so i = 3 gives 3, "n3" and 6, and a test can
    // rebuild what record i must hold.
    void burst(int count)
    {
        for (int i = 0; i < count; ++i)
            Q_EMIT numbered(i, QStringLiteral("n%1").arg(i), QVariant(i * 2));
    }

Q_SIGNALS:
    // The spies name this signal by a signature string, which has to be changed along with the
    // parameter types here.
    void numbered(int index, QString name, QVariant value);
};

} // namespace

// refusals() runs once per row of refusals_data(); the other tests stand alone, each with its own
// senders and spies.
class tst_SignalSpy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsEmissions();
    void refusals_data();
    void refusals();
    void callbackAfterEachRecord();
    void senderOnAnotherThread();
};

void tst_SignalSpy::recordsEmissions()
{
    QSlider slider;
    // The leading 2 is the code that the SIGNAL macro puts before a signature. The extra spaces
    // are there to be normalized away.
    SignalSpy spy(&slider, "2valueChanged( int )");
    QCOMPARE(spy.signature(), QByteArray("valueChanged(int)"));
    QCOMPARE(spy.argumentTypes(), QList<int>({QMetaType::Int}));
    QVERIFY(!spy.hasRecords());

    // A new slider stands at 0 and emits valueChanged only for a new value, so 3 and 9 make
    // exactly two records.
    slider.setValue(3);
    slider.setValue(9);
    QCOMPARE(spy.recordCount(), 2);
    QCOMPARE(spy.takeFirst(), QVariantList({3}));
    QCOMPARE(spy.takeFirst(), QVariantList({9}));
    QVERIFY(!spy.hasRecords());
    // An empty spy answers with an empty list, which the draining loop in senderOnAnotherThread()
    // relies on.
    QVERIFY(spy.takeFirst().isEmpty());

    // A QVariant argument is kept as it came.
    Emitter emitter;
    SignalSpy variants(&emitter, "2numbered(int,QString,QVariant)");
    emitter.burst(1);
    QCOMPARE(variants.takeFirst(), QVariantList({0, QStringLiteral("n0"), QVariant(0)}));
}

void tst_SignalSpy::refusals_data()
{
    QTest::addColumn<bool>("nullTarget");
    QTest::addColumn<QByteArray>("signal"); // "null" for a null pointer
    QTest::addColumn<QString>("warning");

    QTest::newRow("null object") << true << QByteArray("2clicked()") << "SignalSpy: Cannot spy on a null object";
    QTest::newRow("null signal") << false << QByteArray("null") << "SignalSpy: Null signal name is not valid";
    QTest::newRow("no macro code") << false << QByteArray("clicked()")
                                   << "SignalSpy: Not a valid signal, use the SIGNAL macro";
    QTest::newRow("slot code") << false << QByteArray("1click()")
                               << "SignalSpy: Not a valid signal, use the SIGNAL macro";
    // click() exists, but as a slot, so the code 2 is accepted and the refusal comes from looking
    // the name up among the signals.
    QTest::newRow("a slot is no signal") << false << QByteArray("2click()") << "SignalSpy: No such signal: 'click()'";
    QTest::newRow("unknown signal") << false << QByteArray("2exploded(int)")
                                    << "SignalSpy: No such signal: 'exploded(int)'";
}

void tst_SignalSpy::refusals()
{
    QFETCH(bool, nullTarget);
    QFETCH(QByteArray, signal);
    QFETCH(QString, warning);

    QPushButton button;
    // Has to exist before the spy, since the warning is logged while the spy is constructed.
    LogCapture log;
    SignalSpy spy(nullTarget ? nullptr : &button, signal == "null" ? nullptr : signal.constData());
    QVERIFY(spy.signature().isEmpty());
    QCOMPARE(log.count(warning), 1);
    button.click();
    QVERIFY(!spy.hasRecords());
}

void tst_SignalSpy::callbackAfterEachRecord()
{
    QPushButton button;
    QList<int> seen;
    // Declared ahead of the new so that the callback can capture it; it is read only on a click,
    // when it has been assigned.
    SignalSpy *spy = nullptr;
    spy = new SignalSpy(&button, "2clicked(bool)", [&] { seen.append(spy->recordCount()); });
    button.click();
    button.click();
    // The first call already sees one record, so the record is stored before the callback runs;
    // nothing is taken in between, hence 2 next.
    QCOMPARE(seen, QList<int>({1, 2}));
    delete spy;
    // A deleted spy is disconnected.
    button.click();
}

void tst_SignalSpy::senderOnAnotherThread()
{
    // The sender records on its own thread while this thread drains.
    Emitter emitter;
    SignalSpy spy(&emitter, "2numbered(int,QString,QVariant)");
    constexpr int count = 20000;
    QThread *thread = QThread::create([&emitter] { emitter.burst(count); });
    thread->start();

    QList<QVariantList> drained;
    // The thread is asked first: once it has finished, no record can follow and hasRecords() is
    // final. In the other order, the last records could arrive between the two checks and stay
    // behind.
    while (!thread->isFinished() || spy.hasRecords()) {
        const QVariantList record = spy.takeFirst();
        // Empty means that the sender has nothing ready yet, as a real record has three arguments.
        // The loop then simply tries again.
        if (!record.isEmpty())
            drained.append(record);
    }
    thread->wait();
    delete thread;

    QCOMPARE(drained.size(), count);
    // Position i must hold emission i, so records out of order are caught as well as wrong
    // contents.
    for (int i = 0; i < count; ++i) {
        const QVariantList expected {i, QStringLiteral("n%1").arg(i), QVariant(i * 2)};
        if (drained.at(i) != expected)
            QFAIL(qPrintable(QStringLiteral("record %1 is damaged").arg(i)));
    }
}

QTEST_MAIN(tst_SignalSpy)
#include "tst_signalspy.moc"
