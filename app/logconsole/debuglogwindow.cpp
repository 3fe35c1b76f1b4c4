/*
 * Captures the program's log messages through Qt's message handler and category filter, shows them
 * coloured in a window, optionally copies them to a size-limited file, and edits the logging rules
 * by check boxes. Both hooks may run in any thread, so they read atomics and a mutex-guarded set,
 * then queue the work to the window, where the GUI thread appends lines and adds category rows.
 * The window is built on first need: widgets first, then the stored settings, which apply the
 * rules and open the file. A changed check box is turned back into rule text, handed to Qt and
 * saved. Uninstalling restores the previous hooks and flushes the file.
 */
#include "debuglogwindow.h"

#include <app/appconstants.h>
#include <app/shellprompts.h>
#include <app/theme/thememanager.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTime>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>

namespace {

// Process-wide state of the hooks. The handler and the filter run in any
// thread: what they read is atomic, and the GUI thread alone writes it.
std::atomic<bool> installed {false};
// The handler and filter that were active before install. The hooks pass each call on to them, and
// uninstall puts them back.
std::atomic<QtMessageHandler> previousHandler {nullptr};
std::atomic<QLoggingCategory::CategoryFilter> previousFilter {nullptr};
std::atomic<DebugLogWindow *> theWindow {nullptr};
QString startupRuleText;
bool quitConnected = false;

// Guards knownNames, because the filter can run in several threads at once. The set remembers
// which names the filter has already met.
QMutex knownNamesMutex;
QSet<QString> knownNames;

const QString settingsGroup = QLatin1String(AppConstants::logWindowGroup);
const QString globalName = QStringLiteral("*");
constexpr int nameRole = Qt::UserRole;
constexpr int checkColumn = 1;
constexpr qint64 bytesPerMb = 1048576;

// The colours of a line's parts. The dark ones are the console's own; the
// light ones keep their hue and reach at least 4.5:1 against the view's light
// background (#dbdbdb), as the dark ones do against #0e0e0e.
enum Shade { DebugShade, InfoShade, WarningShade, CriticalShade, TimeShade, CategoryShade, PlaceShade, ShadeCount };
using Shades = std::array<const char *, ShadeCount>;
// The entries follow the order of Shade, which indexes them. Within one palette they must all
// differ: followTheme recognises what a piece of text is by its colour alone, and two equal
// entries would both be read as the first.
constexpr Shades darkShades {"#e8e8e8", "#bfbfbf", "#ffb86c", "#ff5555", "#777777", "#888888", "#666666"};
constexpr Shades lightShades {"#3a3a3a", "#555555", "#8a4a00", "#a81818", "#595959", "#505050", "#5e5e5e"};

// Every id other than "light" gets the dark shades. The result refers to one of two constants, so
// followTheme can compare addresses to learn whether the palette changes.
const Shades &shadesFor(const QString &themeId)
{
    return themeId == QLatin1String("light") ? lightShades : darkShades;
}

struct Level
{
    const char *name;
    Shade shade;
};

Level levelOf(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return {"DEBUG", DebugShade};
    case QtInfoMsg:
        return {"INFO", InfoShade};
    case QtWarningMsg:
        return {"WARNING", WarningShade};
    case QtCriticalMsg:
        return {"CRITICAL", CriticalShade};
    case QtFatalMsg:
        return {"FATAL", CriticalShade};
    }
    return {"LOG", DebugShade};
}

constexpr int flushDelayMs = 1000;

