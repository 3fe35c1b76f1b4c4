/*
 * Runs the welcome page: what it offers depends on whether UserAccess has a current user, and
 * updateUser() is the one place that switches between the two states. It is called at
 * construction, after a log-in and after a log-out, and rebuilds the device cards from
 * DeviceManager. Cards and configuration windows rest on plug-in code, so dropPluginObjects()
 * destroys them at once when the manager announces an unload. The application menu is built once
 * and keeps no plug-in object. Language changes go from the combo box through loadLanguage() to
 * the translator, and return as a LanguageChange event.
 */
#include "welcome.h"
#include "ui_welcome.h"

#include "languagelist.h"
#include "loginmenu.h"
#include "plugininterface.h"
#include "usermenu.h"
#include <accounts/useraccess.h>
#include <app/shellprompts.h>
#include <app/theme/thememanager.h>
#include <devicehost/devicemanager.h>

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const int menuMargin = 8;
const int menuSpacing = 6;
const int menuButtonSize = 48;
const int menuIconSize = 40;
const int menuColumns = 3;
const int menuMinimumCells = 9;
const QSize minimumPluginWindow(900, 560);

// The effect belongs to the widget and dies with it. A widget holds one graphics effect, so a
// second call replaces the first.
void addDropShadow(QWidget *widget)
{
    auto *shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 30));
    widget->setGraphicsEffect(shadow);
}

