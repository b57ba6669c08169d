// TransitionManager: a transition overlay a scene carries for itself (the title has one). It
// opens when its scene starts, and ChangeScene closes it and then loads the scene through the
// app manager, asynchronously; the next scene's manager opens the app manager's overlay.
#pragma once

#include <string>

#include "Animator.h"
#include "Component.h"

namespace farm {

class TransitionManager : public ComponentOf<TransitionManager> {
public:
    static constexpr double kCloseSeconds = 0.5;

    void OnStart() override;
    const OperationTable& Operations() const override;

    void ChangeScene(std::string scene);

private:
    Routine Transition(std::string scene);

    Handle<Animator> _anim;
    bool _changing = false;
};

}  // namespace farm
