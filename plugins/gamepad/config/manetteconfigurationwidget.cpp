/*
 * Builds the configuration tabs and passes action data between them. Host references enter through
 * setServices, are completed from the system profile's JSON file and go to the designer; the
 * designer's actions then go to the linker, both at that moment and whenever the designer
 * announces a change. The static helpers find, read and merge the system references and share one
 * cache between all windows, so an unchanged file is parsed once.
 */
#include <gamepad/config/manetteconfigurationwidget.h>

#include <gamepad/actions/actiondesignerwidget.h>
#include <gamepad/config/actionlinker.h>
#include <gamepad/overlay/overlaymapping.h>
#include <gamepad/profiles/gamepaddefinder.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

// Set on the top widget, so it also styles the three tab pages. The first two rules select by
// object name and must match the names given in buildForm, or the backdrop loses its gradient.
const QString WindowStyle = QStringLiteral(
    "#ManetteConfigurationWidget { background: transparent; }"
    "QFrame#frlBackdrop { background: qradialgradient(cx:0.5, cy:0.0, radius:1.2, fx:0.5, fy:0.0,"
    " stop:0 rgba(110, 200, 215, 55), stop:0.28 rgba(18, 30, 40, 220), stop:1 rgba(9, 14, 18, 255));"
    " border: none; border-radius: 0px; }"
    "QListView, QListWidget { background: rgba(26, 42, 54, 200); border: 1px solid #2A4456; border-radius: 14px;"
    " padding: 6px; color: #E8F0F5; }"
    "QListView::item, QListWidget::item { padding: 8px 10px; border-radius: 8px; }"
    "QListView::item:hover, QListWidget::item:hover { background: #243544; }"
    "QListView::item:selected, QListWidget::item:selected { background: #2F4F63; color: #E8F0F5; }"
    "QComboBox { background: rgba(26, 42, 54, 200); color: #E8F0F5; border: 1px solid #2A4456;"
    " border-radius: 10px; padding: 4px 24px 4px 8px; }"
    "QComboBox::drop-down { border: none; }"
    "QComboBox QAbstractItemView { background: #1A2A36; color: #E8F0F5; border: 1px solid #2A4456;"
    " selection-background-color: #2F4F63; }"
    "QTabWidget::pane { border: 1px solid rgba(110, 200, 215, 70); border-radius: 16px; background: transparent;"
    " margin-top: 6px; }"
    "QTabWidget { background: transparent; }"
    "QTabWidget::tab-bar { left: 12px; }"
    "QTabBar::tab { background: rgba(26, 42, 54, 200); color: #8FA7B6; border: 1px solid #2A4456;"
    " border-bottom: none; border-top-left-radius: 12px; border-top-right-radius: 12px; padding: 8px 16px;"
    " margin-right: 6px; }"
    "QTabBar::tab:hover { background: #243544; color: #E8F0F5; }"
    "QTabBar::tab:selected { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgba(15, 26, 35, 210),"
    " stop:0.5 rgba(20, 31, 42, 205), stop:1 rgba(11, 17, 23, 215)); color: #E8F0F5;"
    " border-color: rgba(110, 200, 215, 80); }"
    "QPushButton { background: #243544; color: #E8F0F5; border: 1px solid #2A4456; border-radius: 8px;"
    " padding: 4px 10px; }"
    "QPushButton:hover { background: #2F4F63; }"
    "QPushButton:pressed { background: #1D2B36; }");

// Relative on purpose: locateSystemConfig puts it straight under the data folder, but under
// "configuration/" beside the program.
const QString SystemConfigName = QStringLiteral("system/systemConfig.json");

// One cache for the whole plug-in, on the GUI thread only.
struct SystemReferences
{
    // Empty until a first read has succeeded, which is how loadSystemServices recognises an
    // unfilled cache.
    QString path;
    QDateTime modified;
    QJsonArray refs;
};

// Returns a reference, so an assignment through it replaces the entry that every later caller
// sees.
SystemReferences &systemCache()
{
    static SystemReferences cache;
    return cache;
}

} // namespace

