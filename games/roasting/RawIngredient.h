// RawIngredient: a raw ingredient on the tray. A tap selects it and hands it to the manager,
// which puts it on the grill (or refuses it while food is being fanned). It can show the
// tap hint over itself.
#pragma once

#include "Component.h"
#include "HintHand.h"
#include "SpriteRenderer.h"

namespace farm {

class RawIngredient : public ComponentOf<RawIngredient> {
public:
    Handle<Object> hint;  // template
    bool isSelected = false;
    Handle<SpriteRenderer> sprite;

    bool Select() const { return isSelected; }

    void OnStart() override;
    void OnPointerDown() override;
    const OperationTable& Operations() const override;

    void GiveHint(bool show);
    bool isShowingHint() const { return _hintHand.shown(); }
    void Destroy();

private:
    HintHand _hintHand;
};

}  // namespace farm
