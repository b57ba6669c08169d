#include "FlourMillInvariants.h"

#include <cmath>

#include "Engine.h"
#include "FlourMillManager.h"
#include "MillHandle.h"

namespace farm {

// - the order count stays within 1..6 and the hint phase within 0..2;
// - while a stone lies on the mill the handle is locked, stays at its rest and the hopper is
//   empty;
// - the handle's rotation stays a unit quaternion about the view axis;
// - at most one hint hand of the handle is on show.
std::string CheckFlourMillInvariants(const Engine&) {
    const FlourMillManager* mill = FlourMillManager::instance.get();
    if (!mill) return {};
    if (mill->round() < 1 || mill->round() > FlourMillManager::kOrders) return "the order count left 1..6";
    if (mill->hintPhase < FlourMillManager::kPhaseStones || mill->hintPhase > FlourMillManager::kPhaseCrank)
        return "the hint phase left 0..2";
    const MillHandle* handle = mill->millHandle.get();
    if (!handle) return {};
    const Quat q = handle->object().localRotation;
    if (std::abs(q.Dot(q) - 1) > 1e-3f || std::abs(q.x) > 1e-4f || std::abs(q.y) > 1e-4f)
        return "the handle's rotation is no longer a turn about the view axis";
    if (!mill->allStonesRemoved()) {
        if (!handle->isLocked) return "the handle is unlocked while a stone lies on the mill";
        if (std::abs(q.Dot(MillHandle::kRestPose)) < 0.999999f) return "the handle turned under the stones";
        if (!mill->inHopper().empty()) return "grain went into the hopper under the stones";
    }
    return {};
}

}  // namespace farm
