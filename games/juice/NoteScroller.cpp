/*
 * Scrolls the column object itself, so the notes keep their local spacing.
 */
#include "NoteScroller.h"

#include "Engine.h"

namespace farm {

void NoteScroller::Update() {
    if (!isPlaying) return;
    object().localPosition.y -= bps * kUnitsPerBeat * static_cast<float>(engine().deltaTime());
    WrapNotes();
}

void NoteScroller::WrapNotes() {
    if (loopLength <= 0) return;
    for (Object* note : object().children()) {
        if (note->position().y >= bottomY) continue;
        // Adding the whole length keeps the note's overshoot, and so its spacing.
        note->localPosition.y += loopLength;
        note->SetActive(true);
    }
}

}  // namespace farm
