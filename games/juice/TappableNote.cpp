/*
 * Contact with the click area sets and clears a note's clickable flag, and a press takes the note
 * only while that flag is set.
 */
#include "TappableNote.h"

#include "Collider.h"
#include "DrumPad.h"
#include "Engine.h"
#include "JuiceNames.h"

namespace farm {

void TappableNote::OnTriggerEnter(Collider& other) {
    if (other.tag() != juice::kClickAreaTag) return;
    isClickable = true;
    _area = other.GetComponent<DrumPad>();
}

void TappableNote::OnTriggerExit(Collider& other) {
    if (other.tag() == juice::kClickAreaTag) isClickable = false;
}

void TappableNote::OnPointerDown() {
    engine().Log(juice::kNoteLog);
    if (!isClickable) return;
    // The pad is told first, while the note is still active; with no pad on the area the note is
    // simply switched off.
    if (DrumPad* area = _area.get()) area->Celebrate(object());
    object().SetActive(false);
}

}  // namespace farm
