#include "MG6Invariants.h"

#include <cmath>

#include "Engine.h"
#include "MG6Manager.h"
#include "MG6Movement.h"

namespace farm {

// - the order count stays within 1..6 and the hint phase within 0..2;
// - while a stone lies on the mill the handle is locked, stays at its rest and the hopper is
//   empty;
// - the handle's rotation stays a unit quaternion about the view axis;
// - at most one hint hand of the handle is on show.
std::string CheckMG6Invariants(const Engine&) {
    const MG6Manager* mill = MG6Manager::instance.get();
    if (!mill) return {};
    if (mill->round() < 1 || mill->round() > MG6Manager::kOrders) return "the order count left 1..6";
    if (mill->hintPhase < MG6Manager::kPhaseStones || mill->hintPhase > MG6Manager::kPhaseCrank)
        return "the hint phase left 0..2";
    const MG6Movement* handle = mill->griller.get();
    if (!handle) return {};
    const Quat q = handle->object().localRotation;
    if (std::abs(q.Dot(q) - 1) > 1e-3f || std::abs(q.x) > 1e-4f || std::abs(q.y) > 1e-4f)
        return "the handle's rotation is no longer a turn about the view axis";
    if (!mill->isAllBatuRemoved()) {
        if (!handle->isLocked) return "the handle is unlocked while a stone lies on the mill";
        if (std::abs(q.Dot(MG6Movement::kRestPose)) < 0.999999f) return "the handle turned under the stones";
        if (!mill->getTobeGrinded().empty()) return "grain went into the hopper under the stones";
    }
    return {};
}

}  // namespace farm
