/*
 * Builds the style sheets of the action designer from shared templates that mark the start of each
 * selector with @. scoped replaces the marker with the designer's object name for designerSheet,
 * and with nothing for the functions that return the rules of a single widget, so both uses draw
 * on the same text. Each call builds its string anew.
 */
#include <gamepad/actions/actiondesignerstyle.h>

#include <QStringList>

namespace {

// Starts inside a rule that is already open and closes it before adding the hover rule, so it's
// valid only after a selector and a brace; dangerTemplate supplies both and fills %1.
const QString dangerColours = QStringLiteral(
    "border-color: #7C2A2A; color: #F3C9C9; }"
    "%1:hover { background: #5B2323; color: #FFE7E7; }");

// Rules written once for a selector: the designer's sheet prefixes them with
// its object name, a widget's own sheet takes them as they are.
QString scoped(const QString &prefix, const QString &rules)
{
    // replace works in place, hence the copy. It takes each @ as the marker, so rules can't use
    // that sign for anything else.
    QString sheet = rules;
    return sheet.replace(QLatin1String("@"), prefix);
}

QString toolButtonTemplate()
{
    return QStringLiteral(
        "@QToolButton { background: rgba(26, 42, 54, 230); color: #D7E4EC; border: 1px solid #2A4456;"
        " border-radius: 8px; padding: 4px 10px; }"
        "@QToolButton:hover { background: #2F4F63; color: #E8F0F5; }"
        "@QToolButton:pressed { background: #223847; }");
}

// Changes only the border and the hover background; shape, padding and text colour have to come
// from toolButtonTemplate.
QString primaryTemplate()
{
    return QStringLiteral(
        "@QToolButton#primaryBtn { border-color: #3E7F96; }"
        "@QToolButton#primaryBtn:hover { background: #2F5D70; }");
}

QString dangerTemplate(const QString &name)
{
    const QString selector = QStringLiteral("@QToolButton#%1").arg(name);
    // The selector goes in twice, before the brace and into %1, with its @ still unresolved, so
    // that scoped prefixes the plain and the hover rule alike.
    return selector + QStringLiteral(" { ") + QString(dangerColours).arg(selector);
}

QString miniTemplate(const QString &name)
{
    // The object name makes this selector more specific than toolButtonTemplate's, so the padding
    // of 4px 10px becomes 0 and the radius goes from 8px to 10px.
    return QStringLiteral("@QToolButton#%1 { min-width: 38px; min-height: 32px; padding: 0px; border-radius: 10px; }")
        .arg(name);
}

QString nameEditTemplate()
{
    return QStringLiteral(
        "@QLineEdit#actionNameEdit { background: rgba(12, 22, 31, 230); color: #E8F0F5;"
        " border: 1px solid #2A4456; border-radius: 8px; padding: 6px 8px; }"
        "@QLineEdit#actionNameEdit:hover { border-color: #3B5A72; }"
        "@QLineEdit#actionNameEdit:focus { border-color: #5BBFD1; }");
}

QString viewportTemplate()
{
    return QStringLiteral(
        "@QWidget#stepsViewport { background: rgba(12, 22, 31, 220); border: 1px solid #2A4456;"
        " border-radius: 10px; }");
}

} // namespace

namespace ActionDesignerStyle {

QString designerSheet()
{
    // The trailing space makes the name an ancestor: "@QLabel" becomes "#ActionDesignerWidget
    // QLabel". Without it the two words would run together into one object name.
    const QString prefix = QStringLiteral("#ActionDesignerWidget ");
    // The first rule carries no marker because it styles the designer itself, not a widget inside
    // it. taskMiniDangerBtn gets two templates, one for its size and one for its colours.
    const QStringList parts {
        QStringLiteral("#ActionDesignerWidget { background: #0E1B26; color: #E8F0F5; }"),
        scoped(prefix, QStringLiteral("@QWidget#designerLeftPanel, @QWidget#designerRightPanel {"
                                      " background: rgba(15, 26, 36, 210); border: 1px solid #2A4456;"
                                      " border-radius: 12px; }"
                                      "@QLabel#sectionTitle { font-weight: 600; color: #E8F0F5; }"
                                      "@QLabel#hintLabel { color: rgba(232, 240, 245, 170); }"
                                      "@QListWidget#actionsList { background: rgba(12, 22, 31, 230); color: #E8F0F5;"
                                      " border: 1px solid #2A4456; border-radius: 10px; padding: 6px; outline: 0; }"
                                      "@QListWidget#actionsList::item { padding: 6px 8px; border-radius: 8px;"
                                      " margin: 2px 0; }"
                                      "@QListWidget#actionsList::item:hover:!selected {"
                                      " background: rgba(47, 79, 99, 160); }"
                                      "@QListWidget#actionsList::item:selected { background: #244152;"
                                      " border: 1px solid #35617A; }")),
        scoped(prefix, nameEditTemplate()),
        scoped(prefix, toolButtonTemplate()),
        scoped(prefix, primaryTemplate()),
        scoped(prefix, dangerTemplate(QStringLiteral("dangerBtn"))),
        scoped(prefix, miniTemplate(QStringLiteral("taskMiniBtn"))),
        scoped(prefix, miniTemplate(QStringLiteral("taskMiniDangerBtn"))),
        scoped(prefix, dangerTemplate(QStringLiteral("taskMiniDangerBtn"))),
        scoped(prefix, QStringLiteral("@QScrollArea#stepsScrollArea { background: transparent; border: none; }")),
        scoped(prefix, viewportTemplate()),
        scoped(prefix, QStringLiteral("@QWidget#stepsPanel, @QWidget#stepRow, @QWidget#stepButtonsCol {"
                                      " background: transparent; }"))};
    // No separator is needed, as each part ends with its closing brace.
    return parts.join(QString());
}

QString toolButtonRules()
{
    return scoped(QString(), toolButtonTemplate());
}

QString primaryButtonRules()
{
    return scoped(QString(), primaryTemplate());
}

QString dangerButtonRules()
{
    // Colours only: a caller puts toolButtonRules in front to get the shape and the padding.
    return scoped(QString(), dangerTemplate(QStringLiteral("dangerBtn")));
}

QString nameEditRules()
{
    return scoped(QString(), nameEditTemplate());
}

QString viewportRules()
{
    return scoped(QString(), viewportTemplate());
}

QString miniButtonRules()
{
    // The plain button rules are already included here, so a caller sets this text alone.
    return toolButtonRules() + scoped(QString(), miniTemplate(QStringLiteral("taskMiniBtn")));
}

QString miniDangerButtonRules()
{
    const QString name = QStringLiteral("taskMiniDangerBtn");
    // Both templates must get the same name, and the button must carry it as object name, or the
    // size or the colours won't apply.
    return toolButtonRules() + scoped(QString(), miniTemplate(name) + dangerTemplate(name));
}

} // namespace ActionDesignerStyle
