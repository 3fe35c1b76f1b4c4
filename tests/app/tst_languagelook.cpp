#include "apptestsupport.h"

#include <accounts/useraccess.h>
#include <app/pages/plugininterface.h>
#include <app/pages/signupdialog.h>
#include <app/startup.h>
#include <app/theme/thememanager.h>
#include <app/window/mainwindow.h>
#include <control/controlconfig.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <laptopscreen.h>
#include <screenshotpath.h>

#include <memory>

// The shell in every language it carries, of every script, on a laptop's
// 1366 x 768 screen: the welcome page, its log-in menu, the control settings
// page and a dialog, each checked for texts drawn as empty boxes (a script no
// installed font has) and for texts cut by their widget, and left as pictures
// for a person to look at: language-<code>-<surface>.png.
namespace {

QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
            QTextDocument document;
            document.setHtml(label->text());
            return document.toPlainText();
        }
        return label->text();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        QString text = button->text();
        // "&&" draws one ampersand; a single one marks the shortcut.
        text.replace(QLatin1String("&&"), QLatin1String("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return text;
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    return QString();
}

// Glyph 0 is the font's "missing" box: what a character no installed font
// has is drawn with.
bool drawsABox(const QString &line, const QFont &font)
{
    QTextLayout layout(line, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0)
                return true;
        }
    }
    return false;
}

// The width a widget needs to show its whole text on one line, or 0 when it
// may wrap or elide by design.
int neededWidth(const QWidget *widget, const QString &text)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->wordWrap() || text.contains(QLatin1Char('\n')))
            return 0;
        return label->fontMetrics().horizontalAdvance(text) + 2 * std::max(label->margin(), 0);
    }
    if (const auto *button = qobject_cast<const QToolButton *>(widget)) {
        // An icon-only button shows its text only when it has no icon.
        if (button->toolButtonStyle() == Qt::ToolButtonIconOnly && !button->icon().isNull())
            return 0;
    }
    if (qobject_cast<const QAbstractButton *>(widget))
        return widget->sizeHint().width();
    return 0;
}

int room(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->contentsRect().width();
    return widget->width();
}

// Every text the operator sees under root, as "object: text" for each one
// drawn with boxes or cut.
QStringList textFaults(QWidget *root)
{
    QStringList faults;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisibleTo(root) || widget->width() <= 0)
            continue;
        const QString text = shownText(widget);
        if (text.trimmed().isEmpty())
            continue;
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (drawsABox(line, widget->font()))
                faults << QStringLiteral("boxes in %1: \"%2\"").arg(name, line);
        }
        const int needed = neededWidth(widget, text);
        if (needed > room(widget) + 1)
            faults
                << QStringLiteral("cut in %1 (%2 px for %3): \"%4\"").arg(name).arg(room(widget)).arg(needed).arg(text);
    }
    return faults;
}

User administrator()
{
    User user;
    user.pseudo = QStringLiteral("ana");
    user.firstName = QStringLiteral("Ana");
    user.lastName = QStringLiteral("Roy");
    user.level = User::AdministratorLevel;
    return user;
}

void save(QWidget *widget, const QString &code, const QString &surface)
{
    QVERIFY(widget->grab().save(screenshotPath(QStringLiteral("language-%1-%2.png").arg(code, surface))));
}

} // namespace

