/*
 * Shows the parameter forms of one board as cards in a wrapping list and saves them on demand. A
 * new board address becomes a rosbridge URL, for which a hidden editor is made; the editor
 * receives the file paths and then the URL, and when it reports its factory ready the cards are
 * built from its forms. The widget's properties are the source of truth: they may be set before an
 * editor exists, and are copied to it when it is made and again after each change. Without an
 * editor, rebuilding and exporting do nothing.
 */
#include "configwidget.h"

#include "emptydelegate.h"

#include <device/ros/rosbridgeclient.h>
#include <device/ros/rosparameditorwidget.h>

#include <QDebug>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The selectors with # match object names set in the code: ConfigWidget, label and configForm.
// Renaming one of those objects takes its style away without an error.
const QString tabStyle = QStringLiteral(
    "QWidget#ConfigWidget { background: transparent; }"
    "QLabel { color: #E8F0F5; }"
    "QLabel#label { color: #6EC8D7; font-weight: 700; letter-spacing: 2px; font-size: 12px; }"
    "QListWidget { background: transparent; border: none; }"
    // A form takes the card's background, whatever the program's theme gives
    // a plain widget: its labels are drawn for the dark card.
    "QWidget#configForm { background: transparent; }"
    "QListWidget::item { color: #E8F0F5; padding: 8px 10px; border-radius: 10px; }"
    "QListWidget::item:hover, QListWidget::item:selected { color: #E8F0F5; background: #243544; }"
    "QGroupBox { color: #6EC8D7; border: 1px solid rgba(110, 200, 215, 80); border-radius: 18px;"
    " margin-top: 14px;"
    " background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgba(20, 32, 42, 230),"
    " stop:1 rgba(10, 16, 22, 230)); }"
    "QGroupBox::title { subcontrol-origin: margin; left: 16px; padding: 0 6px; }"
    "QLineEdit, QSpinBox, QDoubleSpinBox, QComboBox, QPlainTextEdit { color: #E8F0F5;"
    " background: rgba(26, 42, 54, 200); border: 1px solid #2A4456; border-radius: 6px; padding: 3px; }"
    "QLineEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus, QComboBox:focus, QPlainTextEdit:focus"
    " { border-color: #6EC8D7; }"
    "QPushButton { color: #0B0E12; font-weight: 700; border-radius: 8px;"
    " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #6EC8D7, stop:1 #3B6A83); }");

} // namespace

ConfigWidget::ConfigWidget(QWidget *parent)
    : QWidget(parent)
{
    buildUi();
}

ConfigWidget::~ConfigWidget() = default;

RosParamEditorWidget *ConfigWidget::editor() const
{
    return m_editor;
}

