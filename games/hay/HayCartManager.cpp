/*
 * Keeps the count of bales still wanted and the cycle of runs. CartRabbit calls Refresh at the
 * track's end; that lowers the count, updates the stars and either wins or sets out the track, cow
 * and rabbit again. Meanwhile Update watches for an idle child, and GiveHint shows the hand for
 * the way HintDirection picks.
 */
#include "HayCartManager.h"

#include <algorithm>
#include <cmath>

#include "CartRabbit.h"
#include "Engine.h"
#include "HayNames.h"
#include "ProgressMarkers.h"
#include "Sfx.h"
#include "Stage.h"
#include "TrackCow.h"
#include "TrackItemGroup.h"

namespace farm {

void HayCartManager::OnCreate() {
    PublishManager(instance, *this);
}

void HayCartManager::OnStart() {
    StartStage();
    _baleLeft = kOrder;
    RefreshTask();
}

void HayCartManager::Update() {
    if (!isGameOver) CheckIdle();
}

void HayCartManager::CheckIdle() {
    _idle.Watch([&] { GiveHint(true); }, [&] { GiveHint(false); });
}

void HayCartManager::GiveHint(bool show) {
    CartRabbit* runner = rabbit.get();
    const Handle<Object>& hand = show && runner && HintDirection() > 0 ? hintUp : hintDown;
    if (!show || !runner || !hand || !hintParent) {
        _hint.Hide();
        // Also reached when a hint was wanted but a handle is empty, so the idle watch does not
        // take one to be showing.
        _idle.SetShowing(false);
        return;
    }
    if (Object* shown = _hint.ShowUnder(*hand, *hintParent)) shown->SetPosition(runner->object().position());
}

// Needs a live rabbit, which GiveHint checks first. An edge lane points back to the middle. From
// the middle, a bale 1.3 above the track line is 1.3 / 1.5 = 0.87 lanes up and gives 1; bales in
// the rabbit's own lane need no swipe and are passed over.
int HayCartManager::HintDirection() const {
    const CartRabbit& runner = *rabbit;
    if (runner.lane != 0) return runner.lane > 0 ? -1 : 1;
    int towards = 1;
    if (runner.FilledBales() >= static_cast<int>(runner.bales.size())) return towards;
    const Vec3 at = runner.object().position();
    const float trackY = at.y - runner.object().localPosition.y;  // lane 0's line
    float nearest = 1e9f;
    for (const auto& group : obstacles) {
        if (!group) continue;
        for (const auto& item : group->objects) {
            if (!item || !item->activeInHierarchy() || item->tag != hay::kBaleTag) continue;
            const Vec3 bale = item->position();
            const float ahead = bale.x - at.x;
            const float lane = (bale.y - trackY) / CartRabbit::kLaneHeight;
            if (ahead > 1 && ahead < nearest && std::fabs(lane) > 0.5f)
                nearest = ahead, towards = lane > 0 ? 1 : -1;
        }
    }
    return towards;
}

// The stars fill from the left, one for each bale delivered; the new ones pop in.
void HayCartManager::RefreshTask() {
    ProgressMarkers* row = progress.get();
    if (!row) return;
    // With 2 bales left and 4 delivered _baleLeft is -2; the inner max makes that 9 stars, not 11.
    const int delivered = std::min(kOrder - std::max(_baleLeft, 0), row->count());
    if (row->earned() > delivered) row->Show(delivered);
    while (row->earned() < delivered) row->Earn();
}

void HayCartManager::Refresh(int bales) {
    if (isGameOver) return;  // a run that ends after the win delivers nothing more
    _baleLeft -= bales;
    RefreshTask();
    // An empty cart still starts a new run, only without the sound.
    if (bales > 0) PlaySfx(delivered);
    if (_baleLeft <= 0) {
        Win();
        return;
    }
    for (const auto& group : obstacles)
        if (TrackItemGroup* g = group.get()) g->GenerateObject();
    // CartRabbit switches the cow off when it hits it, so each new run switches it on again.
    if (TrackCow* standing = cow.get()) {
        standing->object().SetActive(true);
        standing->ResetPos();
    }
    if (CartRabbit* runner = rabbit.get()) runner->Refresh();
}

void HayCartManager::Win() {
    // Set first, so a later Refresh returns early and the win is not started twice.
    isGameOver = true;
    GiveHint(false);
    StartRoutine(PlayWin({.confetti = confetti,
                          .sound = win,
                          .cheer =
                              [this] {
                                  if (CartRabbit* runner = rabbit.get()) runner->Win();
                              },
                          .hold = kWinSeconds,
                          .exit = StageExit::ReturnToMenu}));
}

}  // namespace farm
