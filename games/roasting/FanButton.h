// FanButton: the fan beside the grill, and what is on the grill: whether food lies there
// and how many times it has been fanned. A tap on the fan is one fan stroke for the manager.
#pragma once

#include <cstdint>
#include <vector>

#include "Animator.h"
#include "Assets.h"
#include "Component.h"
#include "SpriteRenderer.h"

namespace farm {

class FanButton : public ComponentOf<FanButton> {
public:
    Handle<Object> hint;      // template
    Handle<Object> hintCopy;  // made at the start, shown and hidden
    bool onGrilled = false;
    int counter = 0;
    // Pressed while its glove was tapping it: the child fans along, and the glove stays.
    bool fanningAlong = false;
    // The presses that landed on the fan in the frame `pressFrame`: a press that frame beyond
    // them landed elsewhere.
    uint64_t pressFrame = 0;
    int pressesThatFrame = 0;
    Handle<SpriteRenderer> sprite;  // the blowing fan
    std::vector<Sprite> grillPictures;
    Handle<Animator> swing;

    void OnStart() override;
    void OnPointerDown() override;
    const OperationTable& Operations() const override;

    void ShowHint(bool show);
    bool isShowingHint() const;
    void Destroy();
};

}  // namespace farm
