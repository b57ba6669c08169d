/*
 * Carries the one empty glass between its home and the glass places under the dispensers. A drag
 * starts at the home with OnPointerDown or under a tap with BindGelas; both raise isMoving, Update
 * moves the glass along, and OnPointerUp or UnbindGelas ends in Drop. Drop looks at what lies
 * under the pointer, leaves the glass there or returns it, and sets the hint phase in MG8Manager
 * to match.
 */
#include "MG8GelasManager.h"

#include "Collider.h"
#include "Engine.h"
#include "JuiceNames.h"
#include "MG8Manager.h"
#include "PhysicsWorld.h"
#include "Pointer.h"
#include "Sfx.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
// A state the animator lacks is passed over, so callers need not check for it.
void PlayState(Animator* animator, const char* state) {
    if (animator && animator->HasState(state)) animator->Play(state, 0);
}

void ChangePhase(int phase) {
    if (MG8Manager* manager = MG8Manager::instance.get()) manager->ChangePhase(phase);
}
}  // namespace

void MG8GelasManager::OnCreate() {
    instance = this;
}

void MG8GelasManager::OnStart() {
    isMoving = false;
    if (Object* glass = gelasKosong.get()) glass->SetActive(true);
    // The home is this object's own place, not wherever the glass happens to be.
    resetPos = object().position();
}

const OperationTable& MG8GelasManager::Operations() const {
    static const OperationTable table = {Op(juice::kTakeGlassOperation, &MG8GelasManager::BindGelas),
                                         Op(juice::kLetGoGlassOperation, &MG8GelasManager::UnbindGelas)};
    return table;
}

void MG8GelasManager::OnPointerDown() {
    // The home is empty while the glass stands under a dispenser or is being served: a press
    // there must not conjure a second glass.
    const Object* glass = gelasKosong.get();
    if (!glass || !glass->activeSelf()) return;
    isMoving = true;
    _drag.Begin(*glass);
    PlaySfx(pickUp);
    PlayState(glassAnim.get(), juice::kHeldState);
}

void MG8GelasManager::Update() {
    if (!isMoving) return;
    if (Object* glass = gelasKosong.get()) _drag.Follow(*glass);
}

void MG8GelasManager::OnPointerUp() {
    if (isMoving) Drop();
}

void MG8GelasManager::BindGelas() {
    // Taken from under a tap, the glass comes to the finger and is carried from there.
    if (Object* glass = gelasKosong.get()) {
        glass->SetActive(true);
        // The last Drop left the glass at resetPos, so it is moved to the pointer before the drag
        // begins.
        glass->SetPosition(mousePos());
        _drag.Begin(*glass);
    }
    isMoving = true;
    PlaySfx(pickUp);
    PlayState(glassAnim.get(), juice::kHeldState);
}

void MG8GelasManager::UnbindGelas() {
    // Drop lowers isMoving, so if this and OnPointerUp both come for one release, the glass is
    // dropped once.
    if (isMoving) Drop();
}

Vec3 MG8GelasManager::mousePos() const {
    const Vec2 world = PointerWorld();
    return {world.x, world.y, 0};
}

Collider* MG8GelasManager::CastFromPointer() const {
    const Vec3 at = mousePos();
    for (Collider* hit : engine().physics().OverlapPoint({at.x, at.y})) {
        const int layer = hit->object().layer;
        // The mask holds one bit a layer: layer 5 needs the bit 1u << 5, which is 32. The range is
        // tested first because shifting by a negative count, or by 32 or more, is undefined.
        if (layer >= 0 && layer < 32 && (draggableMask & (1u << layer))) return hit;
    }
    return nullptr;
}

void MG8GelasManager::Drop() {
    Collider* hit = CastFromPointer();
    isMoving = false;
    _drag.End();
    Object* glass = gelasKosong.get();
    if (hit && hit->tag() == juice::kGlassPlaceTag) {
        if (glass) glass->SetActive(false);
        // From here the place's own picture stands for the glass; MG8Manager reads this flag to
        // find the dispenser holding it.
        if (auto* standing = hit->GetComponent<SpriteRenderer>()) standing->enabled = true;
        PlaySfx(setDown);
        if (Object* dispenser = hit->object().parent())
            PlayState(dispenser->GetComponent<Animator>(), juice::kGlassInState);
        ChangePhase(2);
    } else {
        PlaySfx(goHome);
        ChangePhase(1);
    }
    // The glass goes home even when hidden, so ShowEmptyGlass later only has to make it active.
    if (glass) glass->SetPosition(resetPos);
    PlayState(glassAnim.get(), juice::kBackState);
}

}  // namespace farm
