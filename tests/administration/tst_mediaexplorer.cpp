/*
 * Drives the media explorer widget against a simulated onboard computer and checks the result on
 * both sides: what the views, prompts and clipboard hold, and what the simulator's media folder
 * and request log show. One simulator and one login serve the whole run, started by the first test
 * that needs them, while the media folder is emptied before each such test. A typical test writes
 * files into that folder, builds an explorer, waits until an entry is listed, selects entries and
 * calls a slot. Dialogs are replaced by a handler that records each request and answers it at
 * once. Request counts add up over the run, so tests compare them with a count taken earlier.
 */
#include <administration/apisession.h>
#include <administration/media/mediaservice.h>
#include <administration/widgets/adminprompts.h>
#include <administration/widgets/media/explorericons.h>
#include <administration/widgets/media/exploreritemdelegate.h>
#include <administration/widgets/media/mediadownloadqueue.h>
#include <administration/widgets/media/mediaexplorerwidget.h>

#include "onboardshell.h"

#include <scratchdisk.h>
#include <screenshotpath.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrlQuery>

#include <memory>

namespace {

// The buffer is filled in whole 32-bit words, so the size has to be a multiple of four: 1000 bytes
// take 250 words, while 1002 would leave the last two bytes uninitialised.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    auto *words = reinterpret_cast<quint32 *>(bytes.data());
    QRandomGenerator::global()->fillRange(words, size / 4);
    return bytes;
}

// Missing parent folders are made first, so a test can write "dl/x.jpg" without creating "dl". A
// failed open or a short write gives false, which callers check with QVERIFY.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that can't be opened reads as empty, so a comparison with non-empty bytes also proves
// that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are listed too, so a partial file left under a dotted name would break the
// comparisons made with this list. Sorting makes the result comparable with a literal list
// whatever order the directory gives.
QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

// The tiles are read in view order and left unsorted, because that order is itself under test.
QStringList iconNames(const QListWidget &view)
{
    QStringList names;
    for (int row = 0; row < view.count(); ++row)
        names.append(view.item(row)->data(MediaExplorerWidget::nameRole).toString());
    return names;
}

// Matches the name role of column 0, not the displayed text, and looks at top-level rows alone.
// Returns null when no row has the name, which the waiting code in listed() uses as "not there
// yet".
QTreeWidgetItem *rowNamed(const QTreeWidget &view, const QString &name)
{
    for (int row = 0; row < view.topLevelItemCount(); ++row) {
        if (view.topLevelItem(row)->data(0, MediaExplorerWidget::nameRole).toString() == name)
            return view.topLevelItem(row);
    }
    return nullptr;
}

QListWidgetItem *tileNamed(const QListWidget &view, const QString &name)
{
    for (int row = 0; row < view.count(); ++row) {
        if (view.item(row)->data(MediaExplorerWidget::nameRole).toString() == name)
            return view.item(row);
    }
    return nullptr;
}

// The prompts the explorer put, answered by the test.
struct Prompts
{
    // Requests in the order they came. Tests clear this list before a second operation, or a wait
    // for a closing message would be met by the one from the first.
    QList<AdminPrompts::Request> asked;
    // Decides the answer for each request. Left empty, every request gets a default Reply, which
    // tests use for a cancelled dialog and for messages that need no answer.
    std::function<AdminPrompts::Reply(const AdminPrompts::Request &)> reply;

    // The handler is global and holds this object's address, so one instance at a time can serve a
    // test. It answers inside the call, without an event loop. Tests that use it declare it before
    // the explorer, so the widget is destroyed while the handler is still in place.
    Prompts()
    {
        AdminPrompts::setHandler([this](const AdminPrompts::Request &request, const AdminPrompts::Answer &answer) {
            asked.append(request);
            answer(reply ? reply(request) : AdminPrompts::Reply());
        });
    }
    ~Prompts() { AdminPrompts::setHandler({}); }

    QStringList texts() const
    {
        QStringList all;
        for (const AdminPrompts::Request &request : asked)
            all.append(request.text);
        return all;
    }
};

// One value goes into both the path and the text, and the button is Yes, so the same helper
// answers a folder choice, a save dialog, a text input or a question. The code that asked reads
// the field it needs.
AdminPrompts::Reply choose(const QString &value)
{
    AdminPrompts::Reply reply;
    reply.accepted = true;
    reply.button = QMessageBox::Yes;
    reply.path = value;
    reply.text = value;
    return reply;
}

} // namespace

// The media explorer over the simulator's real media folder.
class TestMediaExplorer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, then init() before each test function, and for a function with a
    // _data slot before each of its rows.
    void initTestCase();
    void init();
    void icons_data();
    void icons();
    void tintedIconsAreMadeOnce();
    void highlightsArePainted();
    void uniqueNames_data();
    void uniqueNames();
    void startsAtTheRoot();
    void history();
    void listsBothViews();
    void staleListingIsNotShown();
    void downloadsThreeByteExact();
    void singleDownloadAsksAndReplaces();
    void cancelMidBatch();
    void fullDiskLeavesNothing();
    void copyPutsLinks();
    void pasteAndDropUpload();
    void renameAndDelete();
    void deleteStaysAvailableAfterAnEmptyMenu();

private:
    QString mediaPath(const QString &relative) const { return m_sim.mediaRoot() + QLatin1Char('/') + relative; }
    // An explorer on a new media service, with the root listed.
    std::unique_ptr<MediaExplorerWidget> explorer();
    bool openFolder(MediaExplorerWidget &explorer, const QString &name);
    bool listed(MediaExplorerWidget &explorer, const QString &name);
    void select(MediaExplorerWidget &explorer, const QStringList &names);

    OnboardSimProcess m_sim;
    // The order of these members matters: the media service is built on the session pointer and is
    // declared after it, so it is destroyed first.
    std::unique_ptr<ApiSession> m_session;
    std::unique_ptr<MediaService> m_media;
    QTemporaryDir m_local;
};

