/*
 * A tapped ingredient marks itself as selected and leaves the move to the grill to the manager; it
 * also shows or hides its own hint.
 */
#include "PickBahan.h"

#include "Engine.h"
#include "MG10Manager.h"
#include "RoastingNames.h"

namespace farm {

void PickBahan::OnStart() {
    sprite = GetComponent<SpriteRenderer>();
}

const OperationTable& PickBahan::Operations() const {
    static const OperationTable table = {Op(roasting::kDestroyOp, &PickBahan::Destroy)};
    return table;
}

void PickBahan::OnPointerDown() {
    // The hint may be on a different ingredient from the one tapped, so all are cleared.
    for (PickBahan* ingredient : engine().FindAll<PickBahan>()) ingredient->GiveHint(false);
    // Set before the manager is called, since the call itself does not say which ingredient was
    // tapped.
    isSelected = true;
    if (MG10Manager* manager = MG10Manager::instance.get()) manager->setTobeRoasted();
}

void PickBahan::GiveHint(bool show) {
    if (!show) {
        _currHint.Hide();
    } else if (Object* hint = _hint.get()) {
        _currHint.Show(*hint, object());
    }
}

void PickBahan::Destroy() {
    engine().Destroy(object());
}

}  // namespace farm
