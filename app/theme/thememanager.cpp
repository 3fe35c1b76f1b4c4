/*
 * Colours reach a widget in two passes: a literal that matches one of the dark theme's colours
 * becomes an @token@ placeholder, then placeholders are filled from the token set that applies to
 * that widget. applyTheme() loads tokens and base sheet into locals, and only once both are there
 * replaces the shared state that the per-widget code reads, before walking the existing widgets.
 * Widgets that appear or change later come through eventFilter() into the same applyToWidget().
 * The desktop's setting drives applyTheme() through a Qt signal where there is one, and through a
 * timer.
 */
#include "thememanager.h"

#include "themestyle.h"

#include <app/appconstants.h>
#include <app/platform/systemtheme.h>

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QStyleHints>
#include <QSvgRenderer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

const QString baseStyleSheetPath = QLatin1String(AppConstants::baseStyleSheet);
// Widgets' colour literals are looked up among this theme's values, and it is also the fallback
// when another theme's tokens cannot be loaded.
const QString referenceThemeId = QStringLiteral("dark");
const QString logoWhiteSvg = QLatin1String(AppConstants::logoIconWhiteSvg);
const QString logoPng = QLatin1String(AppConstants::logoLight);
const QString logoFallbackDark = QLatin1String(AppConstants::logoDark);

// Dynamic properties that keep the state on the widget itself: the style sheet it set, the text
// the manager last put in its place, and the look it keeps if it is a surface of its own.
const char baseStyleProperty[] = "_theme_base_style";
const char processedStyleProperty[] = "_theme_processed_style";
const char ownLookProperty[] = "_theme_own_look";

// A tick only compares theme ids, so a theme is applied again only when the id has changed.
constexpr int systemPollIntervalMs = 1500;

// Numbers keep six significant digits: 0.45 gives "0.45" and 12 gives "12", but 1234567 would give
// "1.23457e+06". Nulls, arrays and objects give an empty text.
QString leafText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 6);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

// Nested objects become dotted names by recursion: {"color": {"bg0": "#101010"}} yields the token
// "color.bg0". The result is added to `out`, where a repeated name replaces the earlier value.
void flatten(const QJsonObject &object, const QString &prefix, ThemeManager::TokenHash &out)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString name = prefix.isEmpty() ? it.key() : prefix + QLatin1Char('.') + it.key();
        const QJsonValue value = it.value();
        switch (value.type()) {
        case QJsonValue::Object:
            flatten(value.toObject(), name, out);
            break;
        // A list becomes one text: ["a", 12, true] gives "a, 12, true". Nested lists, objects and
        // nulls inside it are dropped.
        case QJsonValue::Array: {
            QStringList parts;
            for (const QJsonValue &element : value.toArray()) {
                if (element.isString() || element.isDouble() || element.isBool())
                    parts.append(leafText(element));
            }
            // A list with nothing usable makes no token, so a placeholder for it is reported as
            // missing instead of being filled with nothing.
            if (!parts.isEmpty())
                out.insert(name, parts.join(QStringLiteral(", ")));
            break;
        }
        case QJsonValue::String:
        case QJsonValue::Double:
        case QJsonValue::Bool:
            out.insert(name, leafText(value));
            break;
        default:
            break;
        }
    }
}

// The opacity of an rgba() colour text ("rgba(233,237,241,0.45)" gives 0.45,
// an alpha of 0 to 255 is scaled), or `fallback` when it has none.
qreal alphaOf(const QString &color, qreal fallback)
{
    const QString normalized = ThemeManager::normalizeColor(color);
    if (!normalized.startsWith(QLatin1String("rgba(")) || !normalized.endsWith(QLatin1Char(')')))
        return fallback;
    // Cuts off "rgba(" (5 characters) and the closing bracket, 6 in all: "rgba(1,2,3,0.5)" leaves
    // "1,2,3,0.5". With fewer than four parts, value(3) is empty, the conversion fails and the
    // fallback is returned.
    const QStringList parts = normalized.mid(5, normalized.size() - 6).split(QLatin1Char(','));
    bool ok = false;
    const double alpha = parts.value(3).toDouble(&ok);
    if (!ok)
        return fallback;
    // The decimal point tells the two notations apart: "0.45" is taken as it is, "128" becomes
    // 128/255, about 0.5.
    return parts.value(3).contains(QLatin1Char('.')) ? alpha : alpha / 255.0;
}

