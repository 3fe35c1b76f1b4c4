#pragma once

#include <QString>

// The look of the named action designer. The whole sheet hangs on the
// designer's own object name; the pieces are also set on the widgets
// themselves, so that they keep their look whatever name a container gives
// the designer.
namespace ActionDesignerStyle {

QString designerSheet();
QString toolButtonRules();
QString primaryButtonRules();
QString dangerButtonRules();
QString nameEditRules();
QString viewportRules();
QString miniButtonRules();
QString miniDangerButtonRules();

} // namespace ActionDesignerStyle