void TestMediaExplorer::initTestCase()
{
    // A QSettings made without names takes these two, so anything saved that way stays apart from
    // the settings of an installed application.
    QCoreApplication::setOrganizationName(QStringLiteral("OrvantaTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_mediaexplorer"));
    QVERIFY(m_local.isValid());
}

void TestMediaExplorer::init()
{
    // The names compared below must match the slots' names exactly. A renamed helper test would no
    // longer return early and would start the simulator for nothing.
    const QString function = QTest::currentTestFunction();
    // The pure helpers need no onboard computer.
    if (function == QLatin1String("icons") || function == QLatin1String("tintedIconsAreMadeOnce")
        || function == QLatin1String("highlightsArePainted") || function == QLatin1String("uniqueNames"))
        return;
    // An empty host means the simulator has not been started yet, so later tests reuse the running
    // process and its session.
    if (m_sim.host().isEmpty()) {
        // A simulator that reports itself unavailable skips the test. Any other failed start
        // leaves the host empty and fails on the next check with the error text.
        if (!m_sim.start() && m_sim.unavailable())
            QSKIP(qPrintable(m_sim.errorText()));
        QVERIFY2(!m_sim.host().isEmpty(), qPrintable(m_sim.errorText()));
        m_session = loggedInSession(m_sim);
        QVERIFY(m_session);
    }
    // Checked outside the block as well: if the simulator came up but the login failed, the host
    // is no longer empty and the block is not entered again, so later tests stop here instead of
    // using a null session.
    QVERIFY(m_session);
    // Each test starts from an empty media store.
    for (const QString &entry : QDir(m_sim.mediaRoot()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString path = mediaPath(entry);
        // Folders need a recursive removal, since QFile::remove deletes files only.
        QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
    }
}

std::unique_ptr<MediaExplorerWidget> TestMediaExplorer::explorer()
{
    // Replacing the service destroys the one from the previous call, so an explorer built on it
    // must be gone by then. Tests keep the widget in a local variable, which ends before the
    // service does. The listing arrives later, so callers wait with listed() before touching
    // entries.
    m_media = std::make_unique<MediaService>(m_session.get());
    auto widget = std::make_unique<MediaExplorerWidget>(m_media.get());
    widget->resize(1000, 640);
    return widget;
}

bool TestMediaExplorer::listed(MediaExplorerWidget &explorer, const QString &name)
{
    // Both views must hold the entry, because select() and the activation calls look it up in
    // either one. The wait keeps events running so the reply can arrive, and gives false after 15
    // seconds.
    return QTest::qWaitFor(
        [&] { return tileNamed(*explorer.iconView(), name) && rowNamed(*explorer.listView(), name); }, 15000);
}

bool TestMediaExplorer::openFolder(MediaExplorerWidget &explorer, const QString &name)
{
    if (!listed(explorer, name))
        return false;
    // The root's path is the empty string, so no slash is put in front there: "a" from the root
    // gives "a", and "b" from inside "a" gives "a/b".
    const QString target = explorer.currentPath().isEmpty() ? name : explorer.currentPath() + QLatin1Char('/') + name;
    explorer.iconActivated(tileNamed(*explorer.iconView(), name));
    // The path is compared right after the activation, before the new folder's listing has been
    // awaited. A test that then uses entries of that folder has to call listed() first.
    return explorer.currentPath() == target;
}

void TestMediaExplorer::select(MediaExplorerWidget &explorer, const QStringList &names)
{
    // The selection is set in both views so that it holds whichever one is showing. Names that are
    // not found are passed over silently, which is why tests wait for an entry with listed()
    // before selecting.
    explorer.iconView()->clearSelection();
    explorer.listView()->clearSelection();
    for (const QString &name : names) {
        if (QListWidgetItem *tile = tileNamed(*explorer.iconView(), name))
            tile->setSelected(true);
        if (QTreeWidgetItem *row = rowNamed(*explorer.listView(), name))
            row->setSelected(true);
    }
}

void TestMediaExplorer::icons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("media");
    const QString images = QStringLiteral(":/new/prefix1/ressources/medias/galerie-dimages.png");
    const QString video = QStringLiteral(":/new/prefix1/ressources/medias/video.png");
    QTest::newRow("upper-case image") << "Photo.JPG" << false << images << true;
    QTest::newRow("last suffix decides") << "archive.tar.gz" << false << ":/icons/archive.svg" << false;
    QTest::newRow("no dot") << "README" << false << ExplorerIcons::fileIcon << false;
    QTest::newRow("folder named like a file") << "music.mp3" << true << ExplorerIcons::folderIcon << false;
    // The icon and the media flag are separate decisions: this name gets the video picture but
    // does not count as a media file. listsBothViews() sees the same split in the type column.
    QTest::newRow("transport stream") << "clip.ts" << false << video << false;
    QTest::newRow("video") << "CLIP.MP4" << false << video << true;
    QTest::newRow("audio") << "take.flac" << false << ":/icons/audio.svg" << true;
    QTest::newRow("code") << "main.cpp" << false << ":/icons/code.svg" << false;
}

void TestMediaExplorer::icons()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    QFETCH(QString, resource);
    QFETCH(bool, media);
    MediaService::Entry entry;
    entry.name = name;
    entry.isDir = folder;
    // Equal cache keys mean the same shared icon, not merely an equal picture. This comparison
    // works because tintedIcon() returns its kept icon on a second call, which
    // tintedIconsAreMadeOnce() checks.
    QCOMPARE(ExplorerIcons::iconForEntry(entry).cacheKey(), ExplorerIcons::tintedIcon(resource).cacheKey());
    // The media flag is compared for files only, so the value in the folder row is not used.
    if (!folder)
        QCOMPARE(ExplorerIcons::isMediaFile(entry), media);
    // Every picture the table names is there, drawn in the tint colour.
    const QImage picture = ExplorerIcons::tintedIcon(resource).pixmap(32, 32).toImage();
    QVERIFY2(!picture.isNull(), qPrintable(resource));
    bool tinted = false;
    for (int y = 0; y < picture.height() && !tinted; ++y) {
        for (int x = 0; x < picture.width() && !tinted; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Only fully opaque pixels are compared, since soft edges carry a partial alpha. One
            // matching pixel is enough and ends both loops.
            tinted = pixel.alpha() == 255 && pixel.rgb() == ExplorerIcons::tint.rgb();
        }
    }
    QVERIFY2(tinted, qPrintable(resource));
}

