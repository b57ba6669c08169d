// SleeperVoice: what a dozing rabbit is heard doing. It sits on the rabbit's sleeping figure,
// whose clips call it: a snore at the top of every breath of the sleeping loop, a yawn as it
// wakes. A game that shows a sleeping rabbit so gets its sounds without asking for them.
#pragma once

#include "Assets.h"
#include "Component.h"

namespace farm {

class SleeperVoice : public ComponentOf<SleeperVoice> {
public:
    AudioClip snore{"snore"}, yawn{"yawn"};

    const OperationTable& Operations() const override;

    void Snore();
    void Yawn();
};

}  // namespace farm