// Escapes the markup first and the spaces second; the other way round, the "&" of each "&nbsp;"
// would be escaped too and shown as text. "a <b" becomes "a &lt;b", then "a&nbsp;&lt;b". Ordinary
// spaces would collapse when the view reads the line as HTML, losing the alignment of a message.
QString escapeForView(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

QStringList ruleLines(const QString &rules)
{
    QStringList lines = rules.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

bool endsWithTrue(const QString &line)
{
    return line.endsWith(QLatin1String("=true"), Qt::CaseInsensitive);
}

// A category's check state as a rule text sets it: four enabled levels or
// more make it checked, fewer unchecked; no line of its own, no opinion.
std::optional<Qt::CheckState> categoryState(const QString &name, const QString &rules)
{
    // The dot belongs to the prefix so that "net" does not pick up a line such as
    // "network.debug=true".
    const QString prefix = name + QLatin1Char('.');
    int belonging = 0;
    int enabled = 0;
    for (const QString &line : ruleLines(rules)) {
        if (!line.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        ++belonging;
        if (endsWithTrue(line))
            ++enabled;
    }
    if (belonging == 0)
        return std::nullopt;
    // Four is the number of lines buildRules writes for a name: debug, info, warning and critical.
    // With three true and one false the row shows unchecked.
    return enabled >= 4 ? Qt::Checked : Qt::Unchecked;
}

// Reads the "*" lines of a rule text. Four true lines give checked, four false ones unchecked, and
// anything else, such as three true and one false or no such line at all, gives the partial state,
// for which buildRules writes no global line.
Qt::CheckState globalState(const QString &rules)
{
    static const QLatin1String levels[] = {QLatin1String("*.debug="), QLatin1String("*.info="),
                                           QLatin1String("*.warning="), QLatin1String("*.critical=")};
    int on = 0;
    int off = 0;
    for (const QString &line : ruleLines(rules)) {
        const bool global = std::any_of(std::begin(levels), std::end(levels), [&](QLatin1String level) {
            return line.startsWith(level, Qt::CaseInsensitive);
        });
        if (!global)
            continue;
        if (endsWithTrue(line))
            ++on;
        else if (line.endsWith(QLatin1String("=false"), Qt::CaseInsensitive))
            ++off;
    }
    if (on >= 4)
        return Qt::Checked;
    if (off >= 4)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

// Keeps the rules for a window that may not exist yet. They are a fallback: loadSettings uses them
// when no rules are saved. With open false, no hook is installed here.
void DebugLogWindow::startup(bool open, const QString &rules)
{
    startupRuleText = rules;
    if (DebugLogWindow *w = theWindow.load())
        w->startupRules = rules;
    if (open)
        install(true);
}

// A window that was just created counts as hidden, so the first toggle shows it. The hooks go in
// before the window is made, so that the rules it loads already pass through the filter.
void DebugLogWindow::toggle()
{
    if (!installed.load())
        install(false);
    DebugLogWindow *w = ensureWindow();
    w->setVisible(w->isHidden());
}

void DebugLogWindow::install(bool show)
{
    if (!installed.load()) {
        previousFilter.store(QLoggingCategory::installFilter(&DebugLogWindow::categoryFilter));
        previousHandler.store(qInstallMessageHandler(&DebugLogWindow::messageHandler));
        // Raised last, once both previous hooks are stored; until then the hooks queue nothing. Qt
        // runs a new filter over the existing categories at once, and that pass therefore leaves
        // knownNames untouched.
        installed.store(true);
        // quitConnected stays true after uninstall, so installing again does not connect the quit
        // signal twice.
        if (!quitConnected && QCoreApplication::instance()) {
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &DebugLogWindow::uninstall);
            quitConnected = true;
        }
    }
    if (show)
        ensureWindow()->show();
}

// Does nothing when the hooks are not installed, so it may be called again at quit after an
// earlier call.
void DebugLogWindow::uninstall()
{
    if (!installed.load())
        return;
    if (QLoggingCategory::CategoryFilter filter = previousFilter.exchange(nullptr))
        QLoggingCategory::installFilter(filter);
    if (QtMessageHandler handler = previousHandler.exchange(nullptr))
        qInstallMessageHandler(handler);
    installed.store(false);

    // Nothing reaches the window from now on: hand what the file buffer still
    // holds to the system, or the last lines of the run would be lost.
    if (DebugLogWindow *w = theWindow.load()) {
        w->flushLogFile();
    }
}

DebugLogWindow *DebugLogWindow::ensureWindow()
{
    if (DebugLogWindow *w = theWindow.load())
        return w;
    auto *w = new DebugLogWindow;
    // Published before loadSettings runs: applying the saved rules makes Qt call the filter for
    // every category, and a name met while this pointer is null is marked as known without being
    // posted. Messages logged during the build are queued, so they find the widgets ready.
    theWindow.store(w);
    // Must be set before loadSettings, which falls back on it. buildUi must come before
    // loadSettings too, because the settings are written into the widgets.
    w->startupRules = startupRuleText;
    // Closing only hides the window. It must not refuse to close: the
    // application's quit closes every window and gives up at one that
    // refuses, and a quit message from a newer instance would be lost.
    // Closed alone, it does not end the program.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->setAttribute(Qt::WA_QuitOnClose, false);
    w->buildUi();
    w->loadSettings();
    return w;
}

// Makes no widgets: the view, tree and boxes exist only after buildUi, so a window has to be
// obtained through ensureWindow.
DebugLogWindow::DebugLogWindow()
{
    setWindowTitle(tr("Console de debug - QLoggingCategory"));
    resize(1100, 700);
    // Single shot, and writeLogLine leaves a running timer alone: the first waiting line sets the
    // deadline and later ones do not push it back.
    flushTimer.setSingleShot(true);
    flushTimer.setInterval(flushDelayMs);
    connect(&flushTimer, &QTimer::timeout, this, &DebugLogWindow::flushLogFile);
    ThemeManager *theme = ThemeManager::instance();
    shownThemeId = theme->currentThemeId();
    connect(theme, &ThemeManager::themeChanged, this, &DebugLogWindow::followTheme);
}

void DebugLogWindow::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    DebugLogWindow *w = theWindow.load();
    if (!QCoreApplication::closingDown() && installed.load() && w) {
        // The context's strings are plain pointers that need not outlive this call, so they are
        // copied before the line is queued.
        const QString category = (context.category && *context.category) ? QString::fromLatin1(context.category)
                                                                         : QStringLiteral("default");
        const QString file = (context.file && *context.file) ? QString::fromLatin1(context.file) : QString();
        const int line = context.line;
        // Queued even on the GUI thread: the handler never touches a widget,
        // and the lines of one thread keep the order they were logged in.
        QMetaObject::invokeMethod(
            w,
            [w, type, category, file, line, message] {
                w->appendLog(type, category, file, line, message);
                if (!category.isEmpty() && !isQtCategory(category))
                    w->addCategory(category);
            },
            Qt::QueuedConnection);
    }
    // Passed on in every case, also when the window takes no part, so the console adds to the
    // program's usual log output and does not replace it.
    if (QtMessageHandler previous = previousHandler.load())
        previous(type, context, message);
}

void DebugLogWindow::appendLog(QtMsgType type, const QString &category, const QString &file, int line,
                               const QString &message)
{
    // Taken when the queued call runs, not when the message was logged; a busy GUI thread makes
    // the shown time later.
    const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    const QString shownCategory = category.isEmpty() ? QStringLiteral("default") : category;
    const Level level = levelOf(type);
    const QString levelName = QString::fromLatin1(level.name);
    const Shades &shades = shadesFor(shownThemeId);
    const QString color = QString::fromLatin1(shades[level.shade]);

    const QString filePart = file.isEmpty() ? QString()
                                            : QStringLiteral(" <span style='color:%1;'>%2:%3</span>")
                                                  .arg(QLatin1String(shades[PlaceShade]), escapeForView(file))
                                                  .arg(line);
    // One call fills all the places in a single pass, so a "%1" inside a message stays as text.
    // Chained calls would search the inserted message as well. Every part that comes from outside
    // is escaped first.
    view->append(QStringLiteral("<span style='color:%1;'>[%2]</span> <span style='color:%3;'>[%4]</span> "
                                "<b style='color:%5;'>%6</b> <span style='color:%7;'>%8</span>%9")
                     .arg(QLatin1String(shades[TimeShade]), time, QLatin1String(shades[CategoryShade]),
                          escapeForView(shownCategory), color, escapeForView(levelName), color, escapeForView(message),
                          filePart));
    QTextDocument *document = view->document();
    // Trims in batches, so that a full view does not delete text for every new line. If the limit
    // were 1000 and the trim 100, the 1001st block would select 1001 - 900 = 101 blocks from the
    // top, leaving 900, and the next 100 lines would need no trimming.
    if (document->blockCount() > maxViewLines) {
        QTextCursor oldest(document);
        oldest.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                            document->blockCount() - (maxViewLines - viewTrimLines));
        oldest.removeSelectedText();
    }
    if (autoScrollCheck->isChecked())
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());

    if (fileEnabled && !limitReached) {
        const QString fileSuffix = file.isEmpty() ? QString() : QStringLiteral("  (%1:%2)").arg(file).arg(line);
        const bool urgent = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
        // The file gets the plain message, without the escaping and colours made for the view.
        writeLogLine(QStringLiteral("[%1] [%2] %3 %4%5").arg(time, shownCategory, levelName, message, fileSuffix),
                     urgent);
    }
}

