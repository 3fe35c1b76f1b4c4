/*
 * Checks a one-slot handover of shared pointers, first on one thread and then between two. A put
 * replaces a value not yet taken and lets go of it; a take hands the value over and leaves the
 * slot empty.
 */
#include <video/decoding/mailbox.h>

#include <QTest>

#include <thread>

class tst_Mailbox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newestWinsAndTakeEmpties();
    void replacedValueIsReleased();
    void producerAndConsumerThreads();
};

void tst_Mailbox::newestWinsAndTakeEmpties()
{
    Mailbox<int> box;
    QVERIFY(!box.take());
    box.put(std::make_shared<int>(1));
    box.put(std::make_shared<int>(2));
    const auto taken = box.take();
    QVERIFY(taken);
    QCOMPARE(*taken, 2);
    QVERIFY(!box.take());
}

void tst_Mailbox::replacedValueIsReleased()
{
    Mailbox<int> box;
    auto first = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = first;
    // Moved in, so the box is the sole owner and the weak pointer tells when it lets go.
    box.put(std::move(first));
    QVERIFY(!watch.expired());
    box.put(std::make_shared<int>(2));
    QVERIFY(watch.expired());
}

void tst_Mailbox::producerAndConsumerThreads()
{
    // The consumer sees a rising subsequence of what was put, never a value
    // twice, and always the last one.
    constexpr int count = 200000;
    Mailbox<int> box;
    std::atomic<bool> done {false};
    std::thread producer([&] {
        for (int i = 1; i <= count; ++i)
            box.put(std::make_shared<int>(i));
        done = true;
    });
    int last = 0;
    bool rising = true;
    for (;;) {
        // Read before take(): if it is true, the last put is already done and an empty box is
        // final. Read afterwards, a put in between could be missed.
        const bool finished = done;
        if (const auto value = box.take()) {
            rising = rising && *value > last;
            last = *value;
        } else if (finished) {
            break;
        }
    }
    producer.join();
    QVERIFY(rising);
    QCOMPARE(last, count);
}

QTEST_GUILESS_MAIN(tst_Mailbox)
#include "tst_mailbox.moc"
