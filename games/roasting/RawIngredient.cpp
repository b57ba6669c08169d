/*
 * Turns a tap into a selection followed by the manager's PutOnGrill, and shows or hides the hint
 * hand.
 */
#include "RawIngredient.h"

#include "Engine.h"
#include "RoastingManager.h"
#include "RoastingNames.h"

namespace farm {

void RawIngredient::OnStart() {
    sprite = GetComponent<SpriteRenderer>();
}

const OperationTable& RawIngredient::Operations() const {
    static const OperationTable table = {Op(roasting::kDestroyOp, &RawIngredient::Destroy)};
    return table;
}

void RawIngredient::OnPointerDown() {
    // Clears the hint on every ingredient, since the hand may be over another than the tapped one.
    for (RawIngredient* ingredient : engine().FindAll<RawIngredient>()) ingredient->GiveHint(false);
    isSelected = true;
    if (RoastingManager* manager = RoastingManager::instance.get()) manager->PutOnGrill();
}

void RawIngredient::GiveHint(bool show) {
    // Hiding needs no template; showing without one does nothing.
    if (!show) {
        _hintHand.Hide();
    } else if (Object* glove = hint.get()) {
        _hintHand.Show(*glove, object());
    }
}

void RawIngredient::Destroy() {
    engine().Destroy(object());
}

}  // namespace farm