void DebugLogWindow::writeLogLine(const QString &line, bool urgent)
{
    if (!fileEnabled || limitReached || !logFile.isOpen())
        return;
    const QByteArray bytes = line.toUtf8() + '\n';
    // Counts UTF-8 bytes with the newline. At a limit of 10485760 with 10485700 written, a line of
    // 60 bytes still fits; one of 61 is dropped and the notice takes its place. The notice is not
    // counted, and limitReached then holds until openLogFile clears it.
    if (bytesWritten + bytes.size() > maxBytes) {
        limitReached = true;
        logFile.write(QStringLiteral("===== Limite Mo/session atteinte. Arrêt de l'écriture. =====\n").toUtf8());
        flushLogFile();
        return;
    }
    logFile.write(bytes);
    bytesWritten += bytes.size();
    // A crash must not take the log with it: warnings and worse reach the
    // disk at once, everything else within a second.
    if (urgent)
        flushLogFile();
    else if (!flushTimer.isActive())
        flushTimer.start();
}

// Also the place where a failed write is noticed. It is called by the timer, for urgent lines, at
// the limit and on uninstall, and does nothing more than stop the timer when no file is open.
void DebugLogWindow::flushLogFile()
{
    flushTimer.stop();
    if (!logFile.isOpen() || logFile.flush())
        return;
    // The disk refused the lines (full, gone): stop writing rather than pile
    // them up in memory, as when the file cannot be opened.
    const QString reason = logFile.errorString();
    // The reason is read before this because closing clears the error text. With the file already
    // closed, the toggled signal from unchecking the box finds nothing to flush and only saves the
    // settings.
    logFile.close();
    fileEnabled = false;
    if (fileCheck->isChecked())
        fileCheck->setChecked(false);
    else
        saveSettings();
    // This warning passes through the window's own handler. It is queued and fileEnabled is
    // already false, so it appears in the view without reaching the file again.
    qWarning().noquote() << "[DebugLogWindow] Écriture du journal arrêtée:" << filePath << reason;
}