// Whether a token's name says which colour it holds: "color.raw_0e0e0e",
// "color.raw_rgba_rgba_0_0_0_0_5" or a colour's own name ("color.white").
bool namesItsColor(const QString &name, const QString &value)
{
    const QString last = name.section(QLatin1Char('.'), -1);
    if (last.startsWith(QLatin1String("raw_")))
        return true;
    // The name must be a valid colour name first, since two texts that both fail to parse would
    // compare as equal colours. "color.white" holding "#ffffff" passes; holding another colour it
    // does not.
    return QColor::isValidColorName(last) && QColor::fromString(last) == QColor::fromString(value);
}

} // namespace

ThemeManager *ThemeManager::instance()
{
    static ThemeManager manager;
    return &manager;
}

ThemeManager::ThemeManager() = default;

// Empty until a theme has been applied. After a fallback it names the theme really in use, not the
// one asked for.
QString ThemeManager::currentThemeId() const
{
    return m_currentThemeId;
}

// Succeeds only when at least one token came out, so a valid but empty JSON object also counts as
// a failure, with an empty error text. `out` is left alone when the file cannot be opened, but
// overwritten in the other cases.
bool ThemeManager::loadTokens(const QString &themeId, TokenHash &out, QString *error)
{
    const QString path = QString::fromLatin1(AppConstants::themeTokens).arg(themeId);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Unable to open theme resource: %1").arg(path);
        return false;
    }
    QString parseError;
    out = parseTokens(file.readAll(), &parseError);
    if (error)
        *error = parseError;
    return !out.isEmpty();
}

// Both failures return an empty hash. `error` is not written on success, so the caller's text
// should start empty.
ThemeManager::TokenHash ThemeManager::parseTokens(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error)
            *error = parseError.errorString();
        return {};
    }
    if (!document.isObject()) {
        if (error)
            *error = QStringLiteral("Theme JSON root is not an object.");
        return {};
    }
    TokenHash out;
    flatten(document.object(), QString(), out);
    return out;
}

// One pass from left to right: the text between matches is copied, each known placeholder is
// replaced by its value. Inserted values are not scanned again, so a token cannot refer to another
// token.
QString ThemeManager::substituteTokens(const QString &text, const TokenHash &values, QStringList *missing)
{
    static const QRegularExpression placeholder(QStringLiteral("@([A-Za-z0-9_.-]+)@"));

    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result.append(QStringView(text).mid(copied, match.capturedStart() - copied));
        const QString name = match.captured(1);
        const auto token = values.constFind(name);
        if (token != values.constEnd()) {
            result.append(token.value());
        } else {
            // An unknown placeholder stays in the text as written. Its name is listed once for
            // each occurrence, which is why applyTheme() removes duplicates before logging.
            result.append(match.captured(0));
            if (missing)
                missing->append(name);
        }
        copied = match.capturedEnd();
    }
    result.append(QStringView(text).mid(copied));
    return result;
}

// Gives the one spelling under which colours are indexed and looked up: "#ABC" becomes "#aabbcc",
// "RGBA(0, 0, 0, 0.5)" becomes "rgba(0,0,0,0.5)". Notations are not converted into each other, so
// "#ffffff" and "rgb(255,255,255)" stay different keys. Other texts, colour names included, give
// an empty string, which callers read as "not a colour".
QString ThemeManager::normalizeColor(const QString &color)
{
    const QString trimmed = color.trimmed();
    if (trimmed.startsWith(QLatin1Char('#'))) {
        const QString digits = trimmed.mid(1).toLower();
        if (digits.size() == 3 || digits.size() == 4) {
            QString doubled;
            for (const QChar digit : digits)
                doubled.append(digit).append(digit);
            return QLatin1Char('#') + doubled;
        }
        return QLatin1Char('#') + digits;
    }
    const QString lower = trimmed.toLower();
    if (lower.startsWith(QLatin1String("rgba(")) || lower.startsWith(QLatin1String("rgb(")))
        return QString(lower).remove(QLatin1Char(' '));
    return QString();
}

