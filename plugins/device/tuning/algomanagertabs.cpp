/*
 * Builds forms out of what the algorithm managers on the onboard computer answer. setBoardIp()
 * makes the hub, and rebuildTabs() then starts a chain of asynchronous calls for each node and
 * manager, where one reply leads to the next request: class names, then a schema per class, then
 * the configuration that fills the form. The steps meet in m_pages, which holds for each node its
 * tab positions and its forms under the classKey() of manager and class. Exporting a form and
 * applying a preset both register a configuration on the device and then read it back into the
 * form.
 */
#include "algomanagertabs.h"

#include "tuningconstants.h"
#include "tuningprompts.h"

#include <device/ros/rosbridgeclient.h>
#include <device/ros/rosservicecatalogue.h>
#include <device/ros/rosservicehub.h>
#include <device/schemaform/jsonschemaform.h>

#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBox>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// These are appended to a node and a manager name to make a service name: for /camera0 and
// AlgoManager, a schema is asked of /camera0/AlgoManager/get_config_schema.
const QString listPluginsSuffix = QStringLiteral("/list_available_plugins");
const QString schemaSuffix = QStringLiteral("/get_config_schema");
const QString configSuffix = QStringLiteral("/get_config");
const QString registerSuffix = QStringLiteral("/register_config");
const QString classArgument = QStringLiteral("algo_class");
const QString configArgument = QStringLiteral("config_json");

// Keeps the first of several equal names and leaves the order as it was: b, a, b becomes b, a.
QStringList withoutEmptiesAndRepeats(const QStringList &names)
{
    QStringList kept;
    for (const QString &name : names) {
        if (!name.isEmpty() && !kept.contains(name))
            kept.append(name);
    }
    return kept;
}

// A reply without this member counts as a failure, since an invalid QVariant converts to false.
bool ok(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("ok")).toBool();
}

QString errorOf(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("error")).toString();
}

QVariantMap valuesOf(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("values")).toMap();
}

// The member FIRST when present, else SECOND.
QVariant member(const QVariantMap &values, const QString &first, const QString &second)
{
    // Chosen by presence, not by content: a FIRST that is there but empty still hides SECOND.
    return values.contains(first) ? values.value(first) : values.value(second);
}

// A schema or a configuration: a map as it is, or a text holding a JSON
// object.
QJsonObject objectOf(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QVariantMap)
        return QJsonObject::fromVariantMap(value.toMap());
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.trimmed().isEmpty())
            return {};
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
            return document.object();
    }
    // Text that does not parse, or that holds an array instead of an object, ends up here too.
    // requestSchema() takes the empty object as a missing schema.
    return {};
}

QStringList classNamesOf(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList();
    if (value.metaType().id() != QMetaType::QVariantList)
        return {};
    QStringList names;
    // An element with no text form converts to an empty string, which the filter below drops.
    for (const QVariant &element : value.toList())
        names.append(element.toString());
    return withoutEmptiesAndRepeats(names);
}

// Names come from the onboard computer: never taken for markup where Qt
// would guess rich text (tool tips), nor for a shortcut mark in a menu.
QString plainToolTip(const QString &text)
{
    // Escaping alone would show the entities as they are written, so the escaped text is wrapped
    // in a paragraph tag that makes Qt read it as rich text and decode them. Text that Qt would
    // show as plain anyway is left alone.
    return Qt::mightBeRichText(text) ? QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped()) : text;
}