// Recolours the existing text by matching each fragment's colour with the old palette and taking
// the entry at the same index in the new one. Text in any other colour is left as it is.
void DebugLogWindow::followTheme(const QString &themeId)
{
    if (themeId == shownThemeId)
        return;
    const Shades &from = shadesFor(shownThemeId);
    const Shades &to = shadesFor(themeId);
    // Recorded before the early return, since appendLog picks the colours of new lines by it even
    // when both themes share a palette.
    shownThemeId = themeId;
    if (&from == &to)
        return;

    // Lines already shown take the new theme's colours too.
    struct Span
    {
        int start;
        int length;
        QColor color;
    };
    // Collected first and changed afterwards, because changing formats can split or join the
    // fragments being walked. The positions stay valid, as no text is added or removed.
    QList<Span> spans;
    QTextDocument *document = view->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QColor color = fragment.charFormat().foreground().color();
            for (int shade = 0; shade < ShadeCount; ++shade) {
                if (color == QColor(QLatin1String(from[shade]))) {
                    spans.append({fragment.position(), fragment.length(), QColor(QLatin1String(to[shade]))});
                    break;
                }
            }
        }
    }
    QTextCursor cursor(document);
    for (const Span &span : std::as_const(spans)) {
        cursor.setPosition(span.start);
        cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(span.color);
        // Merging changes the colour alone and keeps the level name bold.
        cursor.mergeCharFormat(format);
    }
}

