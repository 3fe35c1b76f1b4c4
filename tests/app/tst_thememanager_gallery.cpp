/*
 * Builds one main window filled with common Qt widgets, then puts that same window through each
 * theme and samples three pixels: the window background, a panel with its own style sheet, and a
 * push button. initTestCase creates and shows the window once, and gallery runs for the dark row
 * and then the light row. The second row therefore tests a switch on live widgets, not a fresh
 * start. Each row saves its pictures under the theme id, so the two rows don't overwrite each
 * other.
 */
#include <app/logconsole/debuglogwindow.h>
#include <app/theme/thememanager.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDockWidget>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <screenshotpath.h>

// Themed widgets on a real X server, in both looks: checks the colours that
// matter and leaves theme-gallery-<id>.png and theme-console-<id>.png in the
// build folder for a person to look at.
class tst_ThemeManagerGallery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void gallery_data();
    void gallery();

private:
    // Fills in the four pointers below as it goes. They are null until initTestCase has called it,
    // and gallery dereferences them without a check.
    QWidget *buildGallery();

    QMainWindow *window = nullptr;
    QLabel *logo = nullptr;
    QFrame *pluginPanel = nullptr;
    QPushButton *button = nullptr;
};

QWidget *tst_ThemeManagerGallery::buildGallery()
{
    window = new QMainWindow;
    window->setWindowTitle(QStringLiteral("Orvanta — galerie"));
    QMenu *menu = window->menuBar()->addMenu(QStringLiteral("Fichier"));
    menu->addAction(QStringLiteral("Ouvrir"));
    window->menuBar()->addMenu(QStringLiteral("Affichage"));
    window->menuBar()->addMenu(QStringLiteral("Aide"));
    QToolBar *toolBar = window->addToolBar(QStringLiteral("Outils"));
    toolBar->addAction(QStringLiteral("Enregistrer"));
    QAction *checked = toolBar->addAction(QStringLiteral("Suivre"));
    checked->setCheckable(true);
    checked->setChecked(true);
    window->statusBar()->showMessage(QStringLiteral("Connecté — 3 appareils"));

    auto *central = new QWidget;
    auto *grid = new QGridLayout(central);

    // Stays empty here, because gallery sets a pixmap for each theme. The fixed 96 by 96 matches
    // the size asked of renderIcon, so the layout is the same with or without the picture.
    logo = new QLabel;
    logo->setFixedSize(96, 96);
    grid->addWidget(logo, 0, 0);

    auto *buttons = new QGroupBox(QStringLiteral("Commandes"));
    auto *buttonsLayout = new QVBoxLayout(buttons);
    // Kept as a member because gallery samples its fill. The flat, disabled and checked buttons
    // after it are only there for the picture.
    button = new QPushButton(QStringLiteral("Connecter"));
    buttonsLayout->addWidget(button);
    auto *flat = new QPushButton(QStringLiteral("Annuler"));
    flat->setFlat(true);
    buttonsLayout->addWidget(flat);
    auto *disabled = new QPushButton(QStringLiteral("Indisponible"));
    disabled->setEnabled(false);
    buttonsLayout->addWidget(disabled);
    auto *tool = new QToolButton;
    tool->setText(QStringLiteral("Outil coché"));
    tool->setCheckable(true);
    tool->setChecked(true);
    buttonsLayout->addWidget(tool);
    grid->addWidget(buttons, 0, 1);

    auto *inputs = new QGroupBox(QStringLiteral("Saisie"));
    auto *form = new QFormLayout(inputs);
    auto *name = new QLineEdit;
    name->setPlaceholderText(QStringLiteral("Nom de la charge utile"));
    form->addRow(QStringLiteral("Nom"), name);
    auto *password = new QLineEdit(QStringLiteral("secret"));
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Mot de passe"), password);
    auto *spin = new QSpinBox;
    spin->setValue(42);
    form->addRow(QStringLiteral("Altitude"), spin);
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("Jour"), QStringLiteral("Nuit")});
    form->addRow(QStringLiteral("Caméra"), combo);
    // A fixed date, unlike today's, keeps the pictures comparable from one run to the next.
    form->addRow(QStringLiteral("Date"), new QDateEdit(QDate(2024, 5, 17)));
    auto *off = new QLineEdit(QStringLiteral("désactivé"));
    off->setEnabled(false);
    form->addRow(QStringLiteral("Inactif"), off);
    grid->addWidget(inputs, 0, 2);

    auto *choices = new QGroupBox(QStringLiteral("Choix"));
    auto *choicesLayout = new QVBoxLayout(choices);
    auto *box = new QCheckBox(QStringLiteral("Enregistrer la vidéo"));
    box->setChecked(true);
    choicesLayout->addWidget(box);
    choicesLayout->addWidget(new QCheckBox(QStringLiteral("Afficher la grille")));
    auto *radio = new QRadioButton(QStringLiteral("Mode suivi"));
    radio->setChecked(true);
    choicesLayout->addWidget(radio);
    // Radio buttons with the same parent exclude each other, so this one stays off while the one
    // above is checked and the picture shows both states.
    choicesLayout->addWidget(new QRadioButton(QStringLiteral("Mode libre")));
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setValue(35);
    choicesLayout->addWidget(slider);
    auto *progress = new QProgressBar;
    progress->setValue(60);
    choicesLayout->addWidget(progress);
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    choicesLayout->addWidget(line);
    // Row 1, column 0, one row high and two columns wide: it sits under the logo and the buttons,
    // and leaves column 2 to the tabs.
    grid->addWidget(choices, 1, 0, 1, 2);

    auto *tabs = new QTabWidget;
    auto *tree = new QTreeWidget;
    tree->setHeaderLabels({QStringLiteral("Appareil"), QStringLiteral("État")});
    tree->setAlternatingRowColors(true);
    // Passing the tree as parent appends the item at top level and gives the tree ownership. The
    // loop makes Nacelle 1 to Nacelle 5.
    for (int i = 0; i < 5; ++i)
        new QTreeWidgetItem(tree, {QStringLiteral("Nacelle %1").arg(i + 1), QStringLiteral("connectée")});
    // Index 1 is the second row, Nacelle 2. Making it current shows the selection colours next to
    // the alternating rows.
    tree->setCurrentItem(tree->topLevelItem(1));
    tabs->addTab(tree, QStringLiteral("Appareils"));
    tabs->addTab(new QWidget, QStringLiteral("Réglages"));
    grid->addWidget(tabs, 1, 2);

    // A plug-in's panel, styled with dark literals of its own.
    pluginPanel = new QFrame;
    // Must match the id in the style sheet below. QLabel derives from QFrame, so a plain QFrame
    // selector would also draw the border around the label inside.
    pluginPanel->setObjectName(QStringLiteral("pluginPanel"));
    pluginPanel->setMinimumHeight(60);
    // The dark row expects this #1E1E1E unchanged, while the light row expects #dddddd at the same
    // spot. The test thus requires the light theme to replace colours that a widget sets in its
    // own style sheet.
    pluginPanel->setStyleSheet(
        QStringLiteral("QFrame#pluginPanel { background: #1E1E1E; border: 1px solid #444444; "
                       "border-radius: 8px; } QLabel { color: #E8E8E8; background: "
                       "transparent; }"));
    auto *pluginLayout = new QVBoxLayout(pluginPanel);
    pluginLayout->addWidget(new QLabel(QStringLiteral("Panneau d'un plug-in (couleurs du thème sombre)")));
    grid->addWidget(pluginPanel, 2, 0, 1, 3);

    // The window takes ownership of the central widget, and with it of everything placed in the
    // grid.
    window->setCentralWidget(central);
    auto *dock = new QDockWidget(QStringLiteral("Journal"));
    dock->setWidget(new QLabel(QStringLiteral("Dock")));
    window->addDockWidget(Qt::RightDockWidgetArea, dock);
    window->resize(1100, 640);
    return window;
}