QString menuText(QString text)
{
    // R&D becomes R&&D, which a menu shows as R&D; a single mark would vanish and underline the D.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // A label guesses its format by default. Fixed to plain text, it shows markup in a node or
    // class name as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString compactJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// The manager names are worked out once, here: a later change of the setting or of the environment
// variable reaches only widgets made after it. The tool box stays empty until setBoardIp() is
// called.
AlgoManagerTabs::AlgoManagerTabs(QWidget *parent)
    : QWidget(parent)
    , m_managers(resolveManagers())
    , m_layout(new QVBoxLayout(this))
    , m_toolBox(new QToolBox(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);
    m_layout->addWidget(m_toolBox);
}

AlgoManagerTabs::~AlgoManagerTabs() = default;

// Three sources, each replacing the whole list of the one before: the built-in names, the
// environment variable, then the setting. They are not merged, so a setting that names one manager
// hides the built-in ones.
QStringList AlgoManagerTabs::resolveManagers()
{
    QStringList managers {QStringLiteral("AlgoManager"), QStringLiteral("StabManager"), QStringLiteral("RenderImage")};
    const QString variable = qEnvironmentVariable(TuningConstants::managersVariable).trimmed();
    if (!variable.isEmpty()) {
        QStringList named;
        // Blank parts are dropped and the others trimmed: "A, ,B" gives A and B. A variable with
        // nothing but commas and blanks names no manager and leaves the built-in list in place.
        for (const QString &part : variable.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!part.trimmed().isEmpty())
                named.append(part.trimmed());
        }
        if (!named.isEmpty())
            managers = named;
    }
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(TuningConstants::settingsGroup));
    const QStringList configured = settings.value(QString::fromLatin1(TuningConstants::managersKey)).toStringList();
    if (!configured.isEmpty())
        managers = configured;
    return withoutEmptiesAndRepeats(managers);
}

// Two managers may offer a class of the same name, so the key holds both: class X of AlgoManager
// is kept under AlgoManager||X. Tab positions and class pages must use the same key.
QString AlgoManagerTabs::classKey(const QString &manager, const QString &cls)
{
    return manager + QStringLiteral("||") + cls;
}

void AlgoManagerTabs::setBoardIp(const QString &ip)
{
    if (m_hub) {
        // Deletion waits for the event loop, so the old hub is cut off first; a ready it still
        // sent would otherwise build the pages again.
        m_hub->disconnect(this);
        m_hub->deleteLater();
        m_hub = nullptr;
    }
    auto *hub = new RosServiceHub(this);
    m_hub = hub;
    hub->setFilterFile(QString::fromLatin1(TuningConstants::serviceFilterFile));
    // The address comes from the device list: only an address or a host
    // name makes a server URL, so that it cannot choose another port, path
    // or scheme. Anything else gives the hub a server URL without a host,
    // which its client never tries to reach.
    const QUrl url = RosBridgeClient::urlForBoard(ip);
    hub->setRosUrl(url.isValid() ? url : QUrl(QStringLiteral("ws://:%1").arg(RosBridgeClient::boardPort)));
    connect(hub, &RosServiceHub::ready, this, &AlgoManagerTabs::rebuildTabs, Qt::UniqueConnection);
    // Does not wait for ready, so that the pages of the former computer go even when the new one
    // stays silent.
    QMetaObject::invokeMethod(this, &AlgoManagerTabs::rebuildTabs, Qt::QueuedConnection);
}

// Calls one service of a manager without blocking and hands its reply to HANDLER as a map. Without
// a hub, or when the reply is dropped, HANDLER does not run at all, so nothing that must happen
// may depend on it.
void AlgoManagerTabs::callManager(const QString &node, const QString &manager, const QString &suffix,
                                  const QVariantMap &args, const ReplyHandler &handler)
{
    if (!m_hub)
        return;
    // The watcher belongs to the hub: a reply that comes after the hub was
    // replaced is not handled. Nor is one that comes after the pages were
    // built again.
    auto *watcher = new QFutureWatcher<QVariant>(m_hub);
    // Captured by value and compared when the reply comes: a request made in build 3 is ignored
    // once m_build is 4.
    const quint64 build = m_build;
    connect(watcher, &QFutureWatcherBase::finished, watcher, [this, watcher, handler, build] {
        // Scheduled before the check below, so that a dropped reply frees its watcher too. It
        // cannot be deleted directly while its own signal is being handled.
        watcher->deleteLater();
        if (build != m_build)
            return;
        const QFuture<QVariant> future = watcher->future();
        // A cancelled future finishes without a result, and result() must not be called on it. The
        // handler gets a failure map instead, so it can treat this like an error from the service.
        handler(future.resultCount() > 0 ? future.result().toMap()
                                         : RosServiceCatalogue::failure(QStringLiteral("cancelled")));
    });
    // The future is set after the signal is connected, so that one which has already finished is
    // still reported.
    watcher->setFuture(m_hub->call(node + QLatin1Char('/') + manager + suffix, args, TuningConstants::callTimeoutMs));
}

