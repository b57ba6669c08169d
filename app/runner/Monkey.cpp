#include "Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "AppSession.h"
#include "Engine.h"
#include "GameManager.h"

namespace farm {

namespace {
constexpr size_t kMaxLiveObjects = 3000;

bool AllPositionsFinite(const Scene& scene) {
    for (const auto& o : scene.objects())
        if (!o->position().IsFinite()) return false;
    return true;
}
}  // namespace

std::string CheckCommonInvariants(const Engine& engine) {
    const auto managers = engine.FindAll<GameManager>(true);
    if (managers.size() != 1 || !GameManager::instance) return "there must be exactly one app manager";
    if (engine.LiveObjectCount() > kMaxLiveObjects) return "too many live objects";
    if (engine.routines().OrphanCount() > 0) return "a routine is left running on a destroyed object";
    if (!AllPositionsFinite(engine.activeScene())) return "a position is not finite";
    return {};
}

Monkey::Monkey(uint64_t seed, double frameSeconds)
    : _random(seed), _frameSeconds(frameSeconds), _framesPerTick(1 / (60 * frameSeconds)) {
    for (int i = 0; i < 5; ++i) _hands.push_back(Hand{Finger(i + 1), 0, {}});
}

int Monkey::Frames(int ticks) const {
    return std::max(1, static_cast<int>(std::lround(ticks * _framesPerTick)));
}

Vec2 Monkey::RandomScreenPoint(const Engine& engine) {
    return {_random.Range(0.0f, static_cast<float>(engine.screenWidth())),
            _random.Range(0.0f, static_cast<float>(engine.screenHeight()))};
}

void Monkey::PressSomewhere(Engine& engine, int fingers, bool dragging, float speed) {
    for (Hand& h : _hands) {
        if (fingers == 0) break;
        if (h.finger.isDown()) continue;
        h.finger.DownOnScreen(engine, RandomScreenPoint(engine));
        h.framesLeft = Frames(dragging ? _random.Range(5, 90) : _random.Range(1, 8));
        const float angle = _random.Range(0.0f, 6.2831853f);
        h.velocity = dragging ? Vec2{std::cos(angle), std::sin(angle)} * (speed / _framesPerTick) : Vec2{};
        --fingers;
    }
}

double Monkey::Act(Engine& engine) {
    for (Hand& h : _hands) {
        if (!h.finger.isDown()) continue;
        if (--h.framesLeft <= 0) {
            h.finger.Up(engine);
            continue;
        }
        if (h.velocity.LengthSquared() > 0) {
            Vec2 p = h.finger.screenPosition() + h.velocity;
            // Bounce off the screen edges, as a finger slides on glass.
            if (p.x < 0 || p.x > engine.screenWidth()) h.velocity.x = -h.velocity.x;
            if (p.y < 0 || p.y > engine.screenHeight()) h.velocity.y = -h.velocity.y;
            h.finger.MoveOnScreen(engine, h.finger.screenPosition() + h.velocity);
        }
    }
    if (_pauseFrames > 0) {
        --_pauseFrames;
        return _frameSeconds;
    }
    // At any frame rate the child acts as often per second as at 60 fps.
    const float roll = _random.Range(0.0f, 1.0f) * _framesPerTick;
    if (roll < 0.08f)
        PressSomewhere(engine, 1, false, 0);  // a tap
    else if (roll < 0.12f)
        PressSomewhere(engine, 1, true, _random.Range(2.0f, 12.0f));  // a drag
    else if (roll < 0.14f)
        PressSomewhere(engine, 1, true, _random.Range(30.0f, 80.0f));  // a swipe
    else if (roll < 0.15f)
        PressSomewhere(engine, _random.Range(2, 6), _random.Range(0, 2) == 1, 6);  // a hand
    else if (roll < 0.153f && engine.activeScene().buildIndex() > 0) {
        engine.input().PushKeyDown(Key::Back);
        engine.input().PushKeyUp(Key::Back);
    } else if (roll < 0.158f)
        _pauseFrames = Frames(_random.Range(60, 480));
    else if (roll < 0.159f)
        return 10.0;  // the tablet slept
    return _frameSeconds;
}

int RunMonkey(const RunnerOptions& options) {
    // The app as it really runs, advert service and all, so the monkey meets every path.
    AppSession session(options);
    Engine& engine = session.engine();
    engine.Start(0);
    Monkey monkey(options.seed * 7919 + 1, session.frameSeconds());
    const SceneList& scenes = engine.sceneList();
    double simulated = 0;
    long frames = 0;
    for (int index = 0; index < scenes.size(); ++index) {
        engine.LoadScene(index);
        engine.Frame(Engine::kTickSeconds);
        const double until = engine.time() + *options.monkeySeconds;
        while (engine.time() < until) {
            // The title's back key would end the app; the monkey plays on from the title.
            ++frames;
            // A display frame without a tick changes nothing (the scene just loaded may not
            // have started yet): there is nothing new to check.
            if (engine.DisplayFrame(monkey.Act(engine)) == 0) continue;
            std::string broken = CheckCommonInvariants(engine);
            const SceneEntry& entry = scenes.at(engine.activeScene().buildIndex());
            if (broken.empty() && entry.checkInvariants) broken = entry.checkInvariants(engine);
            if (!broken.empty()) {
                std::printf("monkey: seed %llu, scene %s, t=%.3f: %s\n",
                            static_cast<unsigned long long>(options.seed),
                            engine.activeScene().name().c_str(), engine.time(), broken.c_str());
                return 1;
            }
        }
        simulated = engine.time();
    }
    std::printf("monkey: %d scenes, %.0f s simulated in %ld frames, every invariant held\n", scenes.size(),
                simulated, frames);
    return 0;
}

}  // namespace farm
