#include "MG6S2Invariants.h"

#include "Collider.h"
#include "Engine.h"
#include "MG6S2AdonanManager.h"
#include "MG6S2BahanManager.h"
#include "MG6S2Manager.h"
#include "MG6S2MixerManager.h"

namespace farm {

namespace {
bool Enabled(const Component* c) {
    const Collider* col = c ? c->GetComponent<Collider>() : nullptr;
    return col && col->enabled;
}
}  // namespace

// - the step stays within 0..6 and the round within 1..3;
// - at most one ingredient can be taken, and only the one whose turn it is;
// - the mixer can be taken only in the mixing step, and while it mixes it stays in the bowl;
// - the dough's shape is one it has.
std::string CheckMG6S2Invariants(const Engine&) {
    const MG6S2Manager* stage = MG6S2Manager::instance.get();
    if (!stage) return {};
    if (stage->step < 0 || stage->step > MG6S2Manager::kStepBaked) return "the step left 0..6";
    if (stage->round < 1 || stage->round > MG6S2Manager::kRounds) return "the round left 1..3";
    for (size_t i = 0; i < stage->bahans.size(); ++i)
        if (Enabled(stage->bahans[i].get()) && static_cast<int>(i) != stage->step)
            return "an ingredient out of its turn can be taken";
    if (const MG6S2MixerManager* mixer = stage->mixer.get()) {
        if (Enabled(mixer) && stage->step != MG6S2Manager::kStepMix)
            return "the mixer can be taken out of its step";
        if (mixer->isDragging() && mixer->isMixing()) {
            const Vec3 at = mixer->object().position();
            if (at.x < MG6S2MixerManager::kBowlLeft - 1e-4f || at.x > MG6S2MixerManager::kBowlRight + 1e-4f ||
                at.y != 0)
                return "the mixer left the bowl while mixing";
        }
    }
    if (const MG6S2AdonanManager* dough = stage->adonan.get())
        if (dough->indexSprite < 0 || dough->indexSprite >= static_cast<int>(dough->sprite.size()))
            return "the dough has a shape it does not have";
    return {};
}

}  // namespace farm