void tst_ThemeManagerGallery::initTestCase()
{
    // Comes before buildGallery so that it is in place before the first gallery widget is created
    // or shown.
    ThemeManager::instance()->installAppEventFilter();
    buildGallery();
    window->show();
    // A failure here makes Qt Test skip the gallery rows, so they don't run against a window that
    // never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void tst_ThemeManagerGallery::gallery_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("panel");
    QTest::addColumn<QColor>("accent");
    QTest::newRow("dark") << "dark" << QColor("#0b140b") << QColor("#1e1e1e") << QColor("#667cb9");
    QTest::newRow("light") << "light" << QColor("#f3f5f7") << QColor("#dddddd") << QColor("#3f6ea5");
}

void tst_ThemeManagerGallery::gallery()
{
    QFETCH(QString, id);
    QFETCH(QColor, background);
    QFETCH(QColor, panel);
    QFETCH(QColor, accent);

    ThemeManager *manager = ThemeManager::instance();
    QVERIFY(manager->applyTheme(id));
    // Rendered after applyTheme in each row, so the light row replaces the pixmap left by the dark
    // one.
    logo->setPixmap(
        manager->renderIcon(QStringLiteral(":/img/Ressources/logo/LOGO Orvanta icon soft.svg"), QSize(96, 96)));
    // Lay out again with the new sizes before taking the picture.
    QCoreApplication::sendPostedEvents();

    const QImage shot = window->grab().toImage();
    // Saved before the colour checks, because a failing QCOMPARE leaves the function and the
    // picture is most useful then.
    QVERIFY(shot.save(screenshotPath(QStringLiteral("theme-gallery-%1.png").arg(id))));

    // Two pixels in from the corner is layout margin, where no child widget covers the background.
    QCOMPARE(window->centralWidget()->grab().toImage().pixelColor(2, 2), background);
    // Half the width keeps clear of the 8 px rounded corners, and y = 4 lies below the 1 px border
    // and above the label text.
    QCOMPARE(pluginPanel->grab().toImage().pixelColor(pluginPanel->width() / 2, 4), panel);
    const QImage buttonImage = button->grab().toImage();
    // Six pixels in at mid-height is past the border and the rounded corners, and still left of
    // the centred text.
    QCOMPARE(buttonImage.pixelColor(6, buttonImage.height() / 2), accent);

    DebugLogWindow *console = DebugLogWindow::ensureWindow();
    console->appendLog(QtDebugMsg, QStringLiteral("orvanta.video"), QString(), 0, QStringLiteral("Décodeur prêt"));
    console->appendLog(QtInfoMsg, QString(), QStringLiteral("video/decoder.cpp"), 120, QStringLiteral("1920x1080"));
    console->appendLog(QtWarningMsg, QStringLiteral("orvanta.link"), QString(), 0, QStringLiteral("Réponse lente"));
    console->appendLog(QtCriticalMsg, QStringLiteral("orvanta.link"), QString(), 0, QStringLiteral("Lien perdu"));
    console->show();
    QVERIFY(QTest::qWaitForWindowExposed(console));
    QVERIFY(console->grab().toImage().save(screenshotPath(QStringLiteral("theme-console-%1.png").arg(id))));
    // Hidden again so that the next row goes through show and the wait for exposure once more.
    console->hide();
}

// The moc include that follows is needed because a class with Q_OBJECT is defined in this .cpp and
// not in a header.
QTEST_MAIN(tst_ThemeManagerGallery)
#include "tst_thememanager_gallery.moc"
