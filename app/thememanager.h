#pragma once

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class QTimer;
class QWidget;

// Gives the whole program one of two looks, "dark" and "light", following
// the desktop's light or dark setting.
//
// A theme is a JSON file of named tokens. Applying one fills the tokens into
// the base style sheet, sets the application palette, re-colours the style
// sheets that widgets set on themselves (written in the dark theme's colours)
// and emits themeChanged. Installed as the application's event filter, it
// also themes widgets created or restyled later, the device plug-ins' own
// included, without them knowing it.
class ThemeManager : public QObject
{
    Q_OBJECT

public:
    using TokenHash = QHash<QString, QString>;

    static ThemeManager *instance();

    bool applyTheme(const QString &themeId);
    QString currentThemeId() const;
    void installAppEventFilter();
    bool eventFilter(QObject *watched, QEvent *event) override;

    QPixmap renderIcon(const QString &path, const QSize &size);
    QIcon logo(const QSize &size);
    QString systemThemeId() const;
    bool applySystemTheme();
    void startSystemThemeWatch();

    // Building blocks, public so that the token and colour rules can be
    // checked on their own.
    static bool loadTokens(const QString &themeId, TokenHash &out, QString *error);
    static TokenHash parseTokens(const QByteArray &json, QString *error);
    static QString substituteTokens(const QString &text, const TokenHash &tokens, QStringList *missing);
    static QString normalizeColor(const QString &color);
    QString processStyleSheet(const QString &base) const;

Q_SIGNALS:
    void themeChanged(QString themeId);

private:
    ThemeManager();

    void applyPalette();
    void buildColorIndex();
    void applyToWidget(QWidget *widget);
    QPixmap renderSvg(const QString &path, const QSize &size, const TokenHash &values, QString *error);
    void followSystemTheme();

    TokenHash tokens;
    TokenHash referenceTokens;
    QHash<QString, QString> colorIndex;
    QHash<QString, QPixmap> pixmapCache;
    QString m_currentThemeId;
    QString lastSystemThemeId;
    QTimer *pollTimer = nullptr;
};
