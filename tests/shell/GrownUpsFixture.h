// Test support for the grown-ups' corner of the menu: the hands of a grown-up (a hold on the
// padlock, the sum read off the card and typed on its pad) and what the cards show.
#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "AppFixture.h"
#include "GrownUpsCard.h"
#include "ParentalGate.h"
#include "ParentsCard.h"
#include "UiImage.h"

namespace farm::testing {

class GrownUpsFixture : public AppFixture {
protected:
    Object* Named(const std::string& name) { return engine().activeScene().FindObject(name); }
    bool Shown(const std::string& name) {
        const Object* o = Named(name);
        return o && o->activeInHierarchy();
    }
    bool SumShown() { return Shown("GrownUpsCard"); }
    bool ParentsShown() { return Shown("ParentsCard"); }
    ParentalGate& padlock() { return *Named("ProfileButton")->GetComponent<ParentalGate>(); }

    // Holds a finger (by default the mouse's) on the padlock for that long, then lifts it.
    void HoldPadlock(double seconds, int fingerId = Input::kMouse) {
        Finger finger(fingerId);
        finger.DownOnScreen(engine(), *UiCanvas::ScreenPointOf(*Named("ProfileButton")));
        Run(seconds);
        finger.Up(engine());
        Frame();
    }
    // The number the digit pictures under an object show, as a grown-up reads it; -1 if none.
    int NumberShown(const std::string& name) {
        const Object* holder = Named(name);
        int number = -1;
        std::function<void(const Object&)> read = [&](const Object& o) {
            if (!o.activeSelf()) return;
            const UiImage* image = o.GetComponent<UiImage>();
            if (image && image->sprite.name.rfind("digit_", 0) == 0)
                number = std::max(number, 0) * 10 + (image->sprite.name.back() - '0');
            for (const Object* child : o.children()) read(*child);
        };
        if (holder) read(*holder);
        return number;
    }
    int SumAsked() { return NumberShown("TaskFirst") + NumberShown("TaskSecond"); }
    // Taps the pad's keys: digits, 'e' for erase, 'd' for done.
    void Type(const std::string& keys) {
        for (char k : keys) TapUi(k == 'e' ? "KeyErase" : k == 'd' ? "KeyDone" : std::string("Key") + k);
    }
    // The hold, then the right sum: the parents' card.
    void OpenParentsCard() {
        HoldPadlock(3.1);
        ASSERT_TRUE(SumShown());
        Type(std::to_string(SumAsked()) + "d");
        ASSERT_TRUE(ParentsShown());
        Run(0.4);  // the card has popped up
    }
    std::string SpriteOf(const std::string& name) {
        return Named(name)->GetComponent<UiImage>()->sprite.name;
    }
};

}  // namespace farm::testing