void TestMediaExplorer::tintedIconsAreMadeOnce()
{
    const QIcon first = ExplorerIcons::tintedIcon(QStringLiteral(":/icons/pdf.svg"));
    QCOMPARE(ExplorerIcons::tintedIcon(QStringLiteral(":/icons/pdf.svg")).cacheKey(), first.cacheKey());
    // A path without a picture gives its empty icon, kept as well.
    const QIcon missing = ExplorerIcons::tintedIcon(QStringLiteral(":/icons/none.svg"));
    QVERIFY(missing.pixmap(16, 16).isNull());
    QCOMPARE(ExplorerIcons::tintedIcon(QStringLiteral(":/icons/none.svg")).cacheKey(), missing.cacheKey());
}

void TestMediaExplorer::highlightsArePainted()
{
    QListWidget view;
    view.setViewMode(QListView::IconMode);
    view.setIconSize(QSize(64, 64));
    view.setGridSize(QSize(120, 110));
    view.addItem(QStringLiteral("clip.mp4"));
    view.resize(300, 200);
    // The delegate is painted straight into an image with a hand-made option, so the view is never
    // shown and supplies only the model, the font and the palette.
    ExplorerItemDelegate delegate;
    const QModelIndex index = view.model()->index(0, 0);
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.rect = QRect(0, 0, 120, 110);
    option.decorationSize = QSize(64, 64);
    option.decorationPosition = QStyleOptionViewItem::Top;
    option.displayAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    option.features |= QStyleOptionViewItem::HasDisplay;

    const auto paint = [&](QStyle::State state) {
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        // Black marks what the delegate left untouched: the checks below read a black pixel as
        // "nothing painted here".
        image.fill(Qt::black);
        QPainter painter(&image);
        // Each call paints from a fresh copy of the option, so the state of one picture cannot
        // leak into the next.
        QStyleOptionViewItem copy(option);
        copy.state = state | QStyle::State_Enabled;
        delegate.paint(&painter, copy, index);
        return image;
    };
    // Selected: the accent only behind the text, at the cell's foot.
    const QImage selected = paint(QStyle::State_Selected);
    // This point lies in the upper part of the cell, where the icon would be. It has to stay
    // black, or the accent would cover the whole cell instead of the text strip.
    QCOMPARE(selected.pixelColor(60, 20).rgb(), QColor(Qt::black).rgb());
    int accent = 0;
    for (int x = 0; x < 120; ++x) {
        const QColor pixel = selected.pixelColor(x, 100);
        // Each bluish pixel on the line ten pixels above the cell's foot adds one. More than 10 of
        // the 120 must match, which leaves room for glyph pixels and for the strip being narrower
        // than the cell.
        accent += pixel.blue() > 120 && pixel.green() > 100 && pixel.red() < 120;
    }
    QVERIFY2(accent > 10, qPrintable(QString::number(accent)));
    // Hovered: the darker rounded cell everywhere but its corners.
    const QImage hovered = paint(QStyle::State_MouseOver);
    const QColor inside = hovered.pixelColor(60, 4);
    // The range asks for a colour that is dark yet not the black background. The corner checked
    // next must still be black, as a rounded shape leaves it out.
    QVERIFY(inside.blue() > 30 && inside.blue() < 60);
    QCOMPARE(hovered.pixelColor(0, 0).rgb(), QColor(Qt::black).rgb());
}

void TestMediaExplorer::uniqueNames_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("chosen");
    // Both "x.jpg" and "x_1.jpg" are on disk, so the counter has to go on to 2, while "y.jpg" is
    // free and keeps its name.
    QTest::newRow("taken twice") << QStringList {"x.jpg", "x_1.jpg"} << QStringList {"x.jpg", "y.jpg"}
                                 << QStringList {"x_2.jpg", "y.jpg"};
    QTest::newRow("no extension") << QStringList {"notes"} << QStringList {"notes"} << QStringList {"notes_1"};
    QTest::newRow("same name twice in a batch")
        << QStringList {} << QStringList {"a.bin", "a.bin"} << QStringList {"a.bin", "a_1.bin"};
    // The number goes before the last suffix only: "c.tar.gz" is split into "c.tar" and "gz" and
    // becomes "c.tar_1.gz".
    QTest::newRow("complete base name") << QStringList {"c.tar.gz"} << QStringList {"c.tar.gz"}
                                        << QStringList {"c.tar_1.gz"};
}

void TestMediaExplorer::uniqueNames()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, names);
    QFETCH(QStringList, chosen);
    QTemporaryDir folder;
    for (const QString &name : present)
        QVERIFY(writeFile(folder.filePath(name), "x"));
    // One set serves all names of a row, because this loop writes none of the chosen files. In the
    // row with "a.bin" twice the folder is empty, so only the set can tell the second call that
    // the name is taken and lead it to "a_1.bin".
    QSet<QString> reserved;
    QStringList got;
    for (const QString &name : names)
        got.append(QFileInfo(MediaDownloadQueue::uniqueLocalPath(folder.path(), name, reserved)).fileName());
    QCOMPARE(got, chosen);
}