// Expects logFile to be closed, since its name is set here; callers that switch files close the
// old one first. A blank path is replaced by a time-stamped name, which is then saved, so later
// runs append to that same file.
void DebugLogWindow::openLogFile()
{
    if (!fileEnabled)
        return;

    if (filePath.trimmed().isEmpty()) {
        const QString folder = appDataFolder();
        QDir().mkpath(folder);
        filePath = folder + QLatin1Char('/')
                   + QStringLiteral("debug_%1.txt")
                         .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
        pathEdit->setText(filePath);
    } else {
        QDir().mkpath(QFileInfo(filePath).absolutePath());
    }

    logFile.setFileName(filePath);
    if (!logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        fileEnabled = false;
        // Unchecking saves the settings through onFileLoggingToggled; a box
        // that was not checked emits nothing, so save here instead.
        if (fileCheck->isChecked())
            fileCheck->setChecked(false);
        else
            saveSettings();
        return;
    }

    // The count starts at zero although the file is opened for appending: the limit covers what is
    // written since this opening, not the size of the file.
    bytesWritten = 0;
    limitReached = false;
    writeLogLine(QStringLiteral("===== Session %1 =====").arg(QDateTime::currentDateTime().toString(Qt::ISODate)),
                 true);
    saveSettings();
}

// When opening fails, openLogFile unchecks the box and this runs again, nested, with on false. The
// outer call then saves the settings with fileEnabled already false.
void DebugLogWindow::onFileLoggingToggled(bool on)
{
    fileEnabled = on;
    if (on) {
        openLogFile();
    } else if (logFile.isOpen()) {
        flushTimer.stop();
        logFile.flush();
        logFile.close();
    }
    saveSettings();
}

void DebugLogWindow::onBrowseLogFile()
{
    QString start = pathEdit->text().trimmed();
    if (start.isEmpty())
        start = appDataFolder();
    // Asked without blocking: the console goes on showing and writing lines
    // while the operator chooses.
    const QPointer<DebugLogWindow> self(this);
    ShellPrompts::open(
        ShellPrompts::saveFile(this, tr("Choisir un fichier de log"), start, tr("Fichiers texte (*.txt);;Tous (*.*)")),
        [self](const ShellPrompts::Reply &reply) {
            if (self && !reply.path.isEmpty())
                self->useLogFile(reply.path);
        });
}

// While logging is on, the old file is flushed and closed before the new one is opened. While it
// is off, the path is only shown and remembered for the next time.
void DebugLogWindow::useLogFile(const QString &chosen)
{
    filePath = chosen;
    pathEdit->setText(filePath);
    if (fileEnabled) {
        if (logFile.isOpen()) {
            flushTimer.stop();
            logFile.flush();
            logFile.close();
        }
        openLogFile();
    }
    saveSettings();
}

// The new limit applies from the next line written: 10 gives 10485760 bytes. It does not restart a
// session that has already hit its limit.
void DebugLogWindow::onMaxMbChanged(int value)
{
    maxBytes = qint64(value) * bytesPerMb;
    saveSettings();
}

// Leaves the rules out; saveRules stores them in the same group when the tree changes.
void DebugLogWindow::saveSettings()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(QStringLiteral("file/enabled"), fileEnabled);
    settings.setValue(QStringLiteral("file/path"), filePath);
    settings.setValue(QStringLiteral("file/maxBytes"), maxBytes);
}

