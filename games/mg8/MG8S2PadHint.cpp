/*
 * Keeps the glove matched to the clickable note for as long as the child stays idle.
 */
#include "MG8S2PadHint.h"

#include "Engine.h"
#include "MG8S2NoteManager.h"

namespace farm {

MG8S2NoteManager* MG8S2PadHint::NoteOnPad() const {
    for (MG8S2NoteManager* note : engine().FindAll<MG8S2NoteManager>())
        if (note->isClickable) return note;
    return nullptr;
}

void MG8S2PadHint::Update() {
    _idle.Watch([this] { _hinting = true; },
                [this] {
                    _hinting = false;
                    _hint.Hide();
                });
    // Checked every frame, because notes enter and leave the pad while the idle state stays the
    // same.
    if (!_hinting || !hint) return;
    MG8S2NoteManager* note = NoteOnPad();
    if (!note) {
        _hint.Hide();
        _note = nullptr;
        return;
    }
    // Show is called on a change of note, not every frame.
    if (_hint.shown() && _note.get() == &note->object()) return;
    _hint.Show(*hint, note->object());
    _note = &note->object();
}

}  // namespace farm
