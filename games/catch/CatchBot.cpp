#include "CatchBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CatchManager.h"
#include "CatchNames.h"
#include "CatchingRabbit.h"
#include "Engine.h"
#include "FallingFruit.h"
#include "FruitDropper.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr float kGrip = 1.5f;          // where the finger holds the rabbit, above its feet
constexpr float kBasketBottom = 0.6f;  // fruit below this (behind the basket) is past catching
// A durian between these heights over the rabbit's feet is coming down: never be under it.
// Higher up it still hangs where it appeared, and the rabbit may run beneath it.
constexpr float kBelowFeet = -0.6f, kHanging = 7.3f;
constexpr float kReach = 2.2f;         // half the rabbit, half a durian and a margin
constexpr int kPatiencePresses = 120;  // about 4 s: longer than any transition

bool Threatens(const CatchBot::Fruit& f, Vec2 rabbit) {
    const float above = f.at.y - rabbit.y;
    return f.durian && above > kBelowFeet && above < kHanging;
}
}  // namespace

std::vector<CatchBot::Fruit> CatchBot::FruitInTheAir(Engine& engine) {
    std::vector<Fruit> out;
    for (FallingFruit* fruit : engine.FindAll<FallingFruit>()) {
        const Object& o = fruit->object();
        if (o.isDestroyed()) continue;
        const auto* picture = o.GetComponent<SpriteRenderer>();
        out.push_back({o.position().xy(), picture && picture->sprite.name == kDurianPicture});
    }
    return out;
}

bool CatchBot::PathCrossesDurian(const std::vector<Fruit>& fruit, Vec2 rabbit, float toX) {
    const float lo = std::min(rabbit.x, toX) - kReach, hi = std::max(rabbit.x, toX) + kReach;
    return std::any_of(fruit.begin(), fruit.end(),
                       [&](const Fruit& f) { return Threatens(f, rabbit) && f.at.x > lo && f.at.x < hi; });
}

float CatchBot::SafestSpot(const std::vector<Fruit>& fruit, Vec2 rabbit) {
    float best = rabbit.x, bestScore = 0;
    for (float x = FruitDropper::kLeft; x <= FruitDropper::kRight; x += 0.25f) {
        float clearance = FruitDropper::kRight - FruitDropper::kLeft;
        for (const Fruit& f : fruit)
            if (f.durian && f.at.y - rabbit.y > kBelowFeet)
                clearance = std::min(clearance, std::fabs(f.at.x - x));
        // Among equally safe spots, the nearest: no running about for nothing.
        const float score = clearance - 0.01f * std::fabs(x - rabbit.x);
        if (score > bestScore) best = x, bestScore = score;
    }
    return best;
}

float CatchBot::Aim(const std::vector<Fruit>& fruit, Vec2 rabbit) {
    const Fruit* next = nullptr;
    for (const Fruit& f : fruit) {
        if (f.durian || f.at.y - rabbit.y < kBasketBottom) continue;
        if (!next || f.at.y < next->at.y - 0.01f ||
            (f.at.y < next->at.y + 0.01f && std::fabs(f.at.x - rabbit.x) < std::fabs(next->at.x - rabbit.x)))
            next = &f;
    }
    const float target = next ? next->at.x : SafestSpot(fruit, rabbit);
    if (!PathCrossesDurian(fruit, rabbit, target)) return target;
    // Wait for the durian to pass, unless it is coming down right here.
    return PathCrossesDurian(fruit, rabbit, rabbit.x) ? SafestSpot(fruit, rabbit) : rabbit.x;
}

void CatchBot::Act(Engine& engine) {
    CatchingRabbit* rabbit = CatchingRabbit::instance.get();
    CatchManager* game = CatchManager::instance.get();
    if (!rabbit || !game || game->gameOver) {
        _finger.Up(engine);
        return;
    }
    const Vec2 feet = rabbit->object().position().xy();
    if (!_finger.isDown()) {
        _finger.Down(engine, {feet.x, feet.y + kGrip});
        return;
    }
    // A press that the rabbit never felt (a transition still covers the screen): let go and
    // press again, and say so while it goes on.
    if (!rabbit->isMoving()) {
        if (++_missedPresses > kPatiencePresses) _trouble = "the rabbit does not take the press";
        _finger.Up(engine);
        return;
    }
    _missedPresses = 0;
    _trouble.clear();
    _finger.MoveTo(engine, {Aim(FruitInTheAir(engine), feet), feet.y + kGrip});
}

std::unique_ptr<Bot> MakeCatchBot() {
    return std::make_unique<CatchBot>();
}

}  // namespace farm
