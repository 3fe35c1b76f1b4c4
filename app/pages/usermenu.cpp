/*
 * Shows the current user's picture and names, ends the session on request, and builds the About
 * dialog in code. refreshUser() runs at construction and again at each userLoggedIn signal, so one
 * menu serves successive users. The About dialog is made afresh for each click; while its rows are
 * added, m_aboutGrid points to its grid, and it is null the rest of the time. Labels show rich
 * text, so plain values are escaped before they are put into markup.
 */
#include "usermenu.h"
#include "ui_usermenu.h"

#include <accounts/useraccess.h>
#include <app/shellprompts.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The # selectors match object names given in on_pushButtonAbout_clicked() and divider(). Renaming
// one side alone raises no error; the widget merely loses its look.
const char *const aboutStyle = R"(
QDialog { background: transparent; }
QWidget#Card {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #15171A, stop:1 #0F1114);
    border: 1px solid #242830;
    border-radius: 14px;
}
QLabel { color: #D6DCE3; font-size: 13px; }
QLabel#Title { color: #E9EEF5; font-size: 22px; font-weight: 700; }
QLabel#Subtitle { color: #9AA4B2; font-size: 12px; }
QFrame#Divider { background: #242830; min-height: 1px; max-height: 1px; border: none; }
QPushButton#CloseBtn {
    background: #1E232B; border: 1px solid #2B313B; border-radius: 8px;
    padding: 8px 16px; color: #E9EEF5; font-weight: 600;
}
QPushButton#CloseBtn:hover { background: #242A33; }
QPushButton#CloseBtn:pressed { background: #1A1F26; }
QWidget#Badge { background: #0D6EFD; border-radius: 6px; padding: 2px 8px; }
QWidget#Badge QLabel { color: white; background: transparent; font-weight: 600; font-size: 11px; }
)";

// Links inside rich-text labels take their colour from the document, not from
// the style sheet.
const QString linkStyle = QStringLiteral(
    "<style>a { color: #6EA8FE; text-decoration: none; } a:hover { text-decoration: underline; }</style>");

QString orFallback(const QString &value, const QString &fallback)
{
    return value.isEmpty() ? fallback : value;
}

// The text is read as HTML: a caller passing plain text must escape it first, or a "<" in it would
// be taken for the start of a tag.
QLabel *richLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Divider"));
    line->setFixedHeight(1);
    return line;
}

} // namespace

// Without a scheme: the About row adds it to the link and shows the bare name as the text.
QString UserMenu::productSite()
{
    return QStringLiteral("www.talvek.fr");
}

QString UserMenu::makerDomain()
{
    return QStringLiteral("talvek.fr");
}

UserMenu::UserMenu(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UserMenu)
{
    ui->setupUi(this);
    refreshUser();
    connect(ui->pushButtonLogOut, &QPushButton::clicked, this, [this] {
        // A false return brings up a warning but does not keep the user in: the signal goes out in
        // both cases, and after the call, so its receivers read the state that logout() left.
        if (!UserAccess::instance()->logout())
            ShellPrompts::warning(this, tr("Déconnexion"), UserAccess::unsavedSessionText());
        Q_EMIT logout();
    });
    // The menu can be built before anybody is logged in, when refreshUser() finds nothing to show;
    // this fills it at the log-in and renews it when another user follows.
    connect(UserAccess::instance(), &UserAccess::userLoggedIn, this, &UserMenu::refreshUser);
}

UserMenu::~UserMenu()
{
    delete ui;
}