void DebugLogWindow::loadSettings()
{
    QSettings settings;
    settings.beginGroup(settingsGroup);

    QString rules = settings.value(QStringLiteral("rules")).toString();
    // Rules saved from an earlier run win over those given at startup. If both are empty, Qt's
    // current rules are left alone rather than replaced by an empty text.
    if (rules.isEmpty())
        rules = startupRules;
    currentRules = rules;
    if (!rules.isEmpty())
        applyRules(rules);

    fileEnabled = settings.value(QStringLiteral("file/enabled"), false).toBool();
    filePath = settings.value(QStringLiteral("file/path")).toString();
    maxBytes = settings.value(QStringLiteral("file/maxBytes"), maxBytes).toLongLong();

    {
        // Showing the restored values must not act on them: the file is
        // opened once, below.
        const QSignalBlocker blockFile(fileCheck);
        // A stored limit of 1572864 bytes shows as 1, since the division drops the half.
        // Unblocked, the spin box would report that 1 and the limit would shrink to 1048576.
        const QSignalBlocker blockSpin(maxMbSpin);
        fileCheck->setChecked(fileEnabled);
        pathEdit->setText(filePath);
        maxMbSpin->setValue(int(maxBytes / bytesPerMb));
    }

    // Needed on its own because applyRules skips the global row.
    applyGlobalState(currentRules);

    if (fileEnabled)
        openLogFile();
}

void DebugLogWindow::buildUi()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    auto *bar = new QHBoxLayout;
    filterEdit = new QLineEdit(central);
    filterEdit->setObjectName(QStringLiteral("filterEdit"));
    filterEdit->setPlaceholderText(tr("Filtrer les catégories..."));
    bar->addWidget(filterEdit, 1);
    enableAllButton = new QPushButton(tr("Tout activer"), central);
    enableAllButton->setObjectName(QStringLiteral("enableAllButton"));
    bar->addWidget(enableAllButton);
    disableAllButton = new QPushButton(tr("Tout désactiver"), central);
    disableAllButton->setObjectName(QStringLiteral("disableAllButton"));
    bar->addWidget(disableAllButton);
    bar->addSpacing(12);
    autoScrollCheck = new QCheckBox(tr("Auto-scroll"), central);
    autoScrollCheck->setObjectName(QStringLiteral("autoScrollCheck"));
    autoScrollCheck->setChecked(true);
    bar->addWidget(autoScrollCheck);
    bar->addSpacing(18);
    fileCheck = new QCheckBox(tr("Enregistrer dans un fichier"), central);
    fileCheck->setObjectName(QStringLiteral("fileCheck"));
    bar->addWidget(fileCheck);
    pathEdit = new QLineEdit(central);
    pathEdit->setObjectName(QStringLiteral("pathEdit"));
    pathEdit->setPlaceholderText(tr("Chemin du fichier log"));
    bar->addWidget(pathEdit, 1);
    browseButton = new QPushButton(QStringLiteral("..."), central);
    browseButton->setObjectName(QStringLiteral("browseButton"));
    bar->addWidget(browseButton);
    maxMbSpin = new QSpinBox(central);
    maxMbSpin->setObjectName(QStringLiteral("maxMbSpin"));
    maxMbSpin->setRange(1, 1024);
    maxMbSpin->setValue(10);
    bar->addWidget(maxMbSpin);
    bar->addWidget(new QLabel(tr("Mo/session"), central));
    layout->addLayout(bar);

    auto *splitter = new QSplitter(Qt::Horizontal, central);
    tree = new QTreeWidget(splitter);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setColumnCount(2);
    tree->setHeaderLabels({tr("Catégorie"), tr("Enabled")});
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tree->setRootIsDecorated(false);
    view = new QTextEdit(splitter);
    view->setObjectName(QStringLiteral("view"));
    view->setReadOnly(true);
    splitter->addWidget(tree);
    splitter->addWidget(view);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    // Must stay the first row: applyGlobalState and buildRules find it as top-level item 0. It is
    // not put in items, so the enable, disable and search actions pass it by.
    auto *global = new QTreeWidgetItem(tree);
    global->setText(0, QStringLiteral("* (Global)"));
    global->setData(0, nameRole, globalName);
    global->setFlags(global->flags() | Qt::ItemIsUserCheckable);
    global->setCheckState(checkColumn, Qt::PartiallyChecked);

    setStyleSheet(
        QStringLiteral("QTextEdit { background: #0e0e0e; color: #e8e8e8; font-family: Consolas, "
                       "'Fira Code', 'Cascadia Mono', monospace; font-size: 12px; }"));

    // Connected last, after the starting values are set. Earlier, the global row's first check
    // state would reach onTreeItemChanged and save rules built from an empty tree over the stored
    // ones before loadSettings had read them.
    connect(enableAllButton, &QPushButton::clicked, this, &DebugLogWindow::onEnableAll);
    connect(disableAllButton, &QPushButton::clicked, this, &DebugLogWindow::onDisableAll);
    connect(filterEdit, &QLineEdit::textChanged, this, &DebugLogWindow::onSearchTextChanged);
    connect(tree, &QTreeWidget::itemChanged, this, &DebugLogWindow::onTreeItemChanged);
    connect(fileCheck, &QCheckBox::toggled, this, &DebugLogWindow::onFileLoggingToggled);
    connect(browseButton, &QPushButton::clicked, this, &DebugLogWindow::onBrowseLogFile);
    connect(maxMbSpin, &QSpinBox::valueChanged, this, &DebugLogWindow::onMaxMbChanged);
}

