/*
 * Defines the interface's one member that is not pure, its destructor.
 */
#include "overrideprompt.h"

OverridePrompt::~OverridePrompt() = default;