void ConfigWidget::buildUi()
{
    setObjectName(QStringLiteral("ConfigWidget"));
    setWindowTitle(tr("Form"));
    resize(800, 525);
    setStyleSheet(tabStyle);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(12, 16, 12, 12);
    auto *title = new QLabel(tr("Configuration Panel:"), this);
    title->setObjectName(QStringLiteral("label"));
    title->setMinimumHeight(30);
    QFont font(QStringLiteral("Segoe UI"), 10);
    font.setWeight(QFont::Bold);
    title->setFont(font);
    grid->addWidget(title, 0, 0, 1, 2);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidgetConfig"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setMovement(QListView::Static);
    m_list->setLayoutMode(QListView::SinglePass);
    m_list->setModelColumn(0);
    m_list->setUniformItemSizes(false);
    grid->addWidget(m_list, 1, 0, 1, 2);

    grid->addItem(new QSpacerItem(472, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0);
    m_export = new QPushButton(tr("Export"), this);
    m_export->setObjectName(QStringLiteral("pushButtonExport"));
    m_export->setMinimumSize(100, 40);
    grid->addWidget(m_export, 2, 1);

    // Icon mode with wrapping places the cards from left to right in rows, and Adjust lays them
    // out again when the list is resized.
    m_list->setViewMode(QListView::IconMode);
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setSpacing(12);
    // A view does not own its delegate, so the list is given as its parent to have it deleted
    // along with the list.
    m_list->setItemDelegate(new EmptyDelegate(m_list));
    // Connects on_pushButtonExport_clicked() to the button through its object name. It has to come
    // after the button is created and named, and renaming either the slot or the button breaks the
    // connection without a compile error.
    QMetaObject::connectSlotsByName(this);
}

// The equality test lets addresses be bound in both directions without an endless loop. The value
// is stored before the signal, since listeners read it back through the property, and the editor
// is dealt with last.
void ConfigWidget::setCurrentBoardIp(const QString &ip)
{
    if (ip == m_currentBoardIp)
        return;
    m_currentBoardIp = ip;
    Q_EMIT currentBoardIpChanged();
    applyCurrentBoardIp(ip);
}

// Setting the URL directly passes it to the present editor through rosUrlChanged; it does not make
// a new editor, which only applyCurrentBoardIp() does.
void ConfigWidget::setRosUrl(const QUrl &url)
{
    if (url == m_rosUrl)
        return;
    m_rosUrl = url;
    Q_EMIT rosUrlChanged();
}

// With no editor yet the path is just stored; handToEditor() copies it later. With one, the signal
// carries the new path over at once.
void ConfigWidget::setFilterConfigFile(const QString &path)
{
    if (path == m_filterConfigFile)
        return;
    m_filterConfigFile = path;
    Q_EMIT filterConfigFileChanged();
}

void ConfigWidget::setWidgetDescriptorFile(const QString &path)
{
    if (path == m_widgetDescriptorFile)
        return;
    m_widgetDescriptorFile = path;
    Q_EMIT widgetDescriptorFileChanged();
}

// The list is compared in order, so the same files in another order count as a change and rebuild
// the cards.
void ConfigWidget::setCentralWidgetDescriptors(const QStringList &paths)
{
    if (paths == m_centralWidgetDescriptors)
        return;
    m_centralWidgetDescriptors = paths;
    Q_EMIT centralWidgetDescriptorsChanged();
    applyCentralWidgetDescriptors(paths);
}

// Replaces the editor when the address leads to another URL. An empty or invalid address leaves
// the present editor and URL as they are.
void ConfigWidget::applyCurrentBoardIp(const QString &ip)
{
    if (ip.isEmpty())
        return;
    // The address comes from the device list or the network form: one that
    // is not an address gives no URL, rather than a URL that it shapes.
    const QUrl url = RosBridgeClient::urlForBoard(ip);
    if (!url.isValid())
        return;
    // Two spellings of an address that lead to the same URL keep the editor.
    if (m_editor && m_editor->rosUrl() == url)
        return;
    // The old editor goes before the URL changes: its connections vanish with it, so it is not
    // sent the new board's URL. m_editor is a QPointer and becomes null by itself until the next
    // line.
    delete m_editor;
    m_editor = new RosParamEditorWidget(this);
    m_editor->hide();
    // Set before the copies below, so that the new editor's first URL is already the new one and
    // not the previous board's.
    setRosUrl(url);
    // The files before the URL: the URL starts the discovery, which reads
    // them.
    handToEditor("filterConfigFile", &ConfigWidget::filterConfigFileChanged);
    handToEditor("widgetDescriptorFile", &ConfigWidget::widgetDescriptorFileChanged);
    handToEditor("rosUrl", &ConfigWidget::rosUrlChanged);
    connect(m_editor, &RosParamEditorWidget::factoryReady, this, [this] {
        qDebug() << "*********************** Factory Ready *************************";
        rebuildViews();
    });
}

template<typename Signal>
void ConfigWidget::handToEditor(const char *property, Signal changed)
{
    // The editor is also the context of the connection, which therefore ends when the editor is
    // deleted; this is what keeps the raw pointer in the lambda from being used afterwards. The
    // property must bear the same name in both classes, as it is looked up by string at run time.
    RosParamEditorWidget *editor = m_editor;
    const auto copy = [this, editor, property] { editor->setProperty(property, this->property(property)); };
    copy();
    connect(this, changed, editor, copy);
}

// The argument is not needed: the setter has stored the list already, and rebuildViews() reads the
// member.
void ConfigWidget::applyCentralWidgetDescriptors(const QStringList &)
{
    rebuildViews();
}

// Throws all cards away and makes them again in the order of the descriptor list. It runs when the
// list changes and when the editor's factory is ready, so whichever comes last fills the tab.
void ConfigWidget::rebuildViews()
{
    if (!m_editor)
        return;
    m_list->clear();
    const int viewportWidth = m_list->viewport()->width();
    // The width follows the viewport, less 8 pixels, within the two limits: a viewport of 350
    // gives 342, one of 200 gives 320 and one of 1000 gives 360.
    const int wanted = qBound(cardMinimumWidth, viewportWidth >= 1 ? viewportWidth - 8 : viewportWidth,
                              cardMaximumWidth);
    for (const QString &path : std::as_const(m_centralWidgetDescriptors)) {
        QWidget *form = m_editor->buildForm(path);
        // A view file for which the editor gives no form is left out, and the others still get
        // their cards.
        if (!form)
            continue;
        // The card's title is the file name without its last suffix, so "Parametres.json" is shown
        // as "Parametres".
        auto *box = new QGroupBox(QFileInfo(path).completeBaseName(), this);
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(18, 26, 18, 16);
        layout->setSpacing(12);
        form->setObjectName(QStringLiteral("configForm"));
        form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        layout->addWidget(form);
        box->setMinimumWidth(cardMinimumWidth);
        box->adjustSize();
        auto *item = new QListWidgetItem(m_list);
        // The list sizes the card from the item's hint, not from the widget. The hint is only ever
        // widened, so a form that needs more than the wanted width keeps it.
        QSize hint = box->sizeHint();
        if (hint.width() < wanted)
            hint.setWidth(wanted);
        item->setSizeHint(hint);
        m_list->setItemWidget(item, box);
    }
}

// Called through the name-based connection made in buildUi(). Before the first valid address there
// is no editor and a click does nothing.
void ConfigWidget::on_pushButtonExport_clicked()
{
    if (m_editor)
        m_editor->saveAll();
}
