/*
 * Drops fruit in pairs for as long as spawning is on. Spawn starts a routine that drops two
 * fruits, waits, then looks at the flag again; switching off also destroys the object the fruits
 * hang under. Tagged fruit that leaves this object's trigger is destroyed one by one.
 */
#include "Spawner.h"

#include "BuahGoyang.h"
#include "CatchNames.h"
#include "Collider.h"
#include "Engine.h"
#include "SpriteRenderer.h"

namespace farm {

void Spawner::OnCreate() {
    instance = this;
}

void Spawner::OnTriggerExit(Collider& other) {
    if (other.tag() == kFruitTag) engine().Destroy(other.object());
}

void Spawner::Spawn(bool isActive) {
    _isSpawning = isActive;
    if (isActive) {
        StartRoutine(SpawnFruit());
    } else if (Object* fruitParent = parentBuah.get()) {
        engine().Destroy(*fruitParent);
    }
}

Routine Spawner::SpawnFruit() {
    Random& random = engine().random();
    while (_isSpawning) {
        const float first = random.Range(kLeft, kRight);
        // The second fruit keeps at least kPairGap from the first by drawing towards the farther
        // edge: a first at 1 leaves kLeft to 1 - kPairGap, a first at -1 leaves -1 + kPairGap to
        // kRight.
        const float second =
            first > 0 ? random.Range(kLeft, first - kPairGap) : random.Range(first + kPairGap, kRight);
        DropFruit(first);
        DropFruit(second);
        co_await Wait{delay};
    }
}

void Spawner::DropFruit(float x) {
    const Object* original = fruitTemplate.get();
    if (!original || fruits.empty()) return;
    Random& random = engine().random();
    const float y = random.Range(kLowest, kHighest);
    const Sprite& picture = fruits[random.Range(0, static_cast<int>(fruits.size()))];

    Object& fruit = engine().Instantiate(*original, parentBuah.get());
    fruit.SetPosition({x, y, 0});
    fruit.SetRotation(Quat::Identity());
    if (auto* renderer = fruit.GetComponent<SpriteRenderer>()) renderer->sprite = picture;
    if (auto* goyang = fruit.GetComponent<BuahGoyang>()) goyang->Goyang();
}

}  // namespace farm
