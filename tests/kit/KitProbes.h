// Small components that use the kit's pieces as a game would, on test scenes of their own,
// played with a finger through the engine's real input path.
#pragma once

#include <string>

#include "Collider.h"
#include "Component.h"
#include "Engine.h"
#include "HintHand.h"
#include "IdleWatch.h"
#include "Pointer.h"

namespace farm::testing {

// Shows its hint as its idle watch says, and notes when.
class IdleProbe : public ComponentOf<IdleProbe> {
public:
    IdleWatch watch;
    Handle<Object> hintTemplate;
    HintHand hint;
    bool paused = false;
    double shownAt = -1, hiddenAt = -1;
    int shows = 0;

    void Update() override {
        switch (watch.Tick(paused)) {
            case IdleChange::Show:
                hint.Show(*hintTemplate, object());
                shownAt = engine().time();
                ++shows;
                break;
            case IdleChange::Hide:
                hint.Hide();
                hiddenAt = engine().time();
                break;
            case IdleChange::None:
                break;
        }
    }
};

// A thing the finger can drag (following with the press offset), pull (up or any way) and
// drop onto a "Target" collider, or back home.
class DragProbe : public ComponentOf<DragProbe> {
public:
    FollowDrag drag;
    PullGesture pull{1, PullDirection::Up};
    DropByTrigger drop{"Target"};
    bool follows = true;
    bool pulled = false, dropped = false;

    void OnPointerDown() override {
        drag.Begin(object());
        pull.Begin();
    }
    void OnPointerDrag() override {
        if (pull.Pulled()) {
            pulled = true;
            pull.Cancel();
        }
    }
    void Update() override {
        if (follows) drag.Follow(object());
    }
    void OnPointerUp() override {
        drag.End();
        pull.Cancel();
        dropped = drop.over();
        if (dropped)
            object().SetPosition(Vec3(drop.point()));
        else
            drag.ReturnHome(object());
    }
    void OnTriggerEnter(Collider& other) override { drop.Enter(other); }
    void OnTriggerExit(Collider& other) override { drop.Exit(other); }
};

}  // namespace farm::testing
