/*
 * Repeats a loop that places two fruits, waits and places two more, while fruit leaving the
 * trigger area is destroyed. Spawn switches the loop through a flag that is read between pairs, so
 * a stop ends it after the current wait.
 */
#include "FruitDropper.h"

#include "CatchNames.h"
#include "Collider.h"
#include "Engine.h"
#include "FallingFruit.h"
#include "SpriteRenderer.h"

namespace farm {

void FruitDropper::OnCreate() {
    instance = this;
}

void FruitDropper::OnTriggerExit(Collider& other) {
    if (other.tag() == kFruitTag) engine().Destroy(other.object());
}

void FruitDropper::Spawn(bool isActive) {
    _isSpawning = isActive;
    if (isActive) {
        StartRoutine(DropPairs());
    } else if (Object* parent = fruitParent.get()) {
        // New fruits are created under this parent, so destroying it removes them together.
        engine().Destroy(*parent);
    }
}

Routine FruitDropper::DropPairs() {
    Random& random = engine().random();
    while (_isSpawning) {
        const float first = random.Range(kLeft, kRight);
        // Picks the side with room for the gap: first = 3 gives -7 to -1, first = -2 gives 2 to 5.
        const float second =
            first > 0 ? random.Range(kLeft, first - kPairGap) : random.Range(first + kPairGap, kRight);
        DropFruit(first);
        DropFruit(second);
        co_await Wait{delay};
    }
}

void FruitDropper::DropFruit(float x) {
    const Object* original = fruitTemplate.get();
    if (!original || fruits.empty()) return;
    Random& random = engine().random();
    const float y = random.Range(kLowest, kHighest);
    const Sprite& picture = fruits[random.Range(0, static_cast<int>(fruits.size()))];

    Object& fruit = engine().Instantiate(*original, fruitParent.get());
    fruit.SetPosition({x, y, 0});
    fruit.SetRotation(Quat::Identity());
    if (auto* renderer = fruit.GetComponent<SpriteRenderer>()) renderer->sprite = picture;
    if (auto* falling = fruit.GetComponent<FallingFruit>()) falling->Hang();
}

}  // namespace farm