class tst_LanguageLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        useProgramIdentity();
        QCOMPARE(QGuiApplication::primaryScreen()->size(), laptopScreenSize);
        ThemeManager::instance()->installAppEventFilter();
        QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("light")));
    }

    void init()
    {
        endSession();
        QSettings().clear();
    }

    void cleanup() { endSession(); }

    void glyphsOfAMissingScriptAreFound()
    {
        // A private-use character: no font has it, so the check must see it.
        QVERIFY(drawsABox(QString(QChar(0xE000)), QFont()));
        QVERIFY(!drawsABox(QStringLiteral("Réglages"), QFont()));
    }

    void cutTextsAreFound()
    {
        QWidget window;
        auto *label = new QLabel(QStringLiteral("Compensation de dérive"), &window);
        auto *button = new QPushButton(QStringLiteral("Mise au point"), &window);
        auto *fits = new QLabel(QStringLiteral("Zoom"), &window);
        label->setGeometry(0, 0, 40, 20);
        button->setGeometry(0, 30, 30, 20);
        fits->setGeometry(0, 60, 200, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = textFaults(&window);
        QCOMPARE(faults.size(), 2);
        QVERIFY(faults.at(0).contains(QStringLiteral("Compensation")));
        QVERIFY(faults.at(1).contains(QStringLiteral("Mise au point")));
    }

    void surfaces_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("ar") << "ar" << Qt::RightToLeft;
        QTest::newRow("yi") << "yi" << Qt::RightToLeft;
        QTest::newRow("ja") << "ja" << Qt::LeftToRight;
        QTest::newRow("zh") << "zh" << Qt::LeftToRight;
        QTest::newRow("ko") << "ko" << Qt::LeftToRight;
        QTest::newRow("fr") << "fr" << Qt::LeftToRight;
        // The Latin and Cyrillic languages, whose words run longest.
        for (const char *code : {"en", "de", "es", "it", "pt", "nl", "da", "no", "et", "lt", "uk"})
            QTest::newRow(code) << QString::fromLatin1(code) << Qt::LeftToRight;
    }

    void surfaces()
    {
        QFETCH(QString, code);
        QFETCH(Qt::LayoutDirection, direction);
        // As the program starts with that language saved.
        QTranslator translator;
        const auto restore = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&translator);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });
        QSettings().setValue(QStringLiteral("currentLanguage"), code);
        loadStartupLanguage(translator, *qApp);
        QCOMPARE(QGuiApplication::layoutDirection(), direction);

        UserAccess::instance()->login(administrator());
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!window.findChildren<PluginInterface *>().isEmpty());
        QCoreApplication::sendPostedEvents();
        save(&window, code, QStringLiteral("welcome"));
        QStringList faults = textFaults(&window);

        // The language list sits at the start of the top bar: on the right
        // when the language reads right to left.
        auto *languages = child<QComboBox>(&window, "comboBoxLanguage");
        const int middle = languages->mapTo(&window, languages->rect().center()).x();
        QCOMPARE(middle > window.width() / 2, direction == Qt::RightToLeft);
        // Each language's own name, in its own script, in the list.
        for (int i = 0; i < languages->count(); ++i) {
            if (drawsABox(languages->itemText(i), languages->font()))
                faults << QStringLiteral("boxes in comboBoxLanguage: \"%1\"").arg(languages->itemText(i));
        }

        // The control settings page over the control page's video.
        QWidget backdrop;
        backdrop.setObjectName(QStringLiteral("screen"));
        backdrop.setStyleSheet(QStringLiteral("QWidget#screen { background: #8a9aa8; }"));
        backdrop.resize(laptopScreenSize);
        auto *settings = new ControlConfig(&backdrop);
        settings->setGeometry(backdrop.rect());
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        for (const char *page : {"menuCamera", "menuNavigation", "menuSetting"}) {
            QTest::mouseClick(child<QToolButton>(settings, page), Qt::LeftButton);
            QCoreApplication::sendPostedEvents();
            save(&backdrop, code, QStringLiteral("control-") + QString::fromLatin1(page).mid(4).toLower());
            faults << textFaults(settings);
        }
        backdrop.hide();

        // The log-in menu of the top bar, once nobody is logged in.
        UserAccess::instance()->logout();
        auto *loginButton = child<QToolButton>(&window, "toolButtonLogin");
        bool looked = false;
        whenReady<QWidget>(
            [&]() -> QWidget * {
                auto *menu = child<QWidget>(&window, "LoginMenu");
                return menu->isVisible() ? menu : nullptr;
            },
            [&](QWidget *menu) {
                save(menu->window(), code, QStringLiteral("loginmenu"));
                faults << textFaults(menu);
                looked = true;
                loginButton->menu()->hide();
            });
        // The menu pops up and runs until the look above has closed it.
        QTest::mouseClick(loginButton, Qt::LeftButton);
        QTRY_VERIFY(looked);

        SignUpDialog dialog(SignUpDialog::SignUp, &window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        save(&dialog, code, QStringLiteral("signup"));
        faults << textFaults(&dialog);

        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  ")).prepend(QStringLiteral("\n  "))));
    }
};

int main(int argc, char **argv)
{
    // A screen of this test's own: the one run-test.sh gives is larger.
    LaptopScreen screen;
    if (!screen.start()) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    screen.useForThisProcess();
    QApplication app(argc, argv);
    tst_LanguageLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagelook.moc"
