// MenuBot: looks at the menu for a moment, then presses the button of the game it is told to
// play next (the first game when told nothing).
#pragma once

#include <memory>
#include <string>

#include "ButtonPress.h"

namespace farm {

class MenuBot : public Bot {
public:
    void Choose(std::string game) { _game = std::move(game); }
    void Act(Engine& engine) override;
    std::string Trouble() const override { return _trouble; }

private:
    ButtonPress _press;
    std::string _game;
    double _seenAt = -1, _pressedAt = -1;
    std::string _trouble;
};

std::unique_ptr<Bot> MakeMenuBot();

}  // namespace farm