void AlgoManagerTabs::rebuildTabs()
{
    // Comes before anything else, so that requests still under way are outdated even when there is
    // no hub and the method returns early.
    ++m_build;
    m_pages.clear();
    // Item 0 is taken each time because the others move down by one. removeItem() does not delete
    // the widget, so that is done separately.
    while (m_toolBox->count() > 0) {
        QWidget *item = m_toolBox->widget(0);
        m_toolBox->removeItem(0);
        item->deleteLater();
    }
    if (!m_hub)
        return;
    QStringList nodes = discoverNodes();
    // When no service was found, one default node is still tried, so the list of nodes below is
    // never empty.
    if (nodes.isEmpty())
        nodes.append(QStringLiteral("/camera0"));
    for (const QString &node : std::as_const(nodes)) {
        ensureNodePage(node);
        const QSet<QString> found = managersOnNode(node);
        m_pages[node].managers = found;
        // Only the managers whose services were seen on the node are asked. If none were, as can
        // happen with the default node, every known name is tried. The set has no fixed order, and
        // tabs appear as the replies come in.
        const QStringList asked = found.isEmpty() ? m_managers : QStringList(found.cbegin(), found.cend());
        for (const QString &manager : asked)
            listPlugins(node, manager);
    }
    pruneNodePages(QSet<QString>(nodes.cbegin(), nodes.cend()));
}

