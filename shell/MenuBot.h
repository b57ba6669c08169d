// MenuBot: looks at the menu for a moment, then presses the button of the game it is told to
// play next (the first game when told nothing).
#pragma once

#include <memory>
#include <string>

#include "ButtonPress.h"

namespace farm {

class MenuBot : public Bot {
public:
    void Choose(std::string game) { game_ = std::move(game); }
    void Act(Engine& engine) override;
    std::string Trouble() const override { return trouble_; }

private:
    ButtonPress press_;
    std::string game_;
    double seenAt_ = -1, pressedAt_ = -1;
    std::string trouble_;
};

std::unique_ptr<Bot> MakeMenuBot();

}  // namespace farm
