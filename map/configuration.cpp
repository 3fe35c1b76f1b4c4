/*
 * Shows configuration pages in a stack between a previous and a next arrow, with a row of radio
 * buttons and the current page's icon and title below. m_pages ties each page to its radio, title
 * key and icon path. The radio is the switch: the arrows only check another page's radio, and its
 * toggled signal makes onRadioToggled change the stack and the title. addPage relies on the
 * layouts and labels made by buildForm.
 */
#include "configuration.h"

#include "config/mapconfig.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The dots and the title follow the theme's text colour: the page lies on the
// window's own background, light or dark.
const char *const radioStyle =
    "QRadioButton { color: palette(window-text); }"
    "QRadioButton::indicator {  width: 10px; height: 10px;  border-radius: 5px;"
    "  border: 1px solid palette(mid);  background: palette(base);}"
    "QRadioButton::indicator:checked {  background: palette(window-text);"
    "  border: 1px solid palette(window-text);}";
constexpr int iconSide = 30;

// The side completes the property names: "left" gives border-top-left-radius and
// border-bottom-left-radius, so only the button's outer corners are rounded.
QString arrowStyle(const char *outerSide)
{
    return QStringLiteral(
               "QPushButton { background: transparent; border: none; border-top-%1-radius: 10px;"
               " border-bottom-%1-radius: 10px; }"
               "QPushButton:hover { background: rgba(128, 128, 128, 51); }"
               "QPushButton:pressed, QPushButton:checked { background: rgba(128, 128, 128, 90); }")
        .arg(QLatin1String(outerSide));
}

// The name has to match the on_..._clicked slot, as the button is connected by it.
QPushButton *arrowButton(const char *name, const char *outerSide, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumWidth(20);
    button->setMaximumWidth(25);
    button->setFlat(true);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    button->setStyleSheet(arrowStyle(outerSide));
    return button;
}

QSpacerItem *expandingSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

Configuration::Configuration(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    // Looks the children up by object name, so it has to come after buildForm; the arrows are not
    // connected by hand.
    QMetaObject::connectSlotsByName(this);
    m_labelDescription->setStyleSheet(QStringLiteral("color: palette(window-text);"));
    // QT_TR_NOOP only marks the title for translation and leaves the text as it is. showPageInfo
    // translates it when it is shown, which lets it follow a language change.
    addPage(new MapConfig(this), QT_TR_NOOP("Map Configuration"), QString());
}

void Configuration::buildForm()
{
    setObjectName(QStringLiteral("Configuration"));
    resize(1092, 522);
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    m_pushButtonPrevious = arrowButton("pushButtonPrevious", "left", this);
    m_pushButtonNext = arrowButton("pushButtonNext", "right", this);
    m_stackedCentralWidget = new QStackedWidget(this);
    m_stackedCentralWidget->setObjectName(QStringLiteral("stackedCentralWidget"));

    auto *bar = new QHBoxLayout;
    bar->setObjectName(QStringLiteral("horizontalLayout_3"));
    auto *verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_radioButtonLayout = new QHBoxLayout;
    m_radioButtonLayout->setObjectName(QStringLiteral("RiadioButtonLayout"));
    m_radioButtonLayout->setSpacing(10);
    // The two spacers keep the radios centred; addPage inserts between them.
    m_radioButtonLayout->addSpacerItem(expandingSpacer());
    m_radioButtonLayout->addSpacerItem(expandingSpacer());
    auto *titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_labelIcon = new QLabel(this);
    m_labelIcon->setObjectName(QStringLiteral("labelIcon"));
    m_labelIcon->setFixedSize(iconSide, iconSide);
    m_labelDescription = new QLabel(this);
    m_labelDescription->setObjectName(QStringLiteral("labelDescription"));
    titleRow->addSpacerItem(expandingSpacer());
    titleRow->addWidget(m_labelIcon);
    titleRow->addWidget(m_labelDescription);
    titleRow->addSpacerItem(expandingSpacer());
    verticalLayout->addLayout(m_radioButtonLayout);
    verticalLayout->addLayout(titleRow);
    bar->addSpacerItem(expandingSpacer());
    bar->addLayout(verticalLayout);
    bar->addSpacerItem(expandingSpacer());

    // The arrows span both rows and so run the full height beside the stack and the bar.
    gridLayout->addWidget(m_pushButtonPrevious, 0, 0, 2, 1);
    gridLayout->addWidget(m_stackedCentralWidget, 0, 1, 1, 1);
    gridLayout->addLayout(bar, 1, 1, 1, 1);
    gridLayout->addWidget(m_pushButtonNext, 0, 2, 2, 1);
    retranslateUi();
}

