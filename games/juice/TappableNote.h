// TappableNote: a note of the column (tag "Note"). It knows whether it is inside the click
// area; tapped there it is taken (with its tone and the pad's burst), tapped anywhere else it
// only writes "Note" to the log.
#pragma once

#include "Assets.h"
#include "Component.h"

namespace farm {

class DrumPad;

class TappableNote : public ComponentOf<TappableNote> {
public:
    bool isClickable = false;
    AudioClip tone;  // sounds when the note is taken

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPointerDown() override;

private:
    Handle<DrumPad> _area;
};

}  // namespace farm
