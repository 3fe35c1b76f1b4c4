// The state lookup that action-profile scripts call as state("object.property").

#include <automation/evalhelper.h>

#include <QLabel>
#include <QTest>

// Checks how a text such as "label1.text" is resolved to a property value. Qt Test runs state()
// once for each row that state_data() adds. Each run builds a fresh tree, a root with named
// descendants and two parentless labels beside it, asks an EvalHelper made on that root, and
// compares the answer with the row's expected variant.
class tst_EvalHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void state_data();
    void state();
};

void tst_EvalHelper::state_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("descendant of the root") << "label1.text" << QVariant("inside");
    QTest::newRow("deep descendant") << "deep.value" << QVariant(7);
    QTest::newRow("root descendant before other widgets") << "twin.text" << QVariant("under root");
    QTest::newRow("top-level widget") << "floating.text" << QVariant("outside");
    // The split is at the first dot: object a, property b.c, which state() sets as a dynamic
    // property under that very name.
    QTest::newRow("dots after the first belong to the property") << "a.b.c" << QVariant("dotted");
    // From this row on the lookup has to fail, which shows as an invalid QVariant rather than an
    // empty string.
    QTest::newRow("dot first") << ".text" << QVariant();
    QTest::newRow("no dot") << "label1" << QVariant();
    QTest::newRow("unknown object") << "ghost.text" << QVariant();
    QTest::newRow("unknown property") << "label1.nothing" << QVariant();
    QTest::newRow("object names are case-sensitive") << "Label1.text" << QVariant();
}

void tst_EvalHelper::state()
{
    QFETCH(QString, spec);
    QFETCH(QVariant, expected);

    QWidget root;
    auto *label = new QLabel(QStringLiteral("inside"), &root);
    label->setObjectName(QStringLiteral("label1"));
    // Plain objects under the root count as well as widgets.
    auto *branch = new QObject(&root);
    auto *deep = new QObject(branch);
    deep->setObjectName(QStringLiteral("deep"));
    deep->setProperty("value", 7);
    auto *a = new QObject(&root);
    a->setObjectName(QStringLiteral("a"));
    a->setProperty("b.c", QStringLiteral("dotted"));
    auto *twin = new QObject(&root);
    twin->setObjectName(QStringLiteral("twin"));
    twin->setProperty("text", QStringLiteral("under root"));

    QLabel floating(QStringLiteral("outside"));
    floating.setObjectName(QStringLiteral("floating"));
    // Shares its object name with a child of the root, so the text returned tells which of the two
    // was found.
    QLabel otherTwin(QStringLiteral("elsewhere"));
    otherTwin.setObjectName(QStringLiteral("twin"));

    auto *helper = new EvalHelper(&root);
    QCOMPARE(helper->parent(), static_cast<QObject *>(&root));
    QCOMPARE(helper->state(spec), expected);
}

QTEST_MAIN(tst_EvalHelper)
#include "tst_evalhelper.moc"