// True means that a theme was applied, which may be the fallback instead of `themeId`;
// currentThemeId() tells which.
bool ThemeManager::applyTheme(const QString &themeId)
{
    TokenHash newTokens;
    QString error;
    if (!loadTokens(themeId, newTokens, &error)) {
        qWarning().noquote() << "[ThemeManager] Failed to load theme tokens:" << error;
        // This test ends the recursion: when the fallback theme itself fails to load, the call
        // returns false.
        if (themeId != referenceThemeId)
            return applyTheme(referenceThemeId);
        return false;
    }

    QString base;
    QFile file(baseStyleSheetPath);
    if (file.open(QIODevice::ReadOnly))
        base = QString::fromUtf8(file.readAll());
    else
        error = QStringLiteral("Unable to open resource: %1").arg(baseStyleSheetPath);
    // An empty base sheet stops the switch here, while the members still hold the previous theme
    // in full.
    if (base.isEmpty()) {
        qWarning().noquote() << "[ThemeManager] Failed to read base QSS:" << error;
        return false;
    }

    QStringList missing;
    const QString styleSheet = substituteTokens(base, newTokens, &missing);
    // Missing tokens do not stop the switch; their placeholders stay in the sheet and are only
    // logged.
    if (!missing.isEmpty()) {
        missing.removeDuplicates();
        qWarning().noquote() << "[ThemeManager] Missing tokens in theme:" << missing.join(QStringLiteral(", "));
    }

    tokens = newTokens;
    m_currentThemeId = themeId;

    // The palette first: setting the style sheet polishes every widget
    // again, and the "palette(...)" colours of the widgets' own style sheets
    // are read then. Set the other way round, a page open during a switch
    // would keep the old theme's colours until the next start.
    applyPalette();
    // Without a QApplication the widget work is skipped, yet the tokens are still replaced and the
    // signal is still sent.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (app) {
        installStyle();
        m_style->setDisabledOpacity(alphaOf(tokens.value(QStringLiteral("color.textAlpha45")), 0.45));
        app->setStyleSheet(styleSheet);
    }
    // The cache keys hold path and size but not the colours, so pixmaps drawn with the old tokens
    // have to go.
    pixmapCache.clear();
    // The index depends on the reference theme alone, so one build serves all themes. If loading
    // it failed, it is still empty and the next switch tries again.
    if (colorIndex.isEmpty())
        buildColorIndex();
    baseStyleSheet = base;
    // Each cached look holds the base sheet filled with its tokens. One loaded while the
    // application's sheet was being set, through eventFilter(), would still have used the earlier
    // base text.
    otherLooks.clear();

    if (app) {
        const QList<QWidget *> topLevels = QApplication::topLevelWidgets();
        for (QWidget *topLevel : topLevels) {
            applyToWidget(topLevel);
            // A dialog with a parent is found both here and among the top levels. The second visit
            // changes nothing, because applyToWidget() stops when the sheet is already right.
            const QList<QWidget *> children = topLevel->findChildren<QWidget *>();
            for (QWidget *child : children)
                applyToWidget(child);
        }
    }

    // Sent last, so that a slot calling renderIcon() already gets the new colours.
    Q_EMIT themeChanged(themeId);
    return true;
}

void ThemeManager::applyPalette()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QApplication::setPalette(paletteFor(tokens));
}

// Starts from the application's present palette: a role whose token is missing or unreadable keeps
// its colour. QColor does not parse rgba() texts, so tokens used here need a hex value or a colour
// name.
QPalette ThemeManager::paletteFor(const TokenHash &values)
{
    QPalette palette = QGuiApplication::palette();
    const auto setRoles = [&](const QString &token, std::initializer_list<QPalette::ColorRole> roles) {
        const QColor color = QColor::fromString(values.value(token));
        if (!color.isValid())
            return;
        for (const QPalette::ColorRole role : roles)
            palette.setBrush(QPalette::All, role, QBrush(color));
    };
    setRoles(QStringLiteral("color.bg0"), {QPalette::Window});
    setRoles(QStringLiteral("color.bg1"), {QPalette::Base, QPalette::AlternateBase});
    setRoles(QStringLiteral("color.text"), {QPalette::WindowText, QPalette::Text});
    setRoles(QStringLiteral("color.textMuted"), {QPalette::PlaceholderText});
    setRoles(QStringLiteral("color.accent"), {QPalette::Highlight, QPalette::Button});
    setRoles(QStringLiteral("color.white"), {QPalette::HighlightedText, QPalette::ButtonText, QPalette::ToolTipText});
    setRoles(QStringLiteral("color.accentHover95"), {QPalette::ToolTipBase});
    return palette;
}

void ThemeManager::installStyle()
{
    // One style serves every theme; later switches only change its disabled opacity.
    if (m_style)
        return;
    // Qt's own disabled icons are tinted towards the window colour, which
    // leaves a light icon on a dark bar as bright as ever. Ours fade as the
    // disabled texts do.
    m_style = new ThemeStyle(QApplication::style()->name());
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(m_style);
}