void TestMediaExplorer::startsAtTheRoot()
{
    // Counted before the explorer is built, since building it is what sends the first listing
    // request. The simulator's log also holds the requests of earlier tests.
    const qsizetype before = m_sim.requests(QStringLiteral("/media/list")).size();
    auto widget = explorer();
    QCOMPARE(widget->pathEdit()->text(), QStringLiteral("/"));
    QVERIFY(!widget->backAction()->isEnabled());
    QVERIFY(!widget->forwardAction()->isEnabled());
    QVERIFY(!widget->upAction()->isEnabled());
    QCOMPARE(widget->history(), QStringList {QString()});
    QCOMPARE(widget->historyIndex(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.requests(QStringLiteral("/media/list")).size(), before + 1, 15000);
    // The root is asked for with no query at all, not with an empty path parameter.
    QCOMPARE(m_sim.requests(QStringLiteral("/media/list")).last().value(QStringLiteral("rawQuery")).toString(),
             QString());
}

void TestMediaExplorer::history()
{
    QVERIFY(QDir().mkpath(mediaPath(QStringLiteral("a/b"))));
    QVERIFY(QDir().mkpath(mediaPath(QStringLiteral("c"))));
    auto widget = explorer();
    QVERIFY(openFolder(*widget, QStringLiteral("a")));
    QVERIFY(openFolder(*widget, QStringLiteral("b")));
    QCOMPARE(widget->history(), (QStringList {QString(), "a", "a/b"}));
    QCOMPARE(widget->pathEdit()->text(), QStringLiteral("a/b"));

    // Up records its way: a/b to a, then a to the root.
    widget->navigateUp();
    QCOMPARE(widget->currentPath(), QStringLiteral("a"));
    QCOMPARE(widget->history(), (QStringList {QString(), "a", "a/b", "a"}));
    widget->navigateUp();
    QCOMPARE(widget->currentPath(), QString());
    QVERIFY(!widget->upAction()->isEnabled());
    widget->navigateUp();
    // Three entries from opening the folders and two from going up make five. The third call, made
    // at the root, adds none.
    QCOMPARE(widget->history().size(), 5);

    // Back moves the index and leaves the entries alone: from 4 to 2, which is "a/b", and after
    // two more steps to 0, where a further call changes nothing.
    widget->navigateBack();
    widget->navigateBack();
    QCOMPARE(widget->currentPath(), QStringLiteral("a/b"));
    QVERIFY(widget->forwardAction()->isEnabled());
    widget->navigateBack();
    widget->navigateBack();
    QCOMPARE(widget->historyIndex(), 0);
    QVERIFY(!widget->backAction()->isEnabled());
    widget->navigateBack();
    QCOMPARE(widget->historyIndex(), 0);
    // A recorded step from the root drops everything after it.
    QVERIFY(openFolder(*widget, QStringLiteral("c")));
    QCOMPARE(widget->history(), (QStringList {QString(), "c"}));
    QVERIFY(widget->backAction()->isEnabled());
    QVERIFY(!widget->forwardAction()->isEnabled());

    // A path typed in the field, "/" for the root as shown.
    widget->pathEdit()->setText(QStringLiteral("a/b"));
    // Setting the text from code does not count as typing for a line edit, so the slot is called
    // by hand.
    widget->pathEdited();
    QCOMPARE(widget->currentPath(), QStringLiteral("a/b"));
    widget->pathEdit()->setText(QStringLiteral("/"));
    widget->pathEdited();
    QVERIFY(listed(*widget, QStringLiteral("a")));
}

void TestMediaExplorer::listsBothViews()
{
    QVERIFY(writeFile(mediaPath(QStringLiteral("CLIP.MP4")), randomBytes(3 * 1024 * 1024)));
    QVERIFY(writeFile(mediaPath(QStringLiteral("clip.ts")), randomBytes(2048)));
    QVERIFY(writeFile(mediaPath(QStringLiteral("Photo.JPG")), randomBytes(1536)));
    // The name carries markup without a slash, which a file name cannot contain. It must come back
    // from the views as plain text, letter for letter.
    QVERIFY(writeFile(mediaPath(QStringLiteral("<b>bold<i>.txt")), "plain"));
    QVERIFY(writeFile(mediaPath(QStringLiteral("README")), "r"));
    QVERIFY(QDir().mkpath(mediaPath(QStringLiteral("music.mp3"))));
    const QDateTime stamp = QDateTime::fromSecsSinceEpoch(1767225600);
    QFile clip(mediaPath(QStringLiteral("CLIP.MP4")));
    // The time is set after the content is written, because writing would change it again, and on
    // an open file, as setFileTime() requires. A fixed time lets the date column be compared
    // exactly below.
    QVERIFY(clip.open(QIODevice::ReadWrite) && clip.setFileTime(stamp, QFileDevice::FileModificationTime));
    clip.close();

    auto widget = explorer();
    widget->show();
    QVERIFY(listed(*widget, QStringLiteral("music.mp3")));
    // The icon grid keeps the listing's order (the simulator's, by name).
    QCOMPARE(iconNames(*widget->iconView()),
             (QStringList {"<b>bold<i>.txt", "CLIP.MP4", "Photo.JPG", "README", "clip.ts", "music.mp3"}));
    const QTreeWidget &list = *widget->listView();
    QCOMPARE(list.topLevelItemCount(), 6);
    QTreeWidgetItem *video = rowNamed(list, QStringLiteral("CLIP.MP4"));
    QCOMPARE(video->text(2), QStringLiteral("Média"));
    QCOMPARE(video->text(3), QLocale().formattedDataSize(3 * 1024 * 1024, 2));
    QCOMPARE(video->text(1), QLocale().toString(stamp, QLocale::ShortFormat));
    // The same suffix that gets the video icon in icons() is listed as a plain file, because it is
    // not in the media group.
    QCOMPARE(rowNamed(list, QStringLiteral("clip.ts"))->text(2), QStringLiteral("Fichier"));
    QCOMPARE(rowNamed(list, QStringLiteral("music.mp3"))->text(2), QStringLiteral("Dossier"));
    QCOMPARE(rowNamed(list, QStringLiteral("music.mp3"))->text(3), QStringLiteral("—"));
    QVERIFY(!rowNamed(list, QStringLiteral("music.mp3"))->data(0, MediaExplorerWidget::folderRole).isNull());
    QVERIFY(rowNamed(list, QStringLiteral("music.mp3"))->data(0, MediaExplorerWidget::folderRole).toBool());
    // The list is sorted by name, whatever the listing's order.
    for (int row = 1; row < list.topLevelItemCount(); ++row)
        QVERIFY(list.topLevelItem(row - 1)->text(0) <= list.topLevelItem(row)->text(0));

    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    select(*widget, {QStringLiteral("Photo.JPG")});
    QVERIFY(widget->grab().save(screenshotPath(QStringLiteral("media-explorer-icons.png"))));
    widget->toggleView();
    auto *stack = widget->findChild<QStackedWidget *>();
    QCOMPARE(stack->currentWidget(), widget->listView());
    QVERIFY(widget->grab().save(screenshotPath(QStringLiteral("media-explorer-list.png"))));
    widget->toggleView();
    QCOMPARE(stack->currentWidget(), widget->iconView());
}

void TestMediaExplorer::staleListingIsNotShown()
{
    QVERIFY(writeFile(mediaPath(QStringLiteral("kept.txt")), "k"));
    auto widget = explorer();
    QVERIFY(listed(*widget, QStringLiteral("kept.txt")));
    // A listing that answers no request of the explorer's (one that came
    // late for a folder left since) leaves the views alone.
    MediaService::Entry stale;
    stale.name = QStringLiteral("stale.txt");
    // The listing in the root has already arrived, so no request is open when this signal comes.
    // The explorer has to ignore it for that reason, not because of its content.
    Q_EMIT m_media->listReady({stale});
    QCOMPARE(iconNames(*widget->iconView()), QStringList {"kept.txt"});
    QVERIFY(!rowNamed(*widget->listView(), QStringLiteral("stale.txt")));
    // The refreshed listing is shown again.
    QVERIFY(writeFile(mediaPath(QStringLiteral("new.txt")), "n"));
    widget->slotRefresh();
    QVERIFY(listed(*widget, QStringLiteral("new.txt")));
}

void TestMediaExplorer::downloadsThreeByteExact()
{
    const QByteArray x = randomBytes(700 * 1024);
    const QByteArray y = randomBytes(64 * 1024);
    const QByteArray z = randomBytes(5 * 1024 * 1024);
    QVERIFY(writeFile(mediaPath(QStringLiteral("dl/x.jpg")), x));
    QVERIFY(writeFile(mediaPath(QStringLiteral("dl/y.jpg")), y));
    QVERIFY(writeFile(mediaPath(QStringLiteral("dl/zz")), z));
    QTemporaryDir target;
    QVERIFY(writeFile(target.filePath(QStringLiteral("x.jpg")), "older x"));
    QVERIFY(writeFile(target.filePath(QStringLiteral("x_1.jpg")), "older x 1"));

    Prompts prompts;
    // Only the folder question gets an answer. The closing message goes through the same handler
    // and is given a default Reply.
    prompts.reply = [&](const AdminPrompts::Request &request) {
        return request.kind == AdminPrompts::Kind::Directory ? choose(target.path()) : AdminPrompts::Reply();
    };
    auto widget = explorer();
    QVERIFY(openFolder(*widget, QStringLiteral("dl")));
    QVERIFY(listed(*widget, QStringLiteral("zz")));
    select(*widget, {QStringLiteral("x.jpg"), QStringLiteral("y.jpg"), QStringLiteral("zz")});
    widget->slotDownload();
    QTRY_VERIFY_WITH_TIMEOUT(prompts.texts().contains(QStringLiteral("Téléchargement terminé.")), 30000);
    QCOMPARE(prompts.asked.constFirst().kind, AdminPrompts::Kind::Directory);
    // One folder question and one closing message: a question for each file or an error message
    // would raise the count.
    QCOMPARE(prompts.asked.size(), 2);
    QCOMPARE(filesIn(target.path()), (QStringList {"x.jpg", "x_1.jpg", "x_2.jpg", "y.jpg", "zz"}));
    QCOMPARE(readFile(target.filePath(QStringLiteral("x_2.jpg"))), x);
    QCOMPARE(readFile(target.filePath(QStringLiteral("y.jpg"))), y);
    QCOMPARE(readFile(target.filePath(QStringLiteral("zz"))), z);
    QCOMPARE(readFile(target.filePath(QStringLiteral("x.jpg"))), QByteArray("older x"));
    QVERIFY(!widget->downloads()->progressDialog()->isVisible());
    // The counters are back at zero once the batch has ended, so the next one starts its numbering
    // afresh.
    QCOMPARE(widget->downloads()->totalDownloads(), 0);

    // The same three again: they take the next free names, the last folder
    // is offered first.
    prompts.asked.clear();
    // The selection made for the first batch still stands. With "x.jpg" to "x_2.jpg" now on disk
    // the next free name is "x_3.jpg", and the other two files get their first number.
    widget->slotDownload();
    QTRY_VERIFY_WITH_TIMEOUT(prompts.texts().contains(QStringLiteral("Téléchargement terminé.")), 30000);
    QCOMPARE(prompts.asked.constFirst().path, target.path());
    QCOMPARE(filesIn(target.path()),
             (QStringList {"x.jpg", "x_1.jpg", "x_2.jpg", "x_3.jpg", "y.jpg", "y_1.jpg", "zz", "zz_1"}));
}

void TestMediaExplorer::singleDownloadAsksAndReplaces()
{
    const QByteArray bytes = randomBytes(200 * 1024);
    QVERIFY(writeFile(mediaPath(QStringLiteral("one/clip.mp4")), bytes));
    // A name from the onboard computer that is no plain file name here.
    QVERIFY(writeFile(mediaPath(QStringLiteral("one/back\\slash.txt")), "b"));
    QTemporaryDir target;
    const QString chosen = target.filePath(QStringLiteral("kept.mp4"));
    QVERIFY(writeFile(chosen, "to be replaced"));
    Prompts prompts;
    prompts.reply = [&](const AdminPrompts::Request &request) {
        return request.kind == AdminPrompts::Kind::SaveFile ? choose(chosen) : AdminPrompts::Reply();
    };
    auto widget = explorer();
    QVERIFY(openFolder(*widget, QStringLiteral("one")));
    QVERIFY(listed(*widget, QStringLiteral("clip.mp4")));
    widget->listActivated(rowNamed(*widget->listView(), QStringLiteral("clip.mp4")), 0);
    QTRY_VERIFY_WITH_TIMEOUT(prompts.texts().contains(QStringLiteral("Téléchargement terminé.")), 30000);
    QCOMPARE(prompts.asked.constFirst().title, QStringLiteral("Save Media"));
    QVERIFY(prompts.asked.constFirst().path.endsWith(QStringLiteral("/clip.mp4")));
    QCOMPARE(readFile(chosen), bytes);
    // The replaced file is the only one in the folder, hidden files included, so no temporary file
    // is left beside it.
    QCOMPARE(filesIn(target.path()), QStringList {"kept.mp4"});

    // The save dialog is offered a plain name; a cancelled one downloads
    // nothing.
    prompts.asked.clear();
    // With no reply set the save dialog gets a default Reply, which plays the operator closing it
    // without a choice.
    prompts.reply = {};
    const qsizetype before = m_sim.requests(QStringLiteral("/media/download")).size();
    widget->iconActivated(tileNamed(*widget->iconView(), QStringLiteral("back\\slash.txt")));
    QCOMPARE(prompts.asked.size(), 1);
    // The backslash keeps this name from being offered as it is, and "download" takes its place.
    // The folder offered is that of the file saved before.
    QCOMPARE(QFileInfo(prompts.asked.constFirst().path).fileName(), QStringLiteral("download"));
    QCOMPARE(QFileInfo(prompts.asked.constFirst().path).absolutePath(), target.path());
    QTest::qWait(0);
    QCOMPARE(m_sim.requests(QStringLiteral("/media/download")).size(), before);
}

void TestMediaExplorer::cancelMidBatch()
{
    const QByteArray first = randomBytes(2 * 1024 * 1024);
    QVERIFY(writeFile(mediaPath(QStringLiteral("big/1.bin")), first));
    QVERIFY(writeFile(mediaPath(QStringLiteral("big/2.bin")), randomBytes(40 * 1024 * 1024)));
    QVERIFY(writeFile(mediaPath(QStringLiteral("big/3.bin")), randomBytes(1024)));
    QTemporaryDir target;
    Prompts prompts;
    // The first batch has three files and asks for a folder. The later one has a single file and
    // asks for a file name, so both kinds need an answer here.
    prompts.reply = [&](const AdminPrompts::Request &request) {
        if (request.kind == AdminPrompts::Kind::SaveFile)
            return choose(QDir(target.path()).filePath(QStringLiteral("3.bin")));
        return request.kind == AdminPrompts::Kind::Directory ? choose(target.path()) : AdminPrompts::Reply();
    };
    auto widget = explorer();
    QVERIFY(openFolder(*widget, QStringLiteral("big")));
    QVERIFY(listed(*widget, QStringLiteral("3.bin")));
    select(*widget, {QStringLiteral("1.bin"), QStringLiteral("2.bin"), QStringLiteral("3.bin")});

    // The operator cancels while the second file is half-way.
    bool cancelled = false;
    QString labelWhenCancelled;
    QStringList partWhenCancelled;
    // The progress dialog is there only once a download has begun, so this runs right after
    // slotDownload(), before the event loop can deliver any progress. It returns false when there
    // is no dialog to watch.
    const auto watchProgress = [&] {
        QProgressDialog *dialog = widget->downloads()->progressDialog();
        if (!dialog)
            return false;
        auto *bar = dialog->findChild<QProgressBar *>();
        auto *label = dialog->findChild<QLabel *>();
        connect(bar, &QProgressBar::valueChanged, this, [&, dialog, label](int value) {
            // Acts once, on the second file, while the bar stands between 1 and 49. The connection
            // outlives the first batch, and the flag makes the slot return at once from then on.
            if (cancelled || !label->text().contains(QStringLiteral("(2/3)")) || value <= 0 || value >= 50)
                return;
            // The flag is set before the click, since cancelling may move the bar and enter this
            // slot again. The label and the folder are also read first, because the cancel can
            // change both.
            cancelled = true;
            labelWhenCancelled = label->text();
            partWhenCancelled = filesIn(target.path());
            dialog->findChild<QPushButton *>()->click();
        });
        return true;
    };
    widget->slotDownload();
    QVERIFY(watchProgress());
    QTRY_VERIFY_WITH_TIMEOUT(cancelled, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!widget->downloads()->isRunning(), 15000);
    QCOMPARE(labelWhenCancelled, QStringLiteral("Downloading 2.bin (2/3)"));
    // Half-way, nothing stood under the second file's name yet.
    QCOMPARE(partWhenCancelled, QStringList {"1.bin"});
    // After the cancel the finished first file stays, the second leaves nothing behind, and the
    // third was never fetched.
    QCOMPARE(filesIn(target.path()), QStringList {"1.bin"});
    QCOMPARE(readFile(target.filePath(QStringLiteral("1.bin"))), first);
    QVERIFY(!prompts.texts().contains(QStringLiteral("Téléchargement terminé.")));
    QCOMPARE(m_sim.requests(QStringLiteral("/media/download")).size() >= 2, true);
    QCOMPARE(widget->downloads()->totalDownloads(), 0);
    QCOMPARE(widget->downloads()->finishedDownloads(), 0);

    // The next batch counts from 1 again.
    QString label;
    select(*widget, {QStringLiteral("3.bin")});
    widget->slotDownload();
    // The label is read before any events run, so it shows the numbering as the new batch set it:
    // 1 of 1, not a continuation of the cancelled 2 of 3.
    QProgressDialog *dialog = widget->downloads()->progressDialog();
    label = dialog->labelText();
    QCOMPARE(label, QStringLiteral("Downloading 3.bin (1/1)"));
    QTRY_VERIFY_WITH_TIMEOUT(prompts.texts().contains(QStringLiteral("Téléchargement terminé.")), 30000);
}

void TestMediaExplorer::fullDiskLeavesNothing()
{
    // The disk holds 1 MiB, so the 3 MiB file cannot fit, while the five bytes of the small one
    // can once the space of the failed file is released.
    ScratchDisk disk(1024 * 1024);
    if (!disk.isValid())
        QSKIP(qPrintable(disk.why()));
    QVERIFY(writeFile(mediaPath(QStringLiteral("full/large.bin")), randomBytes(3 * 1024 * 1024)));
    QVERIFY(writeFile(mediaPath(QStringLiteral("full/small.bin")), "small"));
    Prompts prompts;
    prompts.reply = [&](const AdminPrompts::Request &request) {
        return request.kind == AdminPrompts::Kind::Directory ? choose(disk.path()) : AdminPrompts::Reply();
    };
    auto widget = explorer();
    QVERIFY(openFolder(*widget, QStringLiteral("full")));
    QVERIFY(listed(*widget, QStringLiteral("small.bin")));
    select(*widget, {QStringLiteral("large.bin"), QStringLiteral("small.bin")});
    widget->slotDownload();
    // The closing message comes even though one file failed: an error ends that file, not the
    // batch.
    QTRY_VERIFY_WITH_TIMEOUT(prompts.texts().contains(QStringLiteral("Téléchargement terminé.")), 30000);
    // The file that did not fit is told and gone; the next one came whole.
    const QStringList texts = prompts.texts();
    QVERIFY2(texts.contains(QStringLiteral("Download failed: No space left on device")), qPrintable(texts.join('|')));
    QCOMPARE(filesIn(disk.path()), QStringList {"small.bin"});
    QCOMPARE(readFile(QDir(disk.path()).filePath(QStringLiteral("small.bin"))), QByteArray("small"));
}

void TestMediaExplorer::copyPutsLinks()
{
    for (const char *name : {"a.jpg", "b c.mp4", "d.txt"})
        QVERIFY(writeFile(mediaPath(QStringLiteral("links/") + QLatin1String(name)), "x"));
    auto widget = explorer();
    QVERIFY(openFolder(*widget, QStringLiteral("links")));
    QVERIFY(listed(*widget, QStringLiteral("d.txt")));
    select(*widget, {QStringLiteral("a.jpg"), QStringLiteral("b c.mp4"), QStringLiteral("d.txt")});
    // Emptied first, so that links left by something else cannot satisfy the checks below.
    QApplication::clipboard()->clear();
    widget->slotCopy();
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime);
    QCOMPARE(mime->urls().size(), 3);
    const QStringList lines = mime->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QStringList files;
    for (const QUrl &url : mime->urls()) {
        QCOMPARE(url.path(), QStringLiteral("/media/raw"));
        // The file's path travels in the query in encoded form. Fully decoded, the space in "b
        // c.mp4" is back, while the text copy checked below must contain no space.
        files.append(QUrlQuery(url).queryItemValue(QStringLiteral("file"), QUrl::FullyDecoded));
    }
    // The order of the links follows the selection, which promises none, so they are sorted before
    // the comparison.
    files.sort();
    QCOMPARE(files, (QStringList {"links/a.jpg", "links/b c.mp4", "links/d.txt"}));
    QVERIFY(!mime->text().contains(QLatin1Char(' ')));

    // Pasting those remote links uploads nothing.
    const qsizetype uploads = m_sim.requests(QStringLiteral("/media/upload")).size();
    // The clipboard still holds the three links from the copy. They are not local files, so the
    // number of uploads must stay the same.
    widget->slotPaste();
    QTest::qWait(0);
    QCOMPARE(m_sim.requests(QStringLiteral("/media/upload")).size(), uploads);
}

