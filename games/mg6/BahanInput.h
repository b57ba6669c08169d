// BahanInput: a grain on the table. A tap puts it into the mill's hopper (a grain already in
// the hopper is left alone, silently); it can show the tap hint over itself.
#pragma once

#include "Assets.h"
#include "Component.h"
#include "HintHand.h"

namespace farm {

class BahanInput : public ComponentOf<BahanInput> {
public:
    Handle<Object> _hint;  // template
    Sprite _tobeGrinded;   // the grain picture that goes into the hopper; named as the grain
    AudioClip select;

    void OnPointerDown() override;
    void GiveHint(bool show);
    bool isShowingHint() const { return _currHint.shown(); }
    // The button's own picture's name: the order picture is this name with "flour" appended.
    const std::string& grainName() const;

private:
    HintHand _currHint;
};

}  // namespace farm
