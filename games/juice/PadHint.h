// PadHint: the note stage's idle hint. After 5 s without a press, a glove rides on a note
// that is on the pad (and only while it is), pressing it: the tap it shows takes a note.
#pragma once

#include "Component.h"
#include "HintHand.h"
#include "IdleWatch.h"

namespace farm {

class TappableNote;

class PadHint : public ComponentOf<PadHint> {
public:
    Handle<Object> hint;  // template: a glove that follows its note, pressing

    void Update() override;
    void OnDestroy() override { _hint.Hide(); }

private:
    TappableNote* NoteOnPad() const;

    IdleWatch _idle;
    HintHand _hint;
    bool _hinting = false;
    Handle<Object> _note;  // the note the glove is on
};

}  // namespace farm
