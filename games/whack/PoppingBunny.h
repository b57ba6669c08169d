// PoppingBunny: a bunny of the whack-a-rabbit game, on each colour's template and so on every
// copy. It comes up a second after it enters its hole; a tap whacks it (once) for points, and
// it giggles and ducks; a bunny left alone goes back down by its own animation. Either way it
// is gone a second later, and its colour is ready to come up again.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "WhackNames.h"

namespace farm {

class PoppingBunny : public ComponentOf<PoppingBunny> {
public:
    int index = 0;  // 1 pink, 2 white, 3 brown
    AudioClip bonk;
    AudioClip giggle;  // with the bonk
    AudioClip hop;     // as it springs up out of its hole
    bool whacked = false;

    void OnStart() override;
    void OnPointerDown() override;
    void Update() override;
    // Out of its hole, looking about, and not yet whacked: the moment to tap it.
    bool isUp() const { return !whacked && _anim && _anim->IsInState(whack::kUpState); }

private:
    Routine StartJump();
    Routine DelayDestroy();

    Handle<Animator> _anim;
    bool _isLeaving = false;
};

}  // namespace farm