void ThemeManager::buildColorIndex()
{
    if (!colorIndex.isEmpty())
        return;
    TokenHash reference;
    QString error;
    if (!loadTokens(referenceThemeId, reference, &error)) {
        qWarning().noquote() << "[ThemeManager] Failed to load reference tokens:" << error;
        return;
    }
    referenceTokens = reference;

    // Several tokens share a colour ("#ffffff" is both color.white and
    // color.logo). A literal follows the token that names that very colour:
    // the color.raw_ tokens, which exist to carry widgets' own literals, and
    // the tokens named after a colour (color.white). Only then the others, by
    // name, so that the choice never depends on the hash's order.
    QStringList names = reference.keys();
    std::sort(names.begin(), names.end(), [&reference](const QString &a, const QString &b) {
        const bool namedA = namesItsColor(a, reference.value(a));
        const bool namedB = namesItsColor(b, reference.value(b));
        if (namedA != namedB)
            return namedA;
        return a < b;
    });
    for (const QString &name : std::as_const(names)) {
        const QString normalized = normalizeColor(reference.value(name));
        // The first name in the sorted order wins. With color.logo and color.white both "#ffffff",
        // color.white sorts first because its name is that colour, and color.logo is then passed
        // over. Tokens that are not colours normalize to an empty text and are skipped.
        if (!normalized.isEmpty() && !colorIndex.contains(normalized))
            colorIndex.insert(normalized, name);
    }
}

QString ThemeManager::processStyleSheet(const QString &base) const
{
    return processStyleSheet(base, tokens);
}

// For example, if the reference theme has color.raw_0e0e0e as "#0e0e0e", then "color: #0E0E0E;"
// first becomes "color: @color.raw_0e0e0e@;" and then takes that token's value from `values`.
QString ThemeManager::processStyleSheet(const QString &base, const TokenHash &values) const
{
    static const QRegularExpression colorLiteral(QStringLiteral("(#[0-9A-Fa-f]{3,8}|rgba\\([^)]*\\)|rgb\\([^)]*\\))"));

    if (base.isEmpty())
        return QString();

    QString result;
    bool replaced = false;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = colorLiteral.globalMatch(base);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const auto token = colorIndex.constFind(normalizeColor(match.captured(0)));
        // A match outside the index stays as written, be it an unlisted colour or the start of an
        // id selector made of hex digits. `copied` does not move, so the next copy carries that
        // text along.
        if (token == colorIndex.constEnd())
            continue;
        result.append(QStringView(base).mid(copied, match.capturedStart() - copied));
        result.append(QLatin1Char('@') + token.value() + QLatin1Char('@'));
        copied = match.capturedEnd();
        replaced = true;
    }
    if (replaced)
        result.append(QStringView(base).mid(copied));
    else
        result = base;

    // Tested on the text rather than on `replaced`, so placeholders a widget wrote itself are
    // filled as well.
    if (!result.contains(QLatin1Char('@')))
        return result;
    return substituteTokens(result, values, nullptr);
}

// Only marks the widget: eventFilter() does not react to the property change, so the look takes
// effect at the next show, polish, style change or theme switch.
void ThemeManager::keepOwnColors(QWidget *surface, const QString &lookId)
{
    surface->setProperty(ownLookProperty, lookId);
    // The surface paints its look's window colour itself: what lies beneath
    // it, in the current theme's colours, never shows through.
    surface->setAttribute(Qt::WA_StyledBackground);
}

QString ThemeManager::ownLook(const QWidget *widget)
{
    return widget->property(ownLookProperty).toString();
}

// The nearest marked ancestor wins, and the widget's own mark is not considered. parentWidget()
// also leads from a pop-up to the widget that owns it, which is how pop-ups keep the look.
QString ThemeManager::surroundingLook(const QWidget *widget)
{
    for (const QWidget *ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        const QString look = ownLook(ancestor);
        if (!look.isEmpty())
            return look;
    }
    return QString();
}

// The reference points into `tokens` or into the cache, so it must not be kept across a theme
// switch or the loading of another look.
const ThemeManager::TokenHash &ThemeManager::lookTokens(const QString &lookId)
{
    if (lookId == m_currentThemeId)
        return tokens;
    auto cached = otherLooks.find(lookId);
    if (cached == otherLooks.end()) {
        Look look;
        QString error;
        if (loadTokens(lookId, look.tokens, &error))
            look.styleSheet = substituteTokens(baseStyleSheet, look.tokens, nullptr);
        else
            qWarning().noquote() << "[ThemeManager] Failed to load theme tokens:" << error;
        // A failed load is cached too, with no tokens, so the warning is not repeated for each
        // widget; the next theme switch clears it.
        cached = otherLooks.insert(lookId, look);
    }
    return cached->tokens;
}