QStringList AlgoManagerTabs::discoverNodes() const
{
    QStringList names;
    for (const QString &manager : m_managers)
        names += m_hub->services(QStringLiteral("/*/%1/*").arg(manager));
    QStringList nodes;
    for (const QString &name : std::as_const(names)) {
        for (const QString &manager : m_managers) {
            // The node is whatever stands before the manager's name: in
            // /camera0/AlgoManager/get_config the match is at 8, and the first 8 characters are
            // /camera0. The slashes on both sides keep a manager's name from matching inside a
            // longer one.
            const qsizetype position = name.indexOf(QLatin1Char('/') + manager + QLatin1Char('/'));
            if (position < 0)
                continue;
            // A match at 0 means that no node stands before the manager, as in
            // /AlgoManager/get_config, so there is nothing to add.
            if (position > 0 && !nodes.contains(name.left(position)))
                nodes.append(name.left(position));
            // The first manager in list order that matches decides, so a service name yields one
            // node at most.
            break;
        }
    }
    // Sorted so that the order of the pages does not depend on the order in which the services
    // were listed.
    std::sort(nodes.begin(), nodes.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return nodes;
}

// A manager counts as present on the node as soon as one service is listed under its name there,
// whichever service that is.
QSet<QString> AlgoManagerTabs::managersOnNode(const QString &node) const
{
    QSet<QString> managers;
    for (const QString &manager : m_managers) {
        if (!m_hub->services(node + QLatin1Char('/') + manager + QStringLiteral("/*")).isEmpty())
            managers.insert(manager);
    }
    return managers;
}

void AlgoManagerTabs::ensureNodePage(const QString &node)
{
    if (m_pages.contains(node))
        return;
    auto *page = new QWidget(m_toolBox);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *tabs = new QTabWidget(page);
    layout->addWidget(tabs);
    // The entry starts without managers and classes: rebuildTabs() sets the managers right
    // afterwards, and the classes come with the replies.
    NodePage entry;
    entry.page = page;
    entry.tabs = tabs;
    entry.index = m_toolBox->addItem(page, QIcon(), node);
    m_pages.insert(node, entry);
}

void AlgoManagerTabs::listPlugins(const QString &node, const QString &manager)
{
    if (!m_hub || !m_pages.contains(node))
        return;
    callManager(node, manager, listPluginsSuffix, QVariantMap(), [this, node, manager](const QVariantMap &reply) {
        if (!ok(reply)) {
            qWarning().noquote() << "[AlgoManagerTabs] list_available_plugins error:" << node << manager
                                 << errorOf(reply);
            // Only this manager goes without tabs; the requests to the others run on their own.
            return;
        }
        const QStringList classes = classNamesOf(
            member(valuesOf(reply), QStringLiteral("_classes"), QStringLiteral("classes")));
        for (const QString &cls : classes) {
            // The tab is made before the schema is asked for, so the tabs of a manager keep the
            // order of its list whichever schema arrives first.
            ensureClassTab(node, manager, cls);
            requestSchema(node, manager, cls);
        }
    });
}

void AlgoManagerTabs::ensureClassTab(const QString &node, const QString &manager, const QString &cls)
{
    auto it = m_pages.find(node);
    // A class that already has a tab keeps it, as a second one would overwrite the position stored
    // under the same key.
    if (it == m_pages.end() || !it->tabs || it->tabIndex.contains(classKey(manager, cls)))
        return;
    auto *placeholder = new QWidget(it->tabs);
    auto *layout = new QVBoxLayout(placeholder);
    layout->setContentsMargins(8, 8, 8, 8);
    auto *label = plainLabel(QStringLiteral("Chargement du schéma pour [%1] %2…").arg(manager, cls), placeholder);
    label->setObjectName(QStringLiteral("placeholder"));
    layout->addWidget(label);
    layout->addStretch();
    // What is stored is a position, not the widget, so whoever removes a tab must also correct the
    // positions after it, as removeClassTab() does.
    it->tabIndex.insert(classKey(manager, cls),
                        it->tabs->addTab(placeholder, QStringLiteral("[%1] %2").arg(manager, cls)));
}

void AlgoManagerTabs::requestSchema(const QString &node, const QString &manager, const QString &cls)
{
    callManager(node, manager, schemaSuffix, {{classArgument, cls}},
                [this, node, manager, cls](const QVariantMap &reply) {
                    const QJsonObject schema = objectOf(
                        member(valuesOf(reply), QStringLiteral("json_schema"), QStringLiteral("_json_schema")));
                    // A successful reply with no usable schema is treated like a failed one: the
                    // placeholder goes away, since there is nothing to make a form from.
                    if (!ok(reply) || schema.isEmpty()) {
                        qWarning().noquote() << "[AlgoManagerTabs] get_config_schema absent/invalid for" << node
                                             << manager << cls << ":" << errorOf(reply);
                        removeClassTab(node, manager, cls);
                        return;
                    }
                    // Made without a parent. It gets one when buildClassPage() adds it to the
                    // page's layout, and from then on it is deleted with the page.
                    auto *form = new JsonSchemaForm();
                    form->setSchema(schema);
                    installForm(node, manager, cls, form);
                    requestConfig(node, manager, cls, form);
                });
}

void AlgoManagerTabs::installForm(const QString &node, const QString &manager, const QString &cls, JsonSchemaForm *form)
{
    auto it = m_pages.find(node);
    if (it == m_pages.end() || !it->tabs) {
        delete form;
        return;
    }
    const QString key = classKey(manager, cls);
    QWidget *page = buildClassPage(node, manager, cls, form);
    ClassPage entry;
    entry.page = page;
    entry.form = form;
    // The buttons are found by the object names that buildClassPage() gives them, so the names
    // must be changed in both places together. A mismatch would leave the pointer null, and the
    // presets menu would not be filled.
    entry.exportButton = page->findChild<QToolButton *>(QStringLiteral("btnExport"));
    entry.presetsButton = page->findChild<QToolButton *>(QStringLiteral("btnPresets"));
    // Must be in place before rebuildPresetsMenu() runs at the end, because that method looks the
    // class up here.
    it->classPages.insert(key, entry);
    const QString title = QStringLiteral("[%1] %2").arg(manager, cls);
    const int index = it->tabIndex.value(key, -1);
    if (index >= 0 && index < it->tabs->count()) {
        QWidget *placeholder = it->tabs->widget(index);
        it->tabs->removeTab(index);
        placeholder->deleteLater();
        // The form takes the placeholder's position, so the stored positions of this tab and the
        // others stay right. removeTab() leaves the placeholder alive, hence its deletion above.
        it->tabs->insertTab(index, page, title);
    } else {
        it->tabIndex.insert(key, it->tabs->addTab(page, title));
    }
    // Each form comes to the front as it is installed, so the last schema to arrive decides which
    // tab is shown, until the operator picks another.
    it->tabs->setCurrentWidget(page);
    rebuildPresetsMenu(node, manager, cls);
}

QWidget *AlgoManagerTabs::buildClassPage(const QString &node, const QString &manager, const QString &cls,
                                         JsonSchemaForm *form)
{
    auto *page = new QWidget();
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    auto *header = new QHBoxLayout();
    header->setContentsMargins(0, 0, 0, 0);
    // The three names go in with one call: with chained calls, a name containing %2 would itself
    // be filled in by the next one.
    auto *title = plainLabel(tr("%1 · %2/%3").arg(node, manager, cls), page);
    title->setStyleSheet(QStringLiteral("font-weight:600;"));
    header->addWidget(title);
    header->addStretch();

    auto *presets = new QToolButton(page);
    presets->setObjectName(QStringLiteral("btnPresets"));
    presets->setText(tr("Presets ▾"));
    presets->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(presets);
    presets->setMenu(menu);
    // Filled again each time it is about to open, so that it lists the presets the store has at
    // that moment.
    connect(menu, &QMenu::aboutToShow, this, [this, node, manager, cls] { rebuildPresetsMenu(node, manager, cls); });
    header->addWidget(presets);

    auto *exporter = new QToolButton(page);
    exporter->setObjectName(QStringLiteral("btnExport"));
    exporter->setText(tr("Exporter"));
    exporter->setToolTip(plainToolTip(tr("Enregistrer la configuration sur le device (%1)").arg(node)));
    // The connection belongs to this widget, not to the form. The guarded pointer turns null when
    // the form is deleted, which happens each time the pages are built again.
    const QPointer<JsonSchemaForm> guarded(form);
    connect(exporter, &QToolButton::clicked, this, [this, node, manager, cls, guarded] {
        if (guarded)
            exportConfig(node, manager, cls, guarded);
    });
    header->addWidget(exporter);

    layout->addLayout(header);
    layout->addWidget(form);
    return page;
}

// Loads the device's configuration into the form, replacing what the operator has typed. It serves
// the first load, the reload action, and the reading back after an export or a preset.
void AlgoManagerTabs::requestConfig(const QString &node, const QString &manager, const QString &cls,
                                    JsonSchemaForm *form)
{
    if (!m_hub || !form)
        return;
    const QPointer<JsonSchemaForm> guarded(form);
    callManager(node, manager, configSuffix, {{classArgument, cls}},
                [node, manager, cls, guarded](const QVariantMap &reply) {
                    const QJsonObject config = objectOf(
                        member(valuesOf(reply), QStringLiteral("config_json"), QStringLiteral("_config_json")));
                    // A failure is only logged and does not stop here: the form is still given
                    // CONFIG, which is empty when the reply carried none.
                    if (!ok(reply))
                        qWarning().noquote() << "[AlgoManagerTabs] get_config error for" << node << manager << cls
                                             << ":" << errorOf(reply);
                    if (guarded)
                        guarded->setValue(config);
                });
}

void AlgoManagerTabs::exportConfig(const QString &node, const QString &manager, const QString &cls,
                                   JsonSchemaForm *form)
{
    if (!m_hub || !form)
        return;
    const QPointer<JsonSchemaForm> guarded(form);
    // The form is read now, not when the reply comes, and its value travels as JSON text rather
    // than as a map.
    callManager(node, manager, registerSuffix, {{classArgument, cls}, {configArgument, compactJson(form->value())}},
                [this, node, manager, cls, guarded](const QVariantMap &reply) {
                    if (!ok(reply)) {
                        qWarning().noquote()
                            << "[AlgoManagerTabs] register_config error:" << node << manager << cls << errorOf(reply);
                        // The form is left as it is, so the operator's changes are not lost and
                        // can be exported again.
                        return;
                    }
                    // Read back so that the form shows what the device now reports, which need not
                    // be exactly what was sent.
                    if (guarded)
                        requestConfig(node, manager, cls, guarded);
                });
}

void AlgoManagerTabs::removeClassTab(const QString &node, const QString &manager, const QString &cls)
{
    auto it = m_pages.find(node);
    if (it == m_pages.end() || !it->tabs)
        return;
    const QString key = classKey(manager, cls);
    const int index = it->tabIndex.value(key, -1);
    if (index < 0 || index >= it->tabs->count())
        return;
    // Fetched before the tab is removed, as the same index then stands for the next tab.
    QWidget *page = it->tabs->widget(index);
    it->tabs->removeTab(index);
    page->deleteLater();
    it->tabIndex.remove(key);
    it->classPages.remove(key);
    // Closes the gap in the stored positions: with tabs at 0, 1 and 2, removing 1 turns the 2 into
    // 1 and leaves the 0. Otherwise installForm() would replace the wrong tab when a later schema
    // arrives.
    for (auto entry = it->tabIndex.begin(); entry != it->tabIndex.end(); ++entry) {
        if (entry.value() > index)
            --entry.value();
    }
}

void AlgoManagerTabs::pruneNodePages(const QSet<QString> &nodes)
{
    for (auto it = m_pages.begin(); it != m_pages.end();) {
        if (nodes.contains(it.key())) {
            ++it;
            continue;
        }
        if (it->index >= 0 && it->index < m_toolBox->count())
            m_toolBox->removeItem(it->index);
        if (it->page)
            it->page->deleteLater();
        it = m_pages.erase(it);
    }
    for (NodePage &page : m_pages)
        page.index = m_toolBox->indexOf(page.page);
}

void AlgoManagerTabs::rebuildPresetsMenu(const QString &node, const QString &manager, const QString &cls)
{
    const auto pageIt = m_pages.constFind(node);
    if (pageIt == m_pages.constEnd())
        return;
    const QString key = classKey(manager, cls);
    const auto classIt = pageIt->classPages.constFind(key);
    // A class whose tab still shows the placeholder has no entry yet, and so no menu to fill.
    if (classIt == pageIt->classPages.constEnd() || !classIt->presetsButton)
        return;
    QToolButton *button = classIt->presetsButton;
    QMenu *menu = button->menu();
    if (!menu) {
        menu = new QMenu(button);
        button->setMenu(menu);
    }
    // Deletes the actions the menu owns, and their connections with them, so that repeated builds
    // do not add up.
    menu->clear();
    // The submenu of an earlier build is the menu's child, not its action's.
    for (QMenu *older : menu->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        older->deleteLater();

    const QPointer<JsonSchemaForm> form(classIt->form);
    connect(menu->addAction(tr("Enregistrer comme preset…")), &QAction::triggered, this,
            [this, node, manager, cls, form] {
                if (form)
                    savePreset(node, manager, cls, form);
            });
    connect(menu->addAction(tr("Recharger depuis le device")), &QAction::triggered, this,
            [this, node, manager, cls, form] {
                if (form)
                    requestConfig(node, manager, cls, form);
            });
    menu->addSeparator();
    const QStringList names = m_presets.presetNames(node, manager, cls);
    for (const QString &name : names) {
        // Only the label has its marks doubled; the action passes on the name as stored, which the
        // preset is looked up by.
        connect(menu->addAction(menuText(name)), &QAction::triggered, this,
                [this, node, manager, cls, name] { applyPreset(node, manager, cls, name); });
    }
    if (!names.isEmpty()) {
        menu->addSeparator();
        auto *removal = new QMenu(tr("Supprimer…"), menu);
        menu->addMenu(removal);
        for (const QString &name : names) {
            connect(removal->addAction(menuText(name)), &QAction::triggered, this,
                    [this, node, manager, cls, name] { deletePreset(node, manager, cls, name); });
        }
    }
    menu->addSeparator();
    connect(menu->addAction(tr("Ouvrir le dossier des presets")), &QAction::triggered, this,
            &AlgoManagerTabs::openPresetsFolder);
}

void AlgoManagerTabs::savePreset(const QString &node, const QString &manager, const QString &cls, JsonSchemaForm *form)
{
    if (!form)
        return;
    // The value the operator chose to save: the form may be built again
    // while the question is open.
    const QJsonObject config = form->value();
    const TuningPrompts::Request request = TuningPrompts::presetName(
        this, tr("Nom du preset"), tr("Nom du preset:"),
        tr("preset_%1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"))));
    // The prompt is answered later, when this widget may be gone, so both callbacks check a
    // guarded pointer before they use it.
    const QPointer<AlgoManagerTabs> self(this);
    TuningPrompts::open(request, [self, node, manager, cls, config](const TuningPrompts::Reply &reply) {
        const QString name = reply.text.trimmed();
        if (!self || !reply.accepted || name.isEmpty())
            return;
        // A new name is stored at once. A known one needs a second prompt, and any answer but Yes
        // leaves without storing.
        if (!self->m_presets.presetNames(node, manager, cls).contains(name)) {
            self->storePreset(node, manager, cls, name, config);
            return;
        }
        const TuningPrompts::Request question = TuningPrompts::replaceQuestion(
            self, tr("Remplacer ?"), tr("Le preset « %1 » existe déjà.\nLe remplacer ?").arg(name));
        TuningPrompts::open(question, [self, node, manager, cls, name, config](const TuningPrompts::Reply &answer) {
            if (self && answer.button == QMessageBox::Yes)
                self->storePreset(node, manager, cls, name, config);
        });
    });
}

