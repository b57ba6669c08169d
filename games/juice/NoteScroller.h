// NoteScroller: moves the note column down past the click area, 3 x bps units a second,
// so that notes 3 units apart pass it at bps notes a second. A note that has scrolled out at
// the bottom comes back at the top of the column (and a tapped one shows again), so the stage
// never runs out of notes however long a child stays.
#pragma once

#include "Component.h"

namespace farm {

class NoteScroller : public ComponentOf<NoteScroller> {
public:
    static constexpr float kUnitsPerBeat = 3;

    float bps = 1;
    bool isPlaying = false;
    float loopLength = 0;  // the column's length; 0 lets the notes go for good
    float bottomY = -7;    // world y below which a note has left the screen

    void Update() override;

private:
    void WrapNotes();
};

}  // namespace farm
