// MenuManager: opens the app manager's transition overlay when the level-select scene starts.
// A menu nobody touches for a while comes to rest (its buttons stop breathing and the rabbit
// stands still at the end of their cycles), so a machine left on it draws nothing new; any
// touch or key wakes it at once.
#pragma once

#include "Component.h"

namespace farm {

class MenuManager : public ComponentOf<MenuManager> {
public:
    static constexpr float kCalmAfterSeconds = 10;

    void OnStart() override;
    void Update() override;

private:
    void SetCalm(bool calm);

    float _idle = 0;
    bool _calm = false;
};

}  // namespace farm
