/*
 * Lets a note be taken by tapping the note itself, but only between entering and leaving a click
 * area. The area met on entry is remembered, so that it can play the shared response before the
 * note switches itself off.
 */
#include "MG8S2NoteManager.h"

#include "Collider.h"
#include "Engine.h"
#include "JuiceNames.h"
#include "MG8S2ClickArea.h"

namespace farm {

void MG8S2NoteManager::OnTriggerEnter(Collider& other) {
    if (other.tag() != juice::kClickAreaTag) return;
    isClickable = true;
    _area = other.GetComponent<MG8S2ClickArea>();
}

void MG8S2NoteManager::OnTriggerExit(Collider& other) {
    if (other.tag() == juice::kClickAreaTag) isClickable = false;
}

void MG8S2NoteManager::OnPointerDown() {
    engine().Log(juice::kNoteLog);
    if (!isClickable) return;
    // With no area component to call, the note is still taken, just without tone or cheering.
    if (MG8S2ClickArea* area = _area.get()) area->Celebrate(object());
    object().SetActive(false);
}

}  // namespace farm