void TestMediaExplorer::pasteAndDropUpload()
{
    QVERIFY(QDir().mkpath(mediaPath(QStringLiteral("up"))));
    const QByteArray pasted = randomBytes(256 * 1024);
    const QByteArray dropped = randomBytes(1000);
    QVERIFY(writeFile(m_local.filePath(QStringLiteral("pasted.jpg")), pasted));
    QVERIFY(writeFile(m_local.filePath(QStringLiteral("dropped.txt")), dropped));
    Prompts prompts;
    auto widget = explorer();
    QVERIFY(openFolder(*widget, QStringLiteral("up")));

    // Allocated on the heap because the clipboard takes ownership of it. The drag data further
    // down can live on the stack, since the events only point to it and are handled within
    // sendEvent().
    auto *mime = new QMimeData;
    // One local file and one web address are pasted together. The folder check below shows that
    // only the local one was uploaded.
    mime->setUrls({QUrl::fromLocalFile(m_local.filePath(QStringLiteral("pasted.jpg"))),
                   QUrl(QStringLiteral("http://127.0.0.1/elsewhere.jpg"))});
    QApplication::clipboard()->setMimeData(mime);
    widget->slotPaste();
    QTRY_VERIFY_WITH_TIMEOUT(prompts.texts().contains(QStringLiteral("Import terminé.")), 15000);
    QCOMPARE(prompts.asked.constFirst().title, QStringLiteral("Terminé."));
    QCOMPARE(readFile(mediaPath(QStringLiteral("up/pasted.jpg"))), pasted);
    QCOMPARE(QDir(mediaPath(QStringLiteral("up"))).entryList(QDir::Files), QStringList {"pasted.jpg"});
    QVERIFY(listed(*widget, QStringLiteral("pasted.jpg")));
    const QString query =
        m_sim.requests(QStringLiteral("/media/upload")).last().value(QStringLiteral("query")).toString();
    // The upload names the folder that is open in the explorer, relative to the media root.
    QCOMPARE(QUrlQuery(query).queryItemValue(QStringLiteral("path")), QStringLiteral("up"));

    // Dropped from the desktop: a drag of files is accepted, then uploaded.
    QMimeData drag;
    drag.setUrls({QUrl::fromLocalFile(m_local.filePath(QStringLiteral("dropped.txt")))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &drag, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &drag, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget.get(), &drop);
    QVERIFY(listed(*widget, QStringLiteral("dropped.txt")));
    QCOMPARE(readFile(mediaPath(QStringLiteral("up/dropped.txt"))), dropped);

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Cleared by hand, so that the event can end up accepted only if the widget accepts it.
    refused.setAccepted(false);
    QCoreApplication::sendEvent(widget.get(), &refused);
    QVERIFY(!refused.isAccepted());
}

void TestMediaExplorer::renameAndDelete()
{
    // Each file contains its own name, so finding "a.txt" inside "renamed.txt" later proves that
    // this very file was renamed.
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        QVERIFY(writeFile(mediaPath(QStringLiteral("edit/") + QLatin1String(name)), name));
    Prompts prompts;
    // The rename input gets the new name. Everything else, including the question before a
    // deletion, gets a Yes.
    prompts.reply = [](const AdminPrompts::Request &request) {
        return request.kind == AdminPrompts::Kind::TextInput ? choose(QStringLiteral("renamed.txt"))
                                                             : choose(QString());
    };
    auto widget = explorer();
    QVERIFY(openFolder(*widget, QStringLiteral("edit")));
    QVERIFY(listed(*widget, QStringLiteral("c.txt")));

    // Two selected: no rename is asked.
    select(*widget, {QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    widget->slotRename();
    QVERIFY(prompts.asked.isEmpty());

    select(*widget, {QStringLiteral("a.txt")});
    widget->slotRename();
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.constFirst().title, QStringLiteral("Renommer"));
    QCOMPARE(prompts.asked.constFirst().label, QStringLiteral("Nouveau nom :"));
    QCOMPARE(prompts.asked.constFirst().text, QStringLiteral("a.txt"));
    QVERIFY(listed(*widget, QStringLiteral("renamed.txt")));
    QCOMPARE(readFile(mediaPath(QStringLiteral("edit/renamed.txt"))), QByteArray("a.txt"));
    const QJsonObject renameRequest = m_sim.requests(QStringLiteral("/media/rename")).last();
    QCOMPARE(renameRequest.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));

    // Two deletions, then one listing 300 ms later.
    select(*widget, {QStringLiteral("b.txt"), QStringLiteral("c.txt")});
    // The deletion is started from the list view. select() has marked the rows there too, so the
    // switch does not lose the selection.
    widget->toggleView();
    const qsizetype deletes = m_sim.requests(QStringLiteral("/media/delete")).size();
    const qsizetype lists = m_sim.requests(QStringLiteral("/media/list")).size();
    widget->slotDelete();
    QCOMPARE(prompts.asked.last().text, QStringLiteral("Voulez-vous vraiment supprimer ces éléments ?"));
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.requests(QStringLiteral("/media/delete")).size(), deletes + 2, 15000);
    // Waiting for the row to vanish means that the new listing has been shown. Only then is the
    // count of listings final enough to show that two deletions led to a single refresh.
    QTRY_VERIFY_WITH_TIMEOUT(!rowNamed(*widget->listView(), QStringLiteral("c.txt")), 15000);
    QCOMPARE(m_sim.requests(QStringLiteral("/media/list")).size(), lists + 1);
    QCOMPARE(QDir(mediaPath(QStringLiteral("edit"))).entryList(QDir::Files), QStringList {"renamed.txt"});

    // A "No" deletes nothing.
    prompts.reply = [](const AdminPrompts::Request &) {
        AdminPrompts::Reply reply;
        reply.button = QMessageBox::No;
        return reply;
    };
    select(*widget, {QStringLiteral("renamed.txt")});
    widget->slotDelete();
    QTest::qWait(0);
    QCOMPARE(m_sim.requests(QStringLiteral("/media/delete")).size(), deletes + 2);
}