// The order matters: buildForm creates the three children that the next two statements use. The
// signal is connected last, so nothing the designer announces while it is being built reaches
// onActionsChanged.
ManetteConfigurationWidget::ManetteConfigurationWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    m_linker->setGamepadDefinder(m_library);
    connect(m_designer, &ActionDesignerWidget::actionsChanged, this, &ManetteConfigurationWidget::onActionsChanged);
}

ManetteConfigurationWidget::~ManetteConfigurationWidget() = default;

// Each page ends up owned by the tab widget: addTab takes over the pages that are created without
// a parent, so none of them is deleted by hand.
void ManetteConfigurationWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ManetteConfigurationWidget"));
    resize(1023, 772);
    setWindowTitle(tr("Gamepad"));
    setStyleSheet(WindowStyle);

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // No margin here, so that the backdrop fills the window to its edges; the inner grid's margins
    // keep the tabs away from the border.
    grid->setContentsMargins(0, 0, 0, 0);
    auto *backdrop = new QFrame(this);
    backdrop->setObjectName(QStringLiteral("frlBackdrop"));
    backdrop->setFrameShape(QFrame::NoFrame);
    grid->addWidget(backdrop, 0, 0);
    auto *content = new QGridLayout(backdrop);
    content->setObjectName(QStringLiteral("gridLayoutContent"));
    content->setSpacing(14);
    content->setContentsMargins(16, 16, 16, 16);

    m_tabs = new QTabWidget(backdrop);
    m_tabs->setObjectName(QStringLiteral("tabWidget_4"));
    content->addWidget(m_tabs, 0, 0);

    // The library names itself in its own form; in this window it is the
    // tab page "ManageGamepade".
    m_library = new GamepadDefinder();
    m_library->setObjectName(QStringLiteral("ManageGamepade"));
    m_tabs->addTab(m_library, tr("Configuration"));

    auto *mapping = new QWidget();
    mapping->setObjectName(QStringLiteral("tab_7"));
    auto *mappingGrid = new QGridLayout(mapping);
    mappingGrid->setObjectName(QStringLiteral("gridLayout_2"));
    m_linker = new ActionLinker(mapping);
    m_linker->setObjectName(QStringLiteral("actionLinkerWidget"));
    mappingGrid->addWidget(m_linker, 0, 0);
    m_tabs->addTab(mapping, tr("Mapping"));

    auto *actions = new QWidget();
    actions->setObjectName(QStringLiteral("tab_actions"));
    auto *actionsGrid = new QGridLayout(actions);
    actionsGrid->setObjectName(QStringLiteral("gridLayout_actions"));
    m_designer = new ActionDesignerWidget(actions);
    m_designer->setObjectName(QStringLiteral("actionDesignerWidget"));
    actionsGrid->addWidget(m_designer, 0, 0);
    m_tabs->addTab(actions, tr("Action designer"));

    m_tabs->setCurrentIndex(0);
}

// The linker gets its new catalogue before the stored bridges of the profiles are rewritten for
// the same actions. setServices makes the first two calls only and leaves the stored bridges as
// they are.
void ManetteConfigurationWidget::onActionsChanged(const QJsonArray &actions)
{
    m_linker->setExternalServices(actions);
    m_linker->setKeepExternalServices(true);
    m_linker->refreshProfileBridges(actions);
}

// A missing "ref", or one that is not an array, counts as an empty host list, so the system
// references can still fill the designer. The designer must be set first, because the linker is
// given the designer's actions and not the services themselves.
void ManetteConfigurationWidget::setServices(const QJsonObject &services)
{
    const QJsonArray host = services.value(QStringLiteral("ref")).toArray();
    const QJsonArray system = loadSystemServices();
    m_designer->setServices(system.isEmpty() ? host : mergeServices(host, system));
    m_linker->setExternalServices(m_designer->actions());
    m_linker->setKeepExternalServices(true);
}

