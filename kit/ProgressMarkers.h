// ProgressMarkers: the one progress marker of every game, a row of stars earned one by one.
//
// What it is for: a child who cannot count sees how far it has come and how far there is to go
// in the same way in every game: a row of cream badges, one for each order, lane or cow, and a
// golden star pops into the next one as each is done (assets/art/shell/progress_star_*). The
// score bar's goal is the same golden star.
//
// How a game uses it: build the row with the scene, keep the component, and tell it as things
// are done; the game keeps its own sounds (a chime already says "right"), unless it gives one:
//     ProgressMarkers& progress = BuildProgressMarkers(scene, {.count = 6, .at = {0, 4.3f}});
//     manager.progress = &progress;
//     progress.Earn();         // a cow fed: the next star pops in
//     progress.Show(done);     // or lights the first `done` at once (a round that starts over,
//                              // a score that falls and rises again)
// Each marker is an object named markerPrefix + 1..count, left to right: the empty badge, drawn
// over its earned star (a child, `starName`), which waits behind it from the start. A marker is
// earned once its badge is hidden (renderer off, or its sprite cleared), so a game that clears
// its next badge itself still counts; Earn hides the next one and plays the marker's pop.
// The animator's states (the game may name them): emptyState (still), earnState (the pop) and
// litState (earned, still).
#pragma once

#include <string>
#include <vector>

#include "Assets.h"
#include "Component.h"
#include "Handle.h"
#include "Object.h"
#include "Scene.h"
#include "Vec2.h"

namespace farm {

inline constexpr const char* kMarkerEmptyState = "Empty";
inline constexpr const char* kMarkerEarnState = "Earn";
inline constexpr const char* kMarkerLitState = "Lit";
inline constexpr float kMarkerEarnSeconds = 0.45f;

class ProgressMarkers : public ComponentOf<ProgressMarkers> {
public:
    std::vector<Handle<Object>> markers;  // left to right
    AudioClip sound{};                    // heard with each star earned; none by default

    std::string emptyState = kMarkerEmptyState, earnState = kMarkerEarnState, litState = kMarkerLitState;

    // The next star pops in; nothing once all are earned.
    void Earn();
    // The first `earned` stars lit at once, the others empty (no pop, no sound).
    void Show(int earned);
    // How many are earned: the markers whose badge is hidden.
    int earned() const;
    int count() const { return static_cast<int>(markers.size()); }

private:
    void Set(int index, bool earned, const std::string& state);
};

struct ProgressMarkersSpec {
    std::string name = "Progress";
    int count = 3;
    Vec2 at{};             // the middle of the row
    float spacing = 1.2f;  // centre to centre; a marker is `scale` units across
    float scale = 1;
    int sortingOrder = 30;  // the badges; the stars wait just under them
    Object* parent = nullptr;
    std::string markerPrefix = "Marker";
    std::string starName = "Star";
    std::string emptyState = kMarkerEmptyState, earnState = kMarkerEarnState, litState = kMarkerLitState;
};

ProgressMarkers& BuildProgressMarkers(Scene& scene, const ProgressMarkersSpec& spec);

}  // namespace farm
