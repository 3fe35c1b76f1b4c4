#pragma once

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class QTimer;
class QWidget;
class ThemeStyle;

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

    // Marks a surface whose design is its own and cannot follow the theme
    // (the welcome page's dark gradients, the tuning page's light panels):
    // it and everything in it, pop-ups included, keep the look `lookId`
    // whatever the current theme, so that no part of it is re-coloured while
    // its neighbours are not.
    static void keepOwnColors(QWidget *surface, const QString &lookId);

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
    static QPalette paletteFor(const TokenHash &values);
    void installStyle();
    void buildColorIndex();
    void applyToWidget(QWidget *widget);
    static QString ownLook(const QWidget *widget);
    static QString surroundingLook(const QWidget *widget);
    const TokenHash &lookTokens(const QString &lookId);
    QString processStyleSheet(const QString &base, const TokenHash &values) const;
    QString themedStyleSheet(const QWidget *widget, const QString &base);
    void applySurfacePalette(QWidget *surface);
    QPixmap renderSvg(const QString &path, const QSize &size, const TokenHash &values, QString *error);
    void followSystemTheme();

    TokenHash tokens;
    TokenHash referenceTokens;
    QHash<QString, QString> colorIndex;
    // The base style sheet as last read, and the looks other than the
    // current one that surfaces keep: their tokens and the base style sheet
    // they fill, which such a surface lays beneath its own rules.
    struct Look
    {
        TokenHash tokens;
        QString styleSheet;
    };
    QString baseStyleSheet;
    QHash<QString, Look> otherLooks;
    QHash<QString, QPixmap> pixmapCache;
    QString m_currentThemeId;
    QString lastSystemThemeId;
    QTimer *pollTimer = nullptr;
    ThemeStyle *m_style = nullptr;
};
