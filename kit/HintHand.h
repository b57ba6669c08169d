// HintHand: the white glove that shows an idle child what to do.
//
// What it is for: one look and one feel for the hint in every game. The art's fingertip is up
// and to the left of the picture's centre (assets/art/README.md, `hint_hand`); the template
// builder places the glove so that the fingertip sits at `fingertip` from the hint's origin,
// so a game thinks only about where the finger points. The hint moves in one of these modes:
//   - HintMode::Travel: from where it is shown, along `travel`, in kHintTravelSeconds (1.5 s),
//     rests kHintRestSeconds (0.25 s) at the end, jumps back, rests as long at the start (so
//     that the eye finds where it sets off) and goes again ("pull this up", "slide this over
//     there"); it rides along if the thing it was shown on moves;
//   - HintMode::Tap: taps in place, a press-and-spring of the glove ("press this");
//   - HintMode::Point: stays on the thing it was shown on, following it, with the game's own
//     `motion` clip if it gives one (a beat); a clip that moves the hint itself (a swipe to and
//     fro) wants ShowUnder, so that nothing else places it;
//   - HintMode::Sweep: swings from side to side across the thing it was shown on, `reach`
//     each way at `speed`, turning early at `left`/`right` ("move this sideways").
//
// While the game is at rest (nobody has touched it for RestWatch::kQuietSeconds) the glove keeps
// showing what to do, but one showing at a time with a still glove between: a travel, then
// kHintStillAtRestSeconds at its start before the next; a tap or a Point hint's clip, one cycle
// and then its first pose as long; a sweep, one swing across (its beat, if any, held) and as
// long at its end. It stays where it points all the while; the first touch brings back the
// pace above at once.
//
// The first glove of each idle spell (an IdleWatch that says Show) comes with a soft bell,
// `sound` (kHintSound unless the template says otherwise): a glove that moves on to another
// thing in the same spell, or goes and comes back while the child still does nothing (a bunny
// ducks, the next one pops up), stays quiet.
//
// How a game uses it: build the template with the scene, keep a HintHand (a plain value that
// remembers the copy on show) in the component, and show/hide it as its IdleWatch says:
//     // scene builder
//     Object& hint = BuildHintHand(scene, {.name = "HintMarker", .fingertip = {0, 1.3f},
//                                          .mode = HintMode::Travel, .travel = {0, 2.55f}});
//     // component
//     _hint.Show(*hintTemplate, tuber.object());   // on the tuber, riding with it
//     _hint.ShowUnder(*hintTemplate, *hintPoint);  // or as a child of a point of the scene
//     _hint.Hide();
#pragma once

#include <memory>
#include <string>

#include "AnimationClip.h"
#include "Assets.h"
#include "Component.h"
#include "Scene.h"
#include "Vec2.h"
#include "Vec3.h"

namespace farm {

inline constexpr float kHintTravelSeconds = 1.5f;
inline constexpr float kHintRestSeconds = 0.25f;
// At rest: how long the glove stands still between two showings of what to do. Long enough for
// a machine left on to draw little, short enough that a child who looks back sees the glove
// move again within a breath or two.
inline constexpr float kHintStillAtRestSeconds = 2.0f;
// The bell of a hint's first showing.
inline constexpr const char* kHintSound = "hint_bell";
// From the glove picture's fingertip to its centre, in world units (the art's measure).
inline constexpr Vec2 kFingertipToCentre{0.45f, -0.85f};
inline constexpr int kHintOrder = 50;

enum class HintMode { Travel, Tap, Point, Sweep };

struct HintHandSpec {
    std::string name = "Hint";
    Vec2 fingertip{};  // where the fingertip points, from the hint's origin
    HintMode mode = HintMode::Point;
    int sortingOrder = kHintOrder;
    std::string gloveName = "Glove";  // the picture's object, a child of the hint
    // Travel: the way from where the hint is shown, how long it takes, and the rest at each end.
    Vec2 travel{};
    float travelSeconds = kHintTravelSeconds;
    float restSeconds = kHintRestSeconds;
    // What is heard as the first glove of an idle spell shows; empty for none.
    AudioClip sound{kHintSound};
    // Sweep: how far each way and how fast, and the x limits of the swing.
    float reach = 0, speed = 0;
    float left = -1e9f, right = 1e9f;
    // Point (and any mode): a looping clip for the hint's animator, state "Point". Tap uses
    // the kit's tap when none is given.
    std::shared_ptr<const AnimationClip> motion{};
};

// The kit's tap, a press-and-spring of the glove: what HintMode::Tap plays, and the `motion` for a
// Point hint that presses as it follows its thing.
std::shared_ptr<const AnimationClip> HintTapClip();

// The hint's own behaviour, on the template and so on every copy.
class HintHandMotion : public ComponentOf<HintHandMotion> {
public:
    HintMode mode = HintMode::Point;
    Vec2 travel{};
    float travelSeconds = kHintTravelSeconds, restSeconds = kHintRestSeconds;
    float reach = 0, speed = 0, left = -1e9f, right = 1e9f;
    AudioClip sound{kHintSound};
    Handle<Object> anchor;  // what the hint was shown on; none: where it was put

    void OnStart() override;
    void Update() override;

private:
    Vec3 Home() const;
    void TravelStep(float dt);
    void SweepStep(float dt);
    // How long the glove waits at the start of its way, or at the end of a swing: at rest, the
    // still time between two showings.
    double WaitAtStart() const;

    enum class Leg { Going, RestingThere, RestingHome };

    Vec3 _start;  // where the hint began, for a hint shown on no thing
    Leg _leg = Leg::Going;
    double _restFrom = -1;  // when the rest at an end of the way began
    bool _sweepRight = true;
    double _swungAt = -1e9;  // when the sweep last turned at rest
};

Object& BuildHintHand(Scene& scene, const HintHandSpec& spec);

// A new idle spell begins: the next glove shown rings its bell. IdleWatch::Tick calls it as it
// says Show; a game whose hints come by other means may call it itself.
void BeginHintSpell();

// The hint on show, if any: at most one copy at a time.
class HintHand {
public:
    // A copy at the thing's position, moving with it.
    Object* Show(const Object& hintTemplate, Object& thing);
    // A copy as a child of `parent`, at its origin.
    Object* ShowUnder(const Object& hintTemplate, Object& parent);
    void Hide();
    bool shown() const { return static_cast<bool>(_current); }
    Object* current() const { return _current.get(); }

private:
    Handle<Object> _current;
};

}  // namespace farm
