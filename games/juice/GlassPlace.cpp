/*
 * Hands presses and releases on a standing glass over to the dispenser above it and to the glass
 * home.
 */
#include "GlassPlace.h"

#include "GlassHome.h"
#include "JuiceDispenser.h"

namespace farm {

void GlassPlace::OnStart() {
    if (const Object* above = object().parent()) dispenser = above->GetComponent<JuiceDispenser>();
}

void GlassPlace::OnPointerDown() {
    JuiceDispenser* below = dispenser.get();
    // A missing dispenser or a refused RemoveGlass ends the press, so TakeGlass follows a real
    // removal.
    if (!below || !below->RemoveGlass()) return;
    if (GlassHome* glass = GlassHome::instance.get()) glass->TakeGlass();
}

void GlassPlace::OnPointerUp() {
    if (GlassHome* glass = GlassHome::instance.get(); glass && glass->moving()) glass->LetGoGlass();
}

}  // namespace farm
