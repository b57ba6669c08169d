// ButtonPress: how the shell's bots press a UI button, as a finger does: down on the button's
// face in one frame, up in the next.
#pragma once

#include "Bot.h"

namespace farm {

class Object;

class ButtonPress {
public:
    explicit ButtonPress(int fingerId = Finger::kBotTouch) : _finger(fingerId) {}
    // Puts the finger down on the button; false when the button is not on a canvas.
    bool Begin(Engine& engine, const Object& button);
    // Lifts a finger put down in the previous frame; true when it did.
    bool Finish(Engine& engine);

private:
    Finger _finger;
};

}  // namespace farm
