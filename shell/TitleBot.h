// TitleBot: looks at the title for a moment, then presses the start button.
#pragma once

#include <memory>

#include "ButtonPress.h"

namespace farm {

class TitleBot : public Bot {
public:
    void Act(Engine& engine) override;
    std::string Trouble() const override { return _trouble; }

private:
    ButtonPress _press;
    double _seenAt = -1, _pressedAt = -1;
    std::string _trouble;
};

std::unique_ptr<Bot> MakeTitleBot();

}  // namespace farm