QString ThemeManager::themedStyleSheet(const QWidget *widget, const QString &base)
{
    const QString look = ownLook(widget);
    if (!look.isEmpty()) {
        // Beneath the surface's own rules, the base style sheet as its own
        // look fills it: the plain containers, labels and editors that the
        // surface's design leaves to the theme look as they were designed
        // to, not as the current theme would make them.
        const QString own = processStyleSheet(base, lookTokens(look));
        // The application's own sheet already supplies the base rules in this look.
        if (look == m_currentThemeId)
            return own;
        // Relies on the lookTokens() call above, which has put this look into the cache.
        const QString beneath = otherLooks.value(look).styleSheet;
        // The surface's rules come second, since the later of two equally specific rules wins.
        return own.isEmpty() ? beneath : beneath + QLatin1Char('\n') + own;
    }
    const QString surrounding = surroundingLook(widget);
    return processStyleSheet(base, surrounding.isEmpty() ? tokens : lookTokens(surrounding));
}

// Always works from the text the widget wrote, not from an earlier result. Suppose a widget sets
// "color: #fff": that text becomes its base and the filled text its sheet. At the next switch the
// sheet equals the recorded result, so the base is filled anew; feeding the result back instead
// would look up another theme's colours in the reference index.
void ThemeManager::applyToWidget(QWidget *widget)
{
    const QString current = widget->styleSheet();
    const QString processed = widget->property(processedStyleProperty).toString();

    // What the manager set last is recognised as its own; anything else is a
    // style sheet the widget set on itself since, and becomes its base.
    QString base = widget->property(baseStyleProperty).toString();
    if (processed.isEmpty() || current != processed) {
        base = current;
        // An invalid QVariant removes the dynamic property.
        widget->setProperty(baseStyleProperty, base.isEmpty() ? QVariant() : QVariant(base));
    }

    const bool surface = !ownLook(widget).isEmpty();
    if (surface)
        applySurfacePalette(widget);
    // A surface without a sheet of its own goes on, because it may still need the base sheet in
    // its look.
    if (base.isEmpty() && !surface)
        return;
    const QString result = themedStyleSheet(widget, base);
    // Also ends the round trip through eventFilter(): the style change caused by the call below
    // arrives here with the sheet already in place.
    if (result == current)
        return;
    // Recorded before setting: setting the style sheet sends a style-change
    // event straight back through eventFilter, which must recognise it as ours.
    widget->setProperty(processedStyleProperty, result);
    widget->setStyleSheet(result);
}

void ThemeManager::applySurfacePalette(QWidget *surface)
{
    // Widgets that paint with the palette rather than the style sheet (item
    // delegates, custom painting) follow the surface too.
    const QString look = ownLook(surface);
    if (look == m_currentThemeId || m_currentThemeId.isEmpty()) {
        // An empty palette takes back the one set earlier, so the surface inherits the
        // application's colours again.
        if (surface->testAttribute(Qt::WA_SetPalette))
            surface->setPalette(QPalette());
        return;
    }
    const QPalette wanted = paletteFor(lookTokens(look));
    // This runs on each show, polish and style change; comparing first avoids setting the same
    // palette, and the palette events that follow, each time.
    if (!surface->testAttribute(Qt::WA_SetPalette) || surface->palette() != wanted)
        surface->setPalette(wanted);
}

// Does nothing before the application object exists, so it has to be called after that is created.
void ThemeManager::installAppEventFilter()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool ThemeManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched && watched->isWidgetType()) {
        // Show and Polish catch new widgets, StyleChange a sheet set later. Until a theme is
        // applied there are no tokens and no index, so sheets pass unchanged.
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Polish:
        case QEvent::StyleChange:
            applyToWidget(static_cast<QWidget *>(watched));
            break;
        default:
            break;
        }
    }
    // The event is only observed and still reaches the widget.
    return false;
}

