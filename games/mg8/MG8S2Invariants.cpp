/*
 * Compares the notes' positions with one another, not with fixed spots, so the check holds at any
 * scroll offset and whichever notes have wrapped.
 */
#include "MG8S2Invariants.h"

#include <cmath>

#include "Engine.h"
#include "MG8S2ClickArea.h"
#include "MG8S2NoteScroller.h"
#include "MG8S2Scene.h"

namespace farm {

namespace {
constexpr float kSame = 1e-3f;

std::string CheckColumn(const MG8S2NoteScroller& column) {
    const std::vector<Object*>& notes = column.object().children();
    if (notes.empty()) return "the column has no notes";
    const float first = notes.front()->localPosition.y;
    for (const Object* note : notes) {
        if (std::fabs(note->localPosition.x) > kSame) return "a note left its lane";
        // Counted in spacings, and it may be negative: once the first note wraps from 0.6 to 24.6,
        // its neighbour at 3.6 gives -7, still whole.
        const float apart = (note->localPosition.y - first) / MG8S2Layout::kSpacing;
        if (std::fabs(apart - std::round(apart)) > kSame) return "the notes are no longer 3 units apart";
    }
    return {};
}
}  // namespace

std::string CheckMG8S2Invariants(const Engine& engine) {
    for (const MG8S2NoteScroller* column : engine.FindAll<MG8S2NoteScroller>())
        if (std::string broken = CheckColumn(*column); !broken.empty()) return broken;
    return {};
}

}  // namespace farm
