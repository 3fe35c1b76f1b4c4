#pragma once

#include <QFile>
#include <QMainWindow>
#include <QMap>
#include <QString>
#include <QTimer>
#include <QtGlobal>

class QCheckBox;
class QLineEdit;
class QLoggingCategory;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The log console: a top-level window showing every message that goes
// through Qt's logging, from any thread, one coloured line each; its left
// side switches logging categories on and off, and it can copy the log to a
// text file with a size limit per session.
//
// At most one per process. It hooks into Qt's logging the first time it is
// asked for (message handler and category filter, each chained to the one
// it replaces) and unhooks when the application is about to quit. Closing
// the window only hides it.
class DebugLogWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The view keeps this many lines at most, so a long session cannot eat
    // the memory; the file keeps everything up to its size limit. Past the
    // limit the oldest lines go by the thousand: removing the first line of
    // a long document lays all of it out again, too dear for every line.
    static constexpr int maxViewLines = 20000;
    static constexpr int viewTrimLines = 1000;

    static void startup(bool open, const QString &rules);
    static void toggle();
    static void install(bool show);
    static void uninstall();
    static DebugLogWindow *ensureWindow();
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    static void categoryFilter(QLoggingCategory *category);
    static bool isQtCategory(const QString &name);

    void appendLog(QtMsgType type, const QString &category, const QString &file, int line, const QString &message);
    QString buildRules() const;

private Q_SLOTS:
    void onFileLoggingToggled(bool on);
    void onBrowseLogFile();
    void onMaxMbChanged(int value);
    void onEnableAll();
    void onDisableAll();
    void onSearchTextChanged(const QString &text);
    void onTreeItemChanged(QTreeWidgetItem *item, int column);

private:
    DebugLogWindow();

    void buildUi();
    void loadSettings();
    void saveSettings();
    void openLogFile();
    void useLogFile(const QString &chosen);
    void writeLogLine(const QString &line, bool urgent);
    void flushLogFile();
    void followTheme(const QString &themeId);

    void addCategory(const QString &name);
    void applyRules(const QString &rules);
    void applyRulesToItem(const QString &name, QTreeWidgetItem *row);
    void applyGlobalState(const QString &rules);
    void commitTreeRules();
    void saveRules(const QString &rules);

    QTreeWidget *tree = nullptr;
    QTextEdit *view = nullptr;
    QLineEdit *filterEdit = nullptr;
    QPushButton *enableAllButton = nullptr;
    QPushButton *disableAllButton = nullptr;
    QCheckBox *autoScrollCheck = nullptr;
    QCheckBox *fileCheck = nullptr;
    QLineEdit *pathEdit = nullptr;
    QPushButton *browseButton = nullptr;
    QSpinBox *maxMbSpin = nullptr;
    QMap<QString, QTreeWidgetItem *> items;
    QString startupRules;
    bool updating = false;
    QString currentRules;
    bool fileEnabled = false;
    QString filePath;
    qint64 maxBytes = 10 * 1024 * 1024;
    QFile logFile;
    qint64 bytesWritten = 0;
    bool limitReached = false;
    QTimer flushTimer;
    // The theme whose colours the lines in the view are drawn in.
    QString shownThemeId;
};
