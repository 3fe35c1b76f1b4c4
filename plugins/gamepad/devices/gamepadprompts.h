#pragma once

#include <support/modalseam.h>

// The gamepad list's messages to the operator (a list file that cannot be
// read, kept aside) behind one replaceable seam, of the shape every
// subsystem's seam has (ModalSeam).
class GamepadPrompts : public ModalSeam<GamepadPrompts>
{};

template<>
PromptSeam<PromptRequest, PromptReply> &ModalSeam<GamepadPrompts>::seam();