void Configuration::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_pushButtonPrevious->setText(tr("<"));
    // Also removes the icon, since a QLabel holds either a text or a pixmap. Together with the
    // placeholder title below, this means showPageInfo has to run afterwards.
    m_labelIcon->setText(QString());
    m_labelDescription->setText(tr("Page_Name"));
    m_pushButtonNext->setText(tr(">"));
}

// Adds the page behind those already there; a null page is ignored. The stacked widget becomes the
// page's parent and so owns it.
void Configuration::addPage(QWidget *page, const char *titleKey, const QString &iconPath)
{
    if (!page)
        return;
    auto *radio = new QRadioButton(this);
    radio->setStyleSheet(QLatin1String(radioStyle));
    // The radio only indicates the page: clicks and focus pass it by, while setChecked from the
    // code still works.
    radio->setAttribute(Qt::WA_TransparentForMouseEvents);
    radio->setFocusPolicy(Qt::NoFocus);
    radio->setFixedWidth(18);
    if (!iconPath.isEmpty())
        radio->setIcon(QIcon(iconPath));
    // Index 0 is the left spacer. With two pages present their radios are at 1 and 2, so the new
    // one goes in at 3, just before the right spacer.
    m_radioButtonLayout->insertWidget(int(m_pages.size()) + 1, radio);

    // The entry has to exist before the radio is checked, because toggled is emitted inside
    // setChecked and onRadioToggled searches m_pages for the sender.
    m_pages.append({radio, page, QByteArray(titleKey), iconPath});
    m_stackedCentralWidget->addWidget(page);
    connect(radio, &QRadioButton::toggled, this, &Configuration::onRadioToggled);
    // Only the first page selects itself; later ones leave the current page alone.
    if (m_pages.size() == 1) {
        radio->setChecked(true);
        m_stackedCentralWidget->setCurrentWidget(page);
        showPageInfo(m_pages.constFirst());
    }
}

void Configuration::showPageInfo(const ConfigurationPage &page)
{
    m_labelDescription->setText(tr(page.titleKey.constData()));
    // Without an icon path the null pixmap clears the icon of the page shown before. Scaling keeps
    // the proportions, so a 60 by 30 image becomes 30 by 15.
    m_labelIcon->setPixmap(
        page.iconPath.isEmpty()
            ? QPixmap()
            : QPixmap(page.iconPath).scaled(iconSide, iconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void Configuration::onRadioToggled(bool checked)
{
    auto *radio = qobject_cast<QRadioButton *>(sender());
    // Radios with the same parent exclude each other, so one page change emits toggled twice; the
    // one being unchecked is ignored here. sender() is null when the slot is called directly,
    // which also ends here.
    if (!checked || !radio)
        return;
    for (const ConfigurationPage &page : std::as_const(m_pages)) {
        if (page.radio == radio) {
            m_stackedCentralWidget->setCurrentWidget(page.page);
            showPageInfo(page);
            return;
        }
    }
}

void Configuration::stepPage(int step)
{
    const int count = int(m_pages.size());
    if (count == 0)
        return;
    QWidget *current = m_stackedCentralWidget->currentWidget();
    for (int i = 0; i < count; ++i) {
        if (m_pages.at(i).page == current) {
            // Adding count keeps the sum from going negative, so both ends wrap: with 3 pages,
            // stepping back from 0 gives (3 + 0 - 1) % 3 = 2, and forward from 2 gives 0. With a
            // single page its radio is already checked and nothing happens.
            m_pages.at((count + i + step) % count).radio->setChecked(true);
            return;
        }
    }
}

void Configuration::on_pushButtonNext_clicked()
{
    stepPage(1);
}

void Configuration::on_pushButtonPrevious_clicked()
{
    stepPage(-1);
}

void Configuration::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This puts the placeholder title back and clears the icon, so the current page's info is
        // shown again right after, now in the new language.
        retranslateUi();
        const QWidget *current = m_stackedCentralWidget->currentWidget();
        for (const ConfigurationPage &page : std::as_const(m_pages)) {
            if (page.page == current)
                showPageInfo(page);
        }
    }
    QWidget::changeEvent(event);
}