QString applicationMenuStyle(int radius)
{
    return QStringLiteral(R"(
QWidget#AppMenuPopup {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:1,
        stop:0 rgba(15, 26, 35, 230), stop:0.55 rgba(20, 31, 42, 225), stop:1 rgba(11, 17, 23, 235));
    border: 1px solid rgba(110, 200, 215, 80);
    border-radius: %1px;
}
QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; border: none; }
QToolButton {
    border: 1px solid #2A4151;
    border-radius: 10px;
    padding: 2px;
    background: rgba(26, 42, 54, 210);
}
QToolButton:hover { background: #223140; border: 1px solid #3B5A70; }
QToolButton:pressed { background: #1B2936; border: 1px solid #4A6A80; }
QToolButton[placeholder="true"] { border: 1px dashed #2C3F4D; background: rgba(22, 34, 44, 200); }
QToolButton[placeholder="true"]:hover { background: #1C2A36; }
QScrollBar:vertical { width: 8px; margin: 6px 2px 6px 0px; background: transparent; }
QScrollBar::handle:vertical { background: #2E4556; border-radius: 4px; }
QScrollBar::handle:vertical:hover { background: #3B5A70; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
)")
        .arg(radius);
}

QToolButton *menuButton(const QIcon &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setText(QString());
    button->setAutoRaise(false);
    button->setFixedSize(menuButtonSize, menuButtonSize);
    button->setIcon(icon);
    button->setIconSize(QSize(menuIconSize, menuIconSize));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void placeBelowRight(WidgetToolButton *button)
{
    button->setVerticalPosition(WidgetToolButton::Bas);
    button->setHorizontalPosition(WidgetToolButton::Droite);
    button->setOffsetX(-10);
    button->setOffsetY(10);
}

} // namespace

// startupDirection keeps the layout direction found before this page loads a translation;
// loadLanguage() returns to it when a file cannot be loaded.
Welcome::Welcome(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Welcome)
    , startupDirection(QGuiApplication::layoutDirection())
{
    // The page's gradients and glows are its own dark design, not theme
    // colours: the page keeps it whole in every theme, with all it opens.
    ThemeManager::keepOwnColors(this, QStringLiteral("dark"));
    ui->setupUi(this);

    addDropShadow(ui->widgetTopBar);
    ui->labelSystemDateEpoch->hide();

    // Comes before buildApplicationMenu(): for a user already logged in, this passes the pseudo to
    // DeviceManager before the menu asks the manager for its types.
    updateUser();

    m_loginMenu = new LoginMenu(this);
    ui->toolButtonLogin->setWidgetMenu(m_loginMenu);
    placeBelowRight(ui->toolButtonLogin);
    connect(m_loginMenu, &LoginMenu::loggedIn, this, &Welcome::updateUser);

    m_userMenu = new UserMenu(this);
    ui->toolButtonMenu->setWidgetMenu(m_userMenu);
    placeBelowRight(ui->toolButtonMenu);
    connect(m_userMenu, &UserMenu::logout, this, [this] {
        // The pop-up is closed first, as updateUser() then hides the button it hangs from.
        ui->toolButtonMenu->hideMenu();
        updateUser();
    });

    buildApplicationMenu();
    initLanguage();

    clock.setInterval(1000);
    clock.setSingleShot(false);
    connect(&clock, &QTimer::timeout, this, &Welcome::updateSystemDateTime);
    clock.start();
    // The timer first fires after a second; this fills the clock until then.
    updateSystemDateTime();
}

Welcome::~Welcome()
{
    // Done while ui still exists: removing a translator announces a language change, and
    // changeEvent() uses ui to answer it.
    QCoreApplication::removeTranslator(&translator);
    delete ui;
    ui = nullptr;
}

void Welcome::watchDeviceManager()
{
    // Called when the menu is built and at each log-in, so the same connection is asked for
    // repeatedly. UniqueConnection keeps it single; otherwise one unload would run
    // dropPluginObjects() several times. It needs a member function as the slot and would not work
    // with a lambda.
    connect(DeviceManager::instance(), &DeviceManager::pluginsAboutToUnload, this, &Welcome::dropPluginObjects,
            Qt::UniqueConnection);
}

void Welcome::dropPluginObjects()
{
    // Cards show the providers' models through the providers' delegates, and
    // the windows opened from the application menu are the providers' own:
    // all of it must be gone before the plug-in code is.
    clearCards();
    // clearCards() only schedules the deletion, which would come after the plug-ins are gone.
    // Until then the cards are still direct children, so they are found and deleted here; Qt drops
    // the pending deletion of an object that dies earlier.
    qDeleteAll(ui->widgetPluginInterface->findChildren<PluginInterface *>(Qt::FindDirectChildrenOnly));
    // Windows the operator has closed deleted themselves and left a null pointer, which delete
    // ignores.
    for (const QPointer<QWidget> &window : std::as_const(m_pluginWindows))
        delete window.data();
    m_pluginWindows.clear();
}

void Welcome::buildApplicationMenu()
{
    auto *popup = new QWidget(this);
    popup->setObjectName(QStringLiteral("AppMenuPopup"));
    popup->setAttribute(Qt::WA_StyledBackground);
    popup->setStyleSheet(applicationMenuStyle(14));

    auto *popupLayout = new QVBoxLayout(popup);
    popupLayout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(popup);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    popupLayout->addWidget(scroll);

    auto *gridWidget = new QWidget(scroll);
    auto *grid = new QGridLayout(gridWidget);
    grid->setContentsMargins(menuMargin, menuMargin, menuMargin, menuMargin);
    grid->setHorizontalSpacing(menuSpacing);
    grid->setVerticalSpacing(menuSpacing);
    scroll->setWidget(gridWidget);

    // Two margins, the two gaps between three columns, and the buttons: 16 + 12 + 144 = 172
    // pixels. The factor of the spacing is the number of columns less one and has to follow
    // menuColumns.
    popup->setMinimumWidth(2 * menuMargin + 2 * menuSpacing + menuColumns * menuButtonSize);
    popup->setMinimumHeight(220);

    DeviceManager *manager = DeviceManager::instance();
    watchDeviceManager();
    const QStringList types = manager->types();
    // Counts on through both loops and gives the place in the grid: cell 4 is row 1, column 1.
    // Four types leave cells 4 to 8 to placeholders; nine types or more leave none.
    int cell = 0;
    for (const QString &type : types) {
        QIcon icon = manager->icon(type);
        if (icon.isNull()) {
            icon = style()->standardIcon(QStyle::SP_ComputerIcon);
        } else {
            // The menu outlives the plug-ins (they are unloaded at every
            // log-out): keep pictures of our own, not the plug-in's icon.
            icon = QIcon(icon.pixmap(menuIconSize, menuIconSize));
        }
        QToolButton *button = menuButton(icon, gridWidget);
        grid->addWidget(button, cell / menuColumns, cell % menuColumns, Qt::AlignCenter);
        // The type is captured by copy, because the loop's reference is gone when the button is
        // clicked.
        connect(button, &QToolButton::clicked, this, [this, type] { openConfigurationWindow(type); });
        ++cell;
    }
    const QIcon placeholderIcon = style()->standardIcon(QStyle::SP_FileIcon);
    for (; cell < menuMinimumCells; ++cell) {
        QToolButton *placeholder = menuButton(placeholderIcon, gridWidget);
        // The style sheet selects on this property, and Qt reads it when the button is first
        // styled. Setting it later would need a repolish to show.
        placeholder->setProperty("placeholder", true);
        placeholder->setEnabled(false);
        grid->addWidget(placeholder, cell / menuColumns, cell % menuColumns, Qt::AlignCenter);
    }

    ui->toolButtonApplication->setWidgetMenu(popup);
    placeBelowRight(ui->toolButtonApplication);
}

// Brings the provider's configuration widget to the front in a main window. The provider may
// return a main window of its own, a widget that already sits in one, or a bare widget to be
// wrapped; the three branches settle which window is shown.
void Welcome::openConfigurationWindow(QString type)
{
    ui->toolButtonApplication->hideMenu();
    QWidget *widget = DeviceManager::instance()->configurationWindow(type, nullptr);
    if (!widget)
        return;

    QWidget *host = window();
    QMainWindow *shown = nullptr;
    if (auto *mainWindow = qobject_cast<QMainWindow *>(widget)) {
        // Makes the window belong to this page's window. setParent() hides it, so a window that
        // was open under another parent is sized again below, while one already visible here keeps
        // the operator's size.
        if (mainWindow->parentWidget() != host)
            mainWindow->setParent(host, Qt::Window);
        mainWindow->setAttribute(Qt::WA_DeleteOnClose);
        if (mainWindow->windowTitle().isEmpty())
            mainWindow->setWindowTitle(type);
        if (!mainWindow->isVisible())
            mainWindow->resize(mainWindow->sizeHint().expandedTo(minimumPluginWindow));
        shown = mainWindow;
    } else if (auto *owner = qobject_cast<QMainWindow *>(widget->window()); owner && owner != widget) {
        // The widget is already in a main window, for instance the one wrapped around it by an
        // earlier click. That window is shown again, not a second one made.
        shown = owner;
    } else {
        // The wrapper takes ownership of the widget through setCentralWidget(), so closing the
        // window deletes both.
        shown = new QMainWindow(host, Qt::Window);
        shown->setAttribute(Qt::WA_DeleteOnClose);
        shown->setWindowTitle(widget->windowTitle().isEmpty() ? type : widget->windowTitle());
        shown->setCentralWidget(widget);
        // The larger value counts in each direction: a hint of 400 x 700 opens at 900 x 700.
        shown->resize(widget->sizeHint().expandedTo(minimumPluginWindow));
    }
    // dropPluginObjects() deletes what is listed here, so a shown window must be in the list, and
    // once is enough.
    if (!m_pluginWindows.contains(shown))
        m_pluginWindows.append(shown);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void Welcome::updateUser()
{
    const User *user = UserAccess::instance()->currentUser();
    if (!user) {
        ui->toolButtonApplication->hide();
        ui->toolButtonMenu->hide();
        ui->toolButtonLogin->show();
        clearCards();
        return;
    }

    // Copies, so that the lines below do not depend on the user pointer staying valid while the
    // device manager is set up.
    const QString pseudo = user->pseudo;
    const QString image = user->image;
    // Must come before watchDeviceManager() and buildCards(), which take the manager through
    // instance() without a pseudo and rely on the user having been passed here.
    DeviceManager::instance(pseudo);
    watchDeviceManager();
    ui->toolButtonLogin->hide();
    ui->toolButtonApplication->show();
    ui->toolButtonMenu->show();
    ui->toolButtonMenu->setIcon(QIcon(QPixmap(image)));
    ui->toolButtonMenu->setIconSize(ui->toolButtonMenu->size());
    ui->toolButtonMenu->setToolButtonStyle(Qt::ToolButtonIconOnly);
    clearCards();
    buildCards();
}

// Expects clearCards() to have run just before: it creates the layout used here, and without it
// the new cards would join the old ones.
void Welcome::buildCards()
{
    DeviceManager *manager = DeviceManager::instance();
    QStringList types = manager->types();
    // Sorted, then turned round, so the types run in descending order from top to bottom: "B"
    // stands above "A".
    std::sort(types.begin(), types.end());
    std::reverse(types.begin(), types.end());

    auto *layout = qobject_cast<QVBoxLayout *>(ui->widgetPluginInterface->layout());
    for (const QString &type : std::as_const(types)) {
        auto *card = new PluginInterface(ui->widgetPluginInterface);
        card->setPluginName(type);
        card->setModel(manager->model(type));
        card->setDelegate(manager->delegate(type));
        addDropShadow(card);
        layout->addWidget(card);
    }
}

void Welcome::clearCards()
{
    // The first call finds no layout and makes it; later calls empty the same one.
    auto *layout = qobject_cast<QVBoxLayout *>(ui->widgetPluginInterface->layout());
    if (!layout) {
        layout = new QVBoxLayout(ui->widgetPluginInterface);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
    }
    // takeAt() hands the item over, and an item does not own its widget, so both are freed
    // separately. The card itself lives until control returns to the event loop, which is why
    // dropPluginObjects() cannot stop at this method.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

void Welcome::initLanguage()
{
    const QString saved = QSettings().value(LanguageList::settingsKey()).toString();
    ui->comboBoxLanguage->setIconSize(QSize(20, 14));
    // Each entry is a language's own name, flag first, the same in every
    // interface language; mirrored under Arabic or Yiddish, the styled box
    // drew the name under its drop-down arrow, cut to its last letters.
    ui->comboBoxLanguage->setLayoutDirection(Qt::LeftToRight);
    for (const LanguageList::Entry &entry : LanguageList::entries())
        ui->comboBoxLanguage->addItem(QIcon(entry.flag), entry.name, entry.code);
    // Restores the saved choice in the box. A code that matches no entry leaves the box on its
    // first one.
    for (const LanguageList::Entry &entry : LanguageList::entries()) {
        if (entry.code == saved) {
            ui->comboBoxLanguage->setCurrentText(entry.name);
            break;
        }
    }
    // Connected last: filling the box and restoring the choice change its text too, and would
    // otherwise load a translation and write the settings during construction.
    connect(ui->comboBoxLanguage, &QComboBox::currentTextChanged, this, &Welcome::on_languageChanged);
}

void Welcome::on_languageChanged(QString arg1)
{
    const QString chosen = ui->comboBoxLanguage->currentData().toString();
    // Two codes are kept apart: the resolved one is loaded, the entry's own one is saved. On a
    // French system, "System" loads "fr", while the settings keep the entry's code, so the choice
    // still follows the system if its language changes.
    const QString code = arg1 == QLatin1String("System") ? LanguageList::systemCode() : chosen;
    loadLanguage(code);
    QSettings settings;
    settings.setValue(LanguageList::settingsKey(), chosen);
    // The file is written whole or not at all: on a full or read-only disk
    // the choice applies now but the next start would quietly bring back
    // the former language.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return;
    const QString text = tr("The language could not be saved to %1: it applies until the program ends, and the next "
                            "start uses the former language. Free some disk space or make the file writable, then "
                            "choose the language again.")
                             .arg(settings.fileName());
    qWarning().noquote() << "[Welcome]" << text;
    ShellPrompts::Request request;
    request.icon = QMessageBox::Warning;
    request.parent = this;
    request.title = tr("Language");
    request.text = text;
    ShellPrompts::open(request);
}

void Welcome::loadLanguage(QString languageCode)
{
    // The one translator object is reused, so it is taken out before load() replaces its contents.
    // If the load fails, it stays out and the texts fall back to those in the source.
    QCoreApplication::removeTranslator(&translator);
    const QString path = LanguageList::translationPath(languageCode);
    qDebug().noquote() << QStringLiteral("Chemin de la ressource langue: ") + path;
    if (translator.load(path)) {
        QCoreApplication::installTranslator(&translator);
        // Read from the translator, so it can only be set once the load has succeeded; it applies
        // to the whole application, not just this page.
        QGuiApplication::setLayoutDirection(LanguageList::direction(translator));
    } else {
        qDebug() << "Erreur: Impossible de charger le fichier de langue";
        QGuiApplication::setLayoutDirection(startupDirection);
    }
}

void Welcome::updateSystemDateTime()
{
    // The destructor sets ui to null, so a late call finds nothing to write to.
    if (!ui)
        return;
    ui->labelSystemDate->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    ui->labelSystemDateEpoch->setText(QString::number(QDateTime::currentMSecsSinceEpoch()));
}

void Welcome::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Sets the form's texts again in the new language. Texts put in by code, such as the
        // user's names or the types on the cards, are not part of this.
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
