/*
 * Once the idle watch fires, keeps the hint on the first clickable note found, until the watch's
 * second callback hides it.
 */
#include "PadHint.h"

#include "Engine.h"
#include "TappableNote.h"

namespace farm {

TappableNote* PadHint::NoteOnPad() const {
    for (TappableNote* note : engine().FindAll<TappableNote>())
        if (note->isClickable) return note;
    return nullptr;
}

void PadHint::Update() {
    _idle.Watch([this] { _hinting = true; },
                [this] {
                    _hinting = false;
                    _hint.Hide();
                });
    if (!_hinting || !hint) return;
    TappableNote* note = NoteOnPad();
    if (!note) {
        _hint.Hide();
        _note = nullptr;
        return;
    }
    // Show is called only when the note changes or the hint is hidden, not every frame.
    if (_hint.shown() && _note.get() == &note->object()) return;
    _hint.Show(*hint, note->object());
    _note = &note->object();
}

}  // namespace farm
