#include "BreadBakingInvariants.h"

#include "BakingIngredient.h"
#include "BreadBakingManager.h"
#include "Collider.h"
#include "Dough.h"
#include "Engine.h"
#include "HandMixer.h"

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
std::string CheckBreadBakingInvariants(const Engine&) {
    const BreadBakingManager* stage = BreadBakingManager::instance.get();
    if (!stage) return {};
    if (stage->step < 0 || stage->step > BreadBakingManager::kStepBaked) return "the step left 0..6";
    if (stage->round < 1 || stage->round > BreadBakingManager::kRounds) return "the round left 1..3";
    for (size_t i = 0; i < stage->ingredients.size(); ++i)
        if (Enabled(stage->ingredients[i].get()) && static_cast<int>(i) != stage->step)
            return "an ingredient out of its turn can be taken";
    if (const HandMixer* mixer = stage->mixer.get()) {
        if (Enabled(mixer) && stage->step != BreadBakingManager::kStepMix)
            return "the mixer can be taken out of its step";
        if (mixer->isDragging() && mixer->isMixing()) {
            const Vec3 at = mixer->object().position();
            if (at.x < HandMixer::kBowlLeft - 1e-4f || at.x > HandMixer::kBowlRight + 1e-4f || at.y != 0)
                return "the mixer left the bowl while mixing";
        }
    }
    if (const Dough* dough = stage->dough.get())
        if (dough->shape < 0 || dough->shape >= static_cast<int>(dough->sprite.size()))
            return "the dough has a shape it does not have";
    return {};
}

}  // namespace farm
