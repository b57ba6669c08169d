/*
 * Carries the empty glass from a press to its drop. A press on the home or the TakeGlass operation
 * sets isMoving and begins the drag, Update moves the glass while the flag holds, and the
 * pointer's release or LetGoGlass ends in Drop. There the collider under the pointer decides: a
 * glass place swaps the carried glass for the sprite standing there and asks for phase 2, anything
 * else asks for phase 1.
 */
#include "GlassHome.h"

#include "Collider.h"
#include "Engine.h"
#include "JuiceBarManager.h"
#include "JuiceNames.h"
#include "PhysicsWorld.h"
#include "Pointer.h"
#include "Sfx.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
void PlayState(Animator* animator, const char* state) {
    if (animator && animator->HasState(state)) animator->Play(state, 0);
}

void ChangePhase(int phase) {
    if (JuiceBarManager* manager = JuiceBarManager::instance.get()) manager->ChangePhase(phase);
}
}  // namespace

void GlassHome::OnCreate() {
    instance = this;
}

void GlassHome::OnStart() {
    isMoving = false;
    if (Object* glass = emptyGlass.get()) glass->SetActive(true);
    resetPos = object().position();
}

const OperationTable& GlassHome::Operations() const {
    static const OperationTable table = {Op(juice::kTakeGlassOperation, &GlassHome::TakeGlass),
                                         Op(juice::kLetGoGlassOperation, &GlassHome::LetGoGlass)};
    return table;
}

void GlassHome::OnPointerDown() {
    // The home is empty while the glass stands under a dispenser or is being served: a press
    // there must not conjure a second glass.
    const Object* glass = emptyGlass.get();
    if (!glass || !glass->activeSelf()) return;
    isMoving = true;
    _drag.Begin(*glass);
    PlaySfx(pickUp);
    PlayState(glassAnim.get(), juice::kHeldState);
}

void GlassHome::Update() {
    if (!isMoving) return;
    if (Object* glass = emptyGlass.get()) _drag.Follow(*glass);
}

void GlassHome::OnPointerUp() {
    if (isMoving) Drop();
}

void GlassHome::TakeGlass() {
    // Taken from under a tap, the glass comes to the finger and is carried from there.
    if (Object* glass = emptyGlass.get()) {
        glass->SetActive(true);
        glass->SetPosition(mousePos());
        _drag.Begin(*glass);
    }
    isMoving = true;
    PlaySfx(pickUp);
    PlayState(glassAnim.get(), juice::kHeldState);
}

void GlassHome::LetGoGlass() {
    if (isMoving) Drop();
}

Vec3 GlassHome::mousePos() const {
    const Vec2 world = PointerWorld();
    return {world.x, world.y, 0};
}

Collider* GlassHome::CastFromPointer() const {
    const Vec3 at = mousePos();
    for (Collider* hit : engine().physics().OverlapPoint({at.x, at.y})) {
        const int layer = hit->object().layer;
        // The range check comes first because shifting a 32-bit value by a negative count or by 32
        // or more is undefined. Layer 3, for example, tests mask bit 8.
        if (layer >= 0 && layer < 32 && (draggableMask & (1u << layer))) return hit;
    }
    return nullptr;
}

// Runs once per carry: isMoving is cleared here and both callers check it, so a pointer release
// followed by LetGoGlass drops only once.
void GlassHome::Drop() {
    Collider* hit = CastFromPointer();
    isMoving = false;
    _drag.End();
    Object* glass = emptyGlass.get();
    if (hit && hit->tag() == juice::kGlassPlaceTag) {
        if (glass) glass->SetActive(false);
        if (auto* standing = hit->GetComponent<SpriteRenderer>()) standing->enabled = true;
        PlaySfx(setDown);
        if (Object* dispenser = hit->object().parent())
            PlayState(dispenser->GetComponent<Animator>(), juice::kGlassInState);
        ChangePhase(2);
    } else {
        PlaySfx(goHome);
        ChangePhase(1);
    }
    // Also moves the hidden glass, so after a successful placing it waits at home until switched
    // on again.
    if (glass) glass->SetPosition(resetPos);
    PlayState(glassAnim.get(), juice::kBackState);
}

}  // namespace farm