// The order is kept and the host wins. With host keys A, B and system keys B, C, C the result is
// A, B, C.
QJsonArray ManetteConfigurationWidget::mergeServices(const QJsonArray &host, const QJsonArray &system)
{
    QJsonArray merged = host;
    QSet<QString> keys;
    for (const QJsonValue &entry : host) {
        // Host entries are only recorded here, not filtered: duplicates within the host list stay.
        const QString key = refDefinitionKey(entry);
        if (!key.isEmpty())
            keys.insert(key);
    }
    for (const QJsonValue &entry : system) {
        const QString key = refDefinitionKey(entry);
        // An entry without a key cannot be compared, so it is appended without a check.
        if (!key.isEmpty()) {
            if (keys.contains(key))
                continue;
            // Recording the key also drops a second system entry of the same name.
            keys.insert(key);
        }
        merged.append(entry);
    }
    return merged;
}

// The first existing candidate wins, so a file in the data folder hides one installed with the
// program.
QString ManetteConfigurationWidget::locateSystemConfig()
{
    QStringList candidates;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!data.isEmpty())
        candidates.append(data + QLatin1Char('/') + SystemConfigName);
    // Beside the program and in the folders above it (a build tree, an
    // installed tree), never in whatever folder it was started from.
    const QString program = QCoreApplication::applicationDirPath();
    const QString relative = QStringLiteral("configuration/") + SystemConfigName;
    // For a program in /opt/app/bin this tries /opt/app/bin/configuration, /opt/app/configuration,
    // /opt/configuration and /configuration, in that order.
    for (const QString &up : {QString(), QStringLiteral("../"), QStringLiteral("../../"), QStringLiteral("../../../")})
        candidates.append(program + QLatin1Char('/') + up + relative);
    for (const QString &candidate : std::as_const(candidates)) {
        // A folder of that name is passed over as well as a missing path.
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

// Finding the file is repeated on every call, so a file that appears in an earlier place is picked
// up; only reading and parsing are saved by the cache.
QJsonArray ManetteConfigurationWidget::loadSystemServices()
{
    const QString path = locateSystemConfig();
    if (path.isEmpty())
        return {};
    // Taken before the content is read: if the file is written in between, the stored time is the
    // older one and the next call reads again.
    const QDateTime modified = QFileInfo(path).lastModified();
    SystemReferences &cache = systemCache();
    // A file whose time cannot be read is never served from the cache, since two invalid times
    // could compare as equal.
    if (!cache.path.isEmpty() && cache.path == path && modified.isValid() && modified == cache.modified)
        return cache.refs;

    QFile file(path);
    QJsonParseError parsed;
    const QJsonDocument document = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &parsed)
                                                                  : QJsonDocument();
    // The open state is tested first because the parse error says nothing when no parsing took
    // place. A failure leaves the cache untouched, so the next call tries the file again.
    if (!file.isOpen() || parsed.error != QJsonParseError::NoError) {
        qWarning().noquote() << "[Gamepad] Failed to read systemConfig.json:" << path;
        return {};
    }
    // The three fields are replaced together. A readable document without references is cached
    // too, as an empty array.
    cache = {path, modified, refsFromDocument(document)};
    return cache.refs;
}

// Accepts a bare array, an object with "ref" or "refs", or an object with "services" holding
// "ref"; other shapes give an empty array.
QJsonArray ManetteConfigurationWidget::refsFromDocument(const QJsonDocument &document)
{
    if (document.isArray())
        return document.array();
    if (!document.isObject())
        return {};
    const QJsonObject object = document.object();
    for (const QString &member : {QStringLiteral("ref"), QStringLiteral("refs")}) {
        // A member that is not an array is skipped and the search goes on, but an empty "ref"
        // array is accepted and hides "refs".
        if (object.value(member).isArray())
            return object.value(member).toArray();
    }
    // Missing or mistyped levels turn into an empty object or an undefined value, so the chain
    // needs no checks until the end.
    const QJsonValue inner = object.value(QStringLiteral("services")).toObject().value(QStringLiteral("ref"));
    return inner.isArray() ? inner.toArray() : QJsonArray();
}