void UserMenu::refreshUser()
{
    const User *user = UserAccess::instance()->currentUser();
    // The labels keep the former user's data here. Welcome hides the button of this menu while
    // nobody is logged in.
    if (!user)
        return;
    const QSize frame = ui->labelUserPicture->size();
    const QPixmap picture(user->image);
    // A picture that cannot be loaded clears the label, so the former user's face does not stay
    // beside the new names.
    ui->labelUserPicture->setPixmap(
        picture.isNull() ? QPixmap() : picture.scaled(frame, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    ui->labelUserPicture->setScaledContents(true);
    ui->labelUserPicture->setMargin(0);
    ui->labelUserPicture->setContentsMargins(0, 0, 0, 0);
    ui->labelFamilyName->setText(user->lastName);
    ui->labelFirstName->setText(user->firstName);
}

// Works only while on_pushButtonAbout_clicked() has a grid in hand; at other times it does
// nothing. The key is plain text and gets escaped here, whereas the value is markup and must
// arrive with its plain parts already escaped.
void UserMenu::addAboutRow(const QString &key, const QString &value, int row)
{
    if (!m_aboutGrid)
        return;
    // A layout finds its widget through the layouts above it, so the grid must already sit in the
    // card's column when rows are added.
    QWidget *parent = m_aboutGrid->parentWidget();
    m_aboutGrid->addWidget(richLabel(QStringLiteral("<b>%1</b>").arg(key.toHtmlEscaped()), parent), row, 0);
    QLabel *valueLabel = richLabel(linkStyle + value, parent);
    valueLabel->setOpenExternalLinks(true);
    m_aboutGrid->addWidget(valueLabel, row, 1);
}

void UserMenu::on_pushButtonAbout_clicked()
{
    const QString name = orFallback(QCoreApplication::applicationName(), QStringLiteral("Application"));
    const QString version = orFallback(QCoreApplication::applicationVersion(), QStringLiteral("n/a"));
    const QString owner = orFallback(QCoreApplication::organizationName(), QStringLiteral("Talvek Company"));
    const QString domain = orFallback(QCoreApplication::organizationDomain(), makerDomain());
    // The Qt library loaded now, as against the headers the program was built with below; the two
    // differ when another Qt library is installed beside the program.
    const QString runtime = QString::fromLatin1(qVersion());
    const QString compiled = QStringLiteral(QT_VERSION_STR);
    // On Linux productType() names the distribution, such as "ubuntu", so whatever is not Windows
    // is shown as Linux.
    const QString os = QSysInfo::productType().toLower() == QLatin1String("windows") ? QStringLiteral("Windows")
                                                                                     : QStringLiteral("Linux");

    auto *dialog = new QDialog(this);
    dialog->setModal(true);
    dialog->setWindowTitle(tr("À propos de %1").arg(name));
    // exec() deletes the dialog when it ends, so the pointer must not be used after that call.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Together with the transparent QDialog rule of the style sheet, this lets the card's rounded
    // corners show what lies behind the window.
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    dialog->setStyleSheet(QString::fromUtf8(aboutStyle));

    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(16, 16, 16, 16);
    auto *card = new QWidget(dialog);
    card->setObjectName(QStringLiteral("Card"));
    card->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(card);

    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(14);

    auto *header = new QHBoxLayout;
    QLabel *title = richLabel(name.toHtmlEscaped(), card);
    title->setObjectName(QStringLiteral("Title"));
    header->addWidget(title);
    header->addStretch();
    auto *badge = new QWidget(card);
    badge->setObjectName(QStringLiteral("Badge"));
    badge->setAttribute(Qt::WA_StyledBackground);
    auto *badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(6, 2, 6, 2);
    badgeRow->addWidget(richLabel(QStringLiteral("v %1").arg(version.toHtmlEscaped()), badge));
    badgeRow->addStretch();
    header->addWidget(badge);
    column->addLayout(header);

    QLabel *subtitle = richLabel(QStringLiteral("Owned by %1").arg(owner.toHtmlEscaped()), card);
    subtitle->setObjectName(QStringLiteral("Subtitle"));
    column->addWidget(subtitle);
    column->addWidget(divider(card));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(8);
    column->addLayout(grid);
    // Opens the grid to addAboutRow(). It is set back to null after the last row, since the grid
    // dies with the dialog and the member would otherwise dangle.
    m_aboutGrid = grid;
    const QString site = productSite().toHtmlEscaped();
    // One arg() call fills both places of %1, the link's target and its text.
    addAboutRow(QStringLiteral("Updates"), QStringLiteral("<a href='https://%1'>%1</a>").arg(site), 0);
    addAboutRow(QStringLiteral("Domain"), QStringLiteral("<a href='https://%1'>%1</a>").arg(domain.toHtmlEscaped()), 1);
    addAboutRow(QStringLiteral("OS"), QStringLiteral("<code>%1</code>").arg(os.toHtmlEscaped()), 2);
    addAboutRow(QStringLiteral("Qt (runtime)"), QStringLiteral("<code>%1</code>").arg(runtime.toHtmlEscaped()), 3);
    addAboutRow(QStringLiteral("Qt (compile)"), QStringLiteral("<code>%1</code>").arg(compiled.toHtmlEscaped()), 4);
    m_aboutGrid = nullptr;

    column->addWidget(divider(card));
    QLabel *notice = richLabel(QStringLiteral("© %1").arg(owner.toHtmlEscaped()), card);
    notice->setObjectName(QStringLiteral("Notice"));
    notice->setWordWrap(true);
    column->addWidget(notice);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *close = new QPushButton(tr("Close"), card);
    close->setObjectName(QStringLiteral("CloseBtn"));
    connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    bottom->addWidget(close);
    bottom->addStretch();
    column->addLayout(bottom);

    dialog->resize(560, 360);
    // windowHandle() is null while this widget has no native window of its own; the primary screen
    // then serves, and without any screen a fixed area.
    QScreen *screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1280, 720);
    // Half the dialog's size is taken off the centre to get its top left corner: with 560 x 360 in
    // the 1280 x 720 fallback, (639, 359) becomes (359, 179).
    dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    dialog->exec();
}
