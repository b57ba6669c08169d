/*
 * Checks the note columns in the engine and returns the first broken promise as text, or an empty
 * string.
 */
#include "NoteTappingInvariants.h"

#include <cmath>

#include "DrumPad.h"
#include "Engine.h"
#include "NoteScroller.h"
#include "NoteTappingScene.h"

namespace farm {

namespace {
constexpr float kSame = 1e-3f;

std::string CheckColumn(const NoteScroller& column) {
    const std::vector<Object*>& notes = column.object().children();
    if (notes.empty()) return "the column has no notes";
    const float first = notes.front()->localPosition.y;
    for (const Object* note : notes) {
        if (std::fabs(note->localPosition.x) > kSame) return "a note left its lane";
        // The distance from the first child, in spacings. A wrap moves a note by 8 whole spacings,
        // so the fraction stays near zero; a note 6 units off gives 1.5 and fails.
        const float apart = (note->localPosition.y - first) / NoteTappingLayout::kSpacing;
        if (std::fabs(apart - std::round(apart)) > kSame) return "the notes are no longer 3 units apart";
    }
    return {};
}
}  // namespace

std::string CheckNoteTappingInvariants(const Engine& engine) {
    for (const NoteScroller* column : engine.FindAll<NoteScroller>())
        if (std::string broken = CheckColumn(*column); !broken.empty()) return broken;
    return {};
}

}  // namespace farm