// Logging-rule editor -------------------------------------------------------

bool DebugLogWindow::isQtCategory(const QString &name)
{
    // Tests only the first two letters, ignoring case and outer spaces: "qt.network" and "QtFoo"
    // match, and so would a program category named "qtools". Matching names get no row in the
    // tree, though their messages are still shown.
    return name.trimmed().toLower().startsWith(QLatin1String("qt"));
}

void DebugLogWindow::categoryFilter(QLoggingCategory *category)
{
    // Runs under Qt's logging-registry lock, in whatever thread creates a
    // category or changes the rules: no widget, no logging, only a post.
    if (!QCoreApplication::closingDown() && installed.load()) {
        const QString name = QString::fromLatin1(category->categoryName());
        if (!isQtCategory(name)) {
            bool isNew = false;
            {
                QMutexLocker lock(&knownNamesMutex);
                // Qt calls the filter for every category again at each rule change; the set keeps
                // those repeats from being posted. The lock is released before posting.
                if (!knownNames.contains(name)) {
                    knownNames.insert(name);
                    isNew = true;
                }
            }
            DebugLogWindow *w = theWindow.load();
            if (isNew && w)
                QMetaObject::invokeMethod(
                    w, [w, name] { w->addCategory(name); }, Qt::QueuedConnection);
        }
    }
    // Runs for every category, Qt's own included. Qt's default filter is what applies the rule
    // text, so without this call setFilterRules would have no effect on the categories.
    if (QLoggingCategory::CategoryFilter previous = previousFilter.load())
        previous(category);
}

// Both the filter and the message handler post names here, so the same one can arrive twice; the
// lookup in items makes the second call do nothing.
void DebugLogWindow::addCategory(const QString &name)
{
    if (name.isEmpty() || isQtCategory(name) || items.contains(name))
        return;
    // Building the row emits itemChanged; the flag keeps onTreeItemChanged from committing and
    // saving rules for a change the operator did not make.
    updating = true;
    auto *row = new QTreeWidgetItem(tree);
    row->setText(0, name);
    row->setData(0, nameRole, name);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(checkColumn, Qt::Unchecked);
    items.insert(name, row);
    applyRulesToItem(name, row);
    updating = false;
}

void DebugLogWindow::applyRulesToItem(const QString &name, QTreeWidgetItem *row)
{
    if (!row || name == globalName)
        return;
    // Without a line for this name, the row keeps the state it has.
    if (const std::optional<Qt::CheckState> state = categoryState(name, currentRules))
        row->setCheckState(checkColumn, *state);
}

void DebugLogWindow::applyGlobalState(const QString &rules)
{
    updating = true;
    tree->topLevelItem(0)->setCheckState(checkColumn, globalState(rules));
    updating = false;
}