void AlgoManagerTabs::storePreset(const QString &node, const QString &manager, const QString &cls, const QString &name,
                                  const QJsonObject &config)
{
    QString error;
    if (m_presets.store(node, manager, cls, name, config, &error)) {
        rebuildPresetsMenu(node, manager, cls);
        return;
    }
    qWarning().noquote() << "[AlgoManagerTabs] cannot save the preset" << name << "to" << m_presets.filePath() << ":"
                         << error;
    // The operator gets a general message; the cause and the file's path go to the log.
    warn(tr("Impossible d'enregistrer le preset."));
}

void AlgoManagerTabs::deletePreset(const QString &node, const QString &manager, const QString &cls, const QString &name)
{
    QString error;
    if (m_presets.remove(node, manager, cls, name, &error)) {
        // Rebuilt once the menu whose action runs this has let go of it.
        QMetaObject::invokeMethod(
            this, [this, node, manager, cls] { rebuildPresetsMenu(node, manager, cls); }, Qt::QueuedConnection);
        return;
    }
    qWarning().noquote() << "[AlgoManagerTabs] cannot delete the preset" << name << "from" << m_presets.filePath()
                         << ":" << error;
    warn(tr("Impossible de supprimer le preset."));
}

void AlgoManagerTabs::applyPreset(const QString &node, const QString &manager, const QString &cls, const QString &name)
{
    const auto pageIt = m_pages.constFind(node);
    if (!m_hub || pageIt == m_pages.constEnd())
        return;
    // For a class without a form, value() gives an empty entry whose null form ends the method on
    // the next line.
    const ClassPage page = pageIt->classPages.value(classKey(manager, cls));
    if (!page.form)
        return;
    const QJsonObject config = m_presets.presetConfig(node, manager, cls, name);
    // An empty configuration is not sent, so a preset with nothing in it does not reach the
    // device.
    if (config.isEmpty())
        return;
    const QPointer<JsonSchemaForm> form(page.form);
    // The preset goes to the device, not straight into the form. The reply is not looked at:
    // whether it succeeded or not, the configuration is read back, so the form follows the device
    // rather than the preset.
    callManager(node, manager, registerSuffix, {{classArgument, cls}, {configArgument, compactJson(config)}},
                [this, node, manager, cls, form](const QVariantMap &) {
                    if (form)
                        requestConfig(node, manager, cls, form);
                });
}

void AlgoManagerTabs::openPresetsFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_presets.folder()));
}

void AlgoManagerTabs::warn(const QString &text)
{
    TuningPrompts::open(TuningPrompts::warning(this, tr("Erreur"), text));
}
