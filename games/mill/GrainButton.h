// GrainButton: a grain on the table. A tap puts it into the mill's hopper (a grain already in
// the hopper is left alone, silently); it can show the tap hint over itself.
#pragma once

#include "Assets.h"
#include "Component.h"
#include "HintHand.h"

namespace farm {

class GrainButton : public ComponentOf<GrainButton> {
public:
    Handle<Object> hint;   // template
    Sprite hopperPicture;  // the grain picture that goes into the hopper; named as the grain
    AudioClip select;

    void OnPointerDown() override;
    void GiveHint(bool show);
    bool isShowingHint() const { return _shownHint.shown(); }
    // The button's own picture's name: the order picture is this name with "flour" appended.
    const std::string& grainName() const;

private:
    HintHand _shownHint;
};

}  // namespace farm