void TestMediaExplorer::deleteStaysAvailableAfterAnEmptyMenu()
{
    QVERIFY(writeFile(mediaPath(QStringLiteral("m.txt")), "m"));
    auto widget = explorer();
    widget->show();
    QVERIFY(listed(*widget, QStringLiteral("m.txt")));
    widget->iconView()->clearSelection();
    // Starts as true, so the test fails if the timer below never reads the action's state.
    bool shownEnabled = true;
    // Queued before the menu is asked for, because the signal does not return until the menu is
    // closed. The timer fires inside the menu's own event loop, reads the action as the operator
    // would see it and closes the menu.
    QTimer::singleShot(0, widget.get(), [&] {
        shownEnabled = widget->deleteAction()->isEnabled();
        widget->contextMenu()->close();
    });
    Q_EMIT widget->iconView()->customContextMenuRequested(QPoint(5, 5));
    // Over nothing the menu offered no deletion...
    QVERIFY(!shownEnabled);
    // ...but the toolbar's button works again for a later selection.
    QVERIFY(widget->deleteAction()->isEnabled());
}

// Supplies the QApplication that the widgets, the clipboard and the pixmaps need, then runs the
// test slots in the order of their declaration.
QTEST_MAIN(TestMediaExplorer)
#include "tst_mediaexplorer.moc"
