// The note-tapping stage "MiniGame8-2": a column of notes scrolls down a lane past the drum pad
// near the bottom; a note tapped while it is on the pad (or the pad tapped then) is taken. The
// rabbit dances beside the lane. There is no goal: the back key leaves.
#pragma once

#include "Scene.h"
#include "Vec2.h"

namespace farm {

struct NoteTappingLayout {
    static constexpr Vec2 kPadAt{0, -3.3f};
    static constexpr Vec2 kPadSize{2.8f, 1.8f};  // the click area's trigger
    static constexpr float kNoteRadius = 0.7f;
    // A note is on the pad over 1.8 + 2 x 0.7 = 3.2 units of its way: notes 4 apart leave a gap
    // between one leaving and the next coming on, so the pad holds one note at a time.
    static constexpr float kSpacing = 4;
    static_assert(kSpacing > kPadSize.y + 2 * kNoteRadius);
    static constexpr int kNotes = 8;
    static constexpr float kBps = 0.5f;
};

void BuildNoteTappingScene(Scene& scene);

}  // namespace farm
