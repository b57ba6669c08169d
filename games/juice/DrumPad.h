// DrumPad: the drum pad the notes pass (tag "ClickArea", a trigger). It remembers the note that
// came in last and forgets it when any note leaves; a press on the pad writes "Click" to the log
// and takes that note, if it is still on the pad (the notes scroll every frame, the trigger sees
// them only at the physics steps). Every press squashes the pad; a taken note sounds its tone,
// bursts on the pad and makes the rabbit cheer; every fifth taken note brings a burst of
// confetti and the rabbit's cheering call.
#pragma once

#include "Animator.h"
#include "Assets.h"
#include "Component.h"

namespace farm {

class DrumPad : public ComponentOf<DrumPad> {
public:
    Handle<Object> clickable;
    Handle<Animator> padAnim;  // "Press", "Hit"
    Handle<Animator> cheer;    // the rabbit's "Cheer"
    AudioClip thump;           // a press with no note to take
    Handle<Object> confetti;   // on for a moment with every fifth note taken
    AudioClip hooray;          // the rabbit's cheer then

    static constexpr int kNotesPerParty = 5;
    static constexpr double kConfettiSeconds = 2.5;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPointerDown() override;
    void Update() override;

    // A note is taken: its tone, the burst and the cheer.
    void Celebrate(const Object& note);
    int notesTaken() const { return _taken; }

private:
    int _taken = 0;
    double _confettiUntil = -1;
};

}  // namespace farm
