#include "DrumPad.h"

#include <cmath>

#include "Collider.h"
#include "Engine.h"
#include "JuiceNames.h"
#include "NoteTappingScene.h"
#include "Sfx.h"
#include "TappableNote.h"

namespace farm {

namespace {
// The trigger saw the note at the last physics step; the column scrolls every frame (and a
// note that leaves at the bottom comes back at the top), and a frame may have no physics step
// at all. So a note counts only while it is still on the pad.
bool OnThePad(const Object& note, const Object& pad) {
    const float reach = NoteTappingLayout::kPadSize.y / 2 + NoteTappingLayout::kNoteRadius;
    return std::fabs(note.position().y - pad.position().y) <= reach;
}

void Restart(const Handle<Animator>& animator, const char* state) {
    if (Animator* a = animator.get()) a->Play(state, 0);
}
}  // namespace

void DrumPad::OnTriggerEnter(Collider& other) {
    if (other.tag() == juice::kNoteTag) clickable = &other.object();
}

void DrumPad::OnTriggerExit(Collider& other) {
    if (other.tag() == juice::kNoteTag) clickable = nullptr;
}

void DrumPad::OnPointerDown() {
    engine().Log(juice::kClickLog);
    Object* note = clickable.get();
    if (note && !OnThePad(*note, object())) note = nullptr;
    // A note already taken is switched off again, which changes nothing.
    if (!note || !note->activeSelf()) {
        if (note) note->SetActive(false);
        Restart(padAnim, juice::kPressState);
        PlaySfx(thump);
        return;
    }
    Celebrate(*note);
    note->SetActive(false);
}

void DrumPad::Celebrate(const Object& note) {
    if (const auto* manager = note.GetComponent<TappableNote>()) PlaySfx(manager->tone);
    Restart(padAnim, juice::kHitState);
    Restart(cheer, juice::kCheerState);
    if (++_taken % kNotesPerParty != 0) return;
    if (Object* paper = confetti.get()) {
        paper->SetActive(false);  // a burst still falling starts over
        paper->SetActive(true);
    }
    PlaySfx(hooray);
    _confettiUntil = engine().time() + kConfettiSeconds;
}

void DrumPad::Update() {
    if (_confettiUntil < 0 || engine().time() < _confettiUntil) return;
    _confettiUntil = -1;
    if (Object* paper = confetti.get()) paper->SetActive(false);
}

}  // namespace farm