// The cache is looked up without regard to `values`, so callers must pass the current tokens, as
// renderIcon() and logo() do. Failures return a null pixmap and are not cached.
QPixmap ThemeManager::renderSvg(const QString &path, const QSize &size, const TokenHash &values, QString *error)
{
    const QString key = QStringLiteral("%1|%2x%3").arg(path).arg(size.width()).arg(size.height());
    const auto cached = pixmapCache.constFind(key);
    if (cached != pixmapCache.constEnd())
        return cached.value();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Unable to read resource: %1").arg(path);
        return QPixmap();
    }
    // Only @token@ placeholders are filled in an SVG; its literal colours stay as drawn.
    const QByteArray svg = substituteTokens(QString::fromUtf8(file.readAll()), values, nullptr).toUtf8();
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        if (error)
            *error = QStringLiteral("Invalid SVG data for %1").arg(path);
        return QPixmap();
    }

    QSize target = size;
    // A default QSize() is invalid and means the drawing's own size, or 256 by 256 if it has none.
    if (!target.isValid())
        target = renderer.defaultSize();
    if (!target.isValid())
        target = QSize(256, 256);

    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();

    const QPixmap pixmap = QPixmap::fromImage(image);
    pixmapCache.insert(key, pixmap);
    return pixmap;
}

QPixmap ThemeManager::renderIcon(const QString &path, const QSize &size)
{
    QString error;
    const QPixmap pixmap = renderSvg(path, size, tokens, &error);
    if (!error.isEmpty())
        qWarning().noquote() << "[ThemeManager] SVG render warning:" << error;
    return pixmap;
}

// Chosen by the desktop's setting, not by the applied theme: the white SVG for dark, the PNG
// otherwise.
QIcon ThemeManager::logo(const QSize &size)
{
    const bool dark = systemThemeId() == QLatin1String("dark");

    QIcon icon;
    QString lastError;
    QPixmap png;
    if (!dark && !png.load(logoPng))
        lastError = QStringLiteral("Unable to read resource: %1").arg(logoPng);

    // The requested size is added to the usual icon sizes; an invalid one is skipped in the loop.
    const QSize sizes[] = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, size};
    for (const QSize &wanted : sizes) {
        if (!wanted.isValid())
            continue;
        QPixmap pixmap;
        if (dark) {
            QString error;
            pixmap = renderSvg(logoWhiteSvg, wanted, tokens, &error);
            if (!error.isEmpty())
                lastError = error;
        } else if (!png.isNull()) {
            // The proportions are kept, so a 200 by 100 picture asked for at 32 by 32 becomes 32
            // by 16.
            pixmap = png.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (!pixmap.isNull())
            icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }

    if (!lastError.isEmpty())
        qWarning().noquote() << "[ThemeManager] Logo render warning:" << lastError;
    // If no size could be drawn, the icon is made from a file path instead.
    if (icon.availableSizes().isEmpty())
        return QIcon(dark ? logoFallbackDark : logoPng);
    return icon;
}

// The platform's answer comes first, then Qt's colour scheme. Without a GUI application the result
// is dark; a scheme Qt does not report as dark counts as light.
QString ThemeManager::systemThemeId() const
{
    if (const std::optional<bool> light = SystemTheme::appsUseLightTheme())
        return *light ? QStringLiteral("light") : QStringLiteral("dark");

    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || !QGuiApplication::styleHints())
        return QStringLiteral("dark");
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark)
        return QStringLiteral("dark");
#endif
    return QStringLiteral("light");
}

bool ThemeManager::applySystemTheme()
{
    // Recorded even if applying fails, so the timer does not try the same theme again at each
    // tick.
    lastSystemThemeId = systemThemeId();
    return applyTheme(lastSystemThemeId);
}

void ThemeManager::followSystemTheme()
{
    // Recorded before applying, so the next tick sees no change and does not apply the theme a
    // second time.
    lastSystemThemeId = systemThemeId();
    applyTheme(lastSystemThemeId);
}

// Can be called repeatedly: the unique connection and the test for an existing timer keep both
// from doubling.
void ThemeManager::startSystemThemeWatch()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && QGuiApplication::styleHints()) {
        connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this, &ThemeManager::followSystemTheme,
                Qt::UniqueConnection);
    }
#endif
    if (!pollTimer) {
        pollTimer = new QTimer(this);
        pollTimer->setInterval(systemPollIntervalMs);
        connect(pollTimer, &QTimer::timeout, this, [this] {
            const QString id = systemThemeId();
            // If no system theme was applied before, the recorded id is empty and the first tick
            // applies one.
            if (id == lastSystemThemeId)
                return;
            lastSystemThemeId = id;
            applyTheme(id);
        });
    }
    pollTimer->start();
}
