// TitleBot: looks at the title for a moment, then presses the start button.
#pragma once

#include <memory>

#include "ButtonPress.h"

namespace farm {

class TitleBot : public Bot {
public:
    void Act(Engine& engine) override;
    std::string Trouble() const override { return trouble_; }

private:
    ButtonPress press_;
    double seenAt_ = -1, pressedAt_ = -1;
    std::string trouble_;
};

std::unique_ptr<Bot> MakeTitleBot();

}  // namespace farm