// Hands the text to Qt and mirrors it in the rows that exist, without saving it. Categories that
// turn up later take their state from currentRules in addCategory.
void DebugLogWindow::applyRules(const QString &rules)
{
    QLoggingCategory::setFilterRules(rules);
    currentRules = rules;
    updating = true;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = tree->topLevelItem(i);
        const QString name = row->data(0, nameRole).toString();
        if (name == globalName)
            continue;
        if (const std::optional<Qt::CheckState> state = categoryState(name, rules))
            row->setCheckState(checkColumn, *state);
    }
    updating = false;
}

// Writes the tree as rule text, four lines for each name. With the global row checked and one
// category "net" unchecked, it gives "*.debug=true" to "*.critical=true", then "net.debug=false"
// to "net.critical=false".
QString DebugLogWindow::buildRules() const
{
    static const QLatin1String levels[] = {QLatin1String("debug"), QLatin1String("info"), QLatin1String("warning"),
                                           QLatin1String("critical")};
    QStringList lines;
    const auto addFour = [&](const QString &name, bool on) {
        for (QLatin1String level : levels)
            lines.append(
                QStringLiteral("%1.%2=%3").arg(name, level, on ? QStringLiteral("true") : QStringLiteral("false")));
    };

    // The global lines come first because Qt lets a later matching rule override an earlier one;
    // placed last, they would cancel the choices made for single categories.
    const Qt::CheckState global = tree->topLevelItem(0)->checkState(checkColumn);
    if (global != Qt::PartiallyChecked)
        addFour(globalName, global == Qt::Checked);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = tree->topLevelItem(i);
        const QString name = row->data(0, nameRole).toString();
        if (name == globalName)
            continue;
        // Unchecked rows are written as well, as false lines, and so are rows that the search
        // hides.
        addFour(name, row->checkState(checkColumn) == Qt::Checked);
    }
    return lines.join(QLatin1Char('\n'));
}

// The one path by which the operator's changes take effect: Qt, the settings and currentRules
// receive the same text, so categories added later agree with what is in force.
void DebugLogWindow::commitTreeRules()
{
    const QString rules = buildRules();
    QLoggingCategory::setFilterRules(rules);
    saveRules(rules);
    currentRules = rules;
}

void DebugLogWindow::saveRules(const QString &rules)
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    settings.setValue(QStringLiteral("rules"), rules);
}

void DebugLogWindow::onTreeItemChanged(QTreeWidgetItem *item, int column)
{
    if (!item || column != checkColumn || updating)
        return;
    // A category has no use for the partial state, so it becomes unchecked. The flag around the
    // change stops the nested signal from committing, leaving the single commit below.
    if (item->data(0, nameRole).toString() != globalName && item->checkState(checkColumn) == Qt::PartiallyChecked) {
        updating = true;
        item->setCheckState(checkColumn, Qt::Unchecked);
        updating = false;
    }
    commitTreeRules();
}

void DebugLogWindow::onEnableAll()
{
    // Holds back the signal of each row, so the rules are built, applied and saved once instead of
    // once per category. Rows hidden by the search are changed too, while the global row keeps its
    // state.
    updating = true;
    for (QTreeWidgetItem *row : std::as_const(items))
        row->setCheckState(checkColumn, Qt::Checked);
    updating = false;
    commitTreeRules();
}

void DebugLogWindow::onDisableAll()
{
    updating = true;
    for (QTreeWidgetItem *row : std::as_const(items))
        row->setCheckState(checkColumn, Qt::Unchecked);
    updating = false;
    commitTreeRules();
}

// Hides rows without touching their check states or the rules; an empty or blank text shows them
// all again.
void DebugLogWindow::onSearchTextChanged(const QString &text)
{
    const QString filter = text.trimmed();
    for (QTreeWidgetItem *row : std::as_const(items))
        row->setHidden(!filter.isEmpty() && !row->text(0).contains(filter, Qt::CaseInsensitive));
}
