/*
 * Links a press on a dispenser's glass place to the shared glass manager, which does the carrying
 * and the drop.
 */
#include "MG8GelasJus.h"

#include "MG8GelasManager.h"
#include "MG8JusManager.h"

namespace farm {

void MG8GelasJus::OnStart() {
    if (const Object* dispenser = object().parent()) parent = dispenser->GetComponent<MG8JusManager>();
}

void MG8GelasJus::OnPointerDown() {
    MG8JusManager* dispenser = parent.get();
    // RemoveGelas refuses during a pour or without a glass; starting a carry then would add a
    // second glass.
    if (!dispenser || !dispenser->RemoveGelas()) return;
    if (MG8GelasManager* glass = MG8GelasManager::instance.get()) glass->BindGelas();
}

void MG8GelasJus::OnPointerUp() {
    if (MG8GelasManager* glass = MG8GelasManager::instance.get(); glass && glass->moving())
        glass->UnbindGelas();
}

}  // namespace farm
