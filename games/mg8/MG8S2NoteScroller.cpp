/*
 * Moves the column's parent, then lifts notes that fell below the bottom.
 */
#include "MG8S2NoteScroller.h"

#include "Engine.h"

namespace farm {

void MG8S2NoteScroller::Update() {
    if (!isPlaying) return;
    object().localPosition.y -= bps * kUnitsPerBeat * static_cast<float>(engine().deltaTime());
    WrapNotes();
}

void MG8S2NoteScroller::WrapNotes() {
    if (loopLength <= 0) return;
    for (Object* note : object().children()) {
        if (note->position().y >= bottomY) continue;
        // Shifting by the full length keeps the overshoot, so the spacing survives.
        note->localPosition.y += loopLength;
        note->SetActive(true);
    }
}

}  // namespace farm
