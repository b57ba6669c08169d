#include "Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "AppSession.h"
#include "Button.h"
#include "Collider.h"
#include "Engine.h"
#include "GameManager.h"
#include "HoldButton.h"
#include "ParentalGate.h"
#include "UiCanvas.h"
#include "UiImage.h"

namespace farm {

namespace {
constexpr size_t kMaxLiveObjects = 3000;
constexpr int kTitleIndex = 0, kMenuIndex = 1, kFirstGameIndex = 2;
constexpr double kSleptSeconds = 10;
// Led out of the scene it tests, the monkey looks around for this long before it comes back.
constexpr double kLeastAway = 1, kMostAway = 4;
constexpr float kAimJitter = 10;          // screen pixels around the middle of what it aims at
constexpr double kTransitionSeconds = 1;  // from a button's tap to the scene it leads to

bool AllPositionsFinite(const Scene& scene) {
    for (const auto& o : scene.objects())
        if (!o->position().IsFinite()) return false;
    return true;
}

bool Pressable(const Object& o) {
    return o.GetComponent<Button>() || o.GetComponent<HoldButton>() || o.GetComponent<ParentalGate>();
}

bool StartsWith(const std::string& text, const char* start) {
    return text.rfind(start, 0) == 0;
}

int Percent(double part, double whole) {
    return whole > 0 ? static_cast<int>(std::lround(100 * part / whole)) : 0;
}
}  // namespace

// Returns the first broken rule as text, or an empty string when all hold.
std::string CheckCommonInvariants(const Engine& engine) {
    const auto managers = engine.FindAll<GameManager>(true);
    if (managers.size() != 1 || !GameManager::instance) return "there must be exactly one app manager";
    if (engine.LiveObjectCount() > kMaxLiveObjects) return "too many live objects";
    if (engine.routines().OrphanCount() > 0) return "a routine is left running on a destroyed object";
    if (!AllPositionsFinite(engine.activeScene())) return "a position is not finite";
    return {};
}

Monkey::Monkey(uint64_t seed, double frameSeconds)
    : _random(seed),
      _palm{Finger(kPalm), 0, {}},
      _frameSeconds(frameSeconds),
      _framesPerTick(static_cast<float>(1 / (60 * frameSeconds))) {
    for (int i = 0; i < kFingers; ++i) _hands.push_back(Hand{Finger(kFirstFinger + i), 0, {}});
}

// At least one frame, so that short presses survive low frame rates: one tick at 20 fps is a third
// of a frame, which rounds to 0 and is raised to 1.
int Monkey::Frames(int ticks) const {
    return std::max(1, static_cast<int>(std::lround(ticks * _framesPerTick)));
}

Vec2 Monkey::RandomScreenPoint(const Engine& engine) {
    return {_random.Range(0.0f, static_cast<float>(engine.screenWidth())),
            _random.Range(0.0f, static_cast<float>(engine.screenHeight()))};
}

std::vector<Vec2> Monkey::PressableSpots(const Engine& engine) const {
    std::vector<Vec2> spots;
    for (const UiImage* image : engine.FindAll<UiImage>())
        if (image->raycastTarget && Pressable(image->object()))
            if (const auto at = UiCanvas::ScreenPointOf(image->object())) spots.push_back(*at);
    for (const Collider* collider : engine.FindAll<Collider>())
        if (collider->enabled)
            spots.push_back(engine.WorldToScreen(collider->object().position().xy() + collider->offset));
    const auto w = static_cast<float>(engine.screenWidth()), h = static_cast<float>(engine.screenHeight());
    std::erase_if(spots, [&](Vec2 p) { return p.x < 0 || p.y < 0 || p.x > w || p.y > h; });
    return spots;
}

void Monkey::PressAt(Engine& engine, Vec2 screen, int frames) {
    for (Hand& h : _hands)
        if (!h.finger.isDown()) {
            h.finger.DownOnScreen(engine, screen);
            _lastPressAt = engine.time();
            h.framesLeft = frames;
            h.velocity = {};
            return;
        }
}

void Monkey::PressSomewhere(Engine& engine, int fingers, bool dragging, float speed) {
    for (Hand& h : _hands) {
        if (fingers == 0) break;
        if (h.finger.isDown()) continue;
        h.finger.DownOnScreen(engine, RandomScreenPoint(engine));
        _lastPressAt = engine.time();
        h.framesLeft = Frames(dragging ? _random.Range(5, 90) : _random.Range(1, 8));
        const float angle = _random.Range(0.0f, 6.2831853f);
        h.velocity = dragging ? Vec2{std::cos(angle), std::sin(angle)} * (speed / _framesPerTick) : Vec2{};
        --fingers;
    }
}

// A grown-up holds the padlock for a while, the child's fingers off the glass (a hold follows
// the lead finger: another finger's press would end it). The card comes, and the child plays on it.
void Monkey::HoldAGate(Engine& engine) {
    _gateWaiting = false;
    std::vector<Vec2> gates;
    for (const ParentalGate* gate : engine.FindAll<ParentalGate>())
        if (const auto at = UiCanvas::ScreenPointOf(gate->object())) gates.push_back(*at);
    if (gates.empty()) return;
    for (Hand& h : _hands) h.finger.Up(engine);
    // A tap of the last second may have started the way into a game: the grown-up waits
    // until the menu is surely staying.
    if (engine.time() - _lastPressAt < kTransitionSeconds) {
        _pauseFrames = Frames(static_cast<int>(60 * kTransitionSeconds) + 6);
        _gateWaiting = true;
        return;
    }
    _pauseFrames = _gateFrames = Frames(_random.Range(150, 360));
    PressAt(engine, gates[_random.Range(0, static_cast<int>(gates.size()))], _gateFrames);
}

// A palm put down on the glass for a long while, mostly along an edge, still or creeping.
void Monkey::RestPalm(Engine& engine) {
    if (_palm.finger.isDown()) return;
    Vec2 at = RandomScreenPoint(engine);
    const auto w = static_cast<float>(engine.screenWidth()), h = static_cast<float>(engine.screenHeight());
    switch (_random.Range(0, 4)) {
        case 0:
            at.y = h - _random.Range(0.0f, 0.1f * h);
            break;  // the bottom edge, where a hand rests
        case 1:
            at.x = _random.Range(0.0f, 0.1f * w);
            break;
        case 2:
            at.x = w - _random.Range(0.0f, 0.1f * w);
            break;
        default:
            break;  // anywhere, on whatever is there
    }
    _palm.finger.DownOnScreen(engine, at);
    _lastPressAt = engine.time();
    _palm.framesLeft = Frames(_random.Range(180, 1800));
    const float angle = _random.Range(0.0f, 6.2831853f);
    _palm.velocity =
        _random.Range(0, 3) == 0 ? Vec2{std::cos(angle), std::sin(angle)} * (0.3f / _framesPerTick) : Vec2{};
}

void Monkey::MoveHand(Engine& engine, Hand& h) {
    if (!h.finger.isDown()) return;
    if (--h.framesLeft <= 0) {
        h.finger.Up(engine);
        return;
    }
    if (h.velocity.LengthSquared() > 0) {
        Vec2 p = h.finger.screenPosition() + h.velocity;
        // Bounce off the screen edges, as a finger slides on glass.
        if (p.x < 0 || p.x > engine.screenWidth()) h.velocity.x = -h.velocity.x;
        if (p.y < 0 || p.y > engine.screenHeight()) h.velocity.y = -h.velocity.y;
        h.finger.MoveOnScreen(engine, h.finger.screenPosition() + h.velocity);
    }
}

// A grown-up plays a round: the scene's bot, while the child's fingers are off the glass (the
// palm may stay). The games are won now and then, and so their adverts come due and show.
void Monkey::StartHelper(Engine& engine) {
    const int index = engine.activeScene().buildIndex();
    if (index < kFirstGameIndex || index != _tested) return;
    const SceneEntry& entry = engine.sceneList().at(index);
    if (!entry.makeBot) return;
    for (Hand& h : _hands) h.finger.Up(engine);
    _helper = entry.makeBot();
    _helperFrames = Frames(_random.Range(300, 1800));
}

void Monkey::StopHelper(Engine& engine) {
    _helper.reset();
    // The bot's finger goes with it, lifted where it is: a finger left down would never lift.
    Vec2 at;
    if (engine.input().FingerPosition(Finger::kBotTouch, at))
        engine.input().PushPointerUp(Finger::kBotTouch, at);
}

void Monkey::Test(Engine& engine, int buildIndex) {
    if (_helper) StopHelper(engine);
    _tested = buildIndex;
    _away = 0;
    _awayLimit = _random.Range(static_cast<float>(kLeastAway), static_cast<float>(kMostAway));
    _visit = MonkeyVisit{engine.sceneList().at(buildIndex).name};
    _eventsSeen = engine.events().Mark();
    engine.LoadScene(buildIndex);
}

void Monkey::ComeBack(Engine& engine) {
    if (_helper) StopHelper(engine);
    _away = 0;
    _awayLimit = _random.Range(static_cast<float>(kLeastAway), static_cast<float>(kMostAway));
    engine.LoadScene(_tested);
}

double Monkey::Act(Engine& engine) {
    // A grown-up's hold on the padlock is let finish, wherever it is.
    if (_gateFrames > 0) --_gateFrames;
    if (_tested >= 0 && _away > _awayLimit && _gateFrames == 0) ComeBack(engine);
    MoveHand(engine, _palm);
    if (_helper) {
        if (--_helperFrames <= 0 || engine.activeScene().buildIndex() != _tested)
            StopHelper(engine);
        else
            _helper->Act(engine);
        return _frameSeconds;
    }
    for (Hand& h : _hands) MoveHand(engine, h);
    if (_pauseFrames > 0) {
        --_pauseFrames;
        return _frameSeconds;
    }
    if (_gateWaiting) {
        HoldAGate(engine);
        return _frameSeconds;
    }
    // At any frame rate the child acts as often per second as at 60 fps.
    const float roll = _random.Range(0.0f, 1.0f) * _framesPerTick;
    if (roll < 0.05f) {
        PressSomewhere(engine, 1, false, 0);  // a tap
    } else if (roll < 0.075f) {
        // A tap or a hold on something that looks pressable: a button, a piece, an animal.
        const auto spots = PressableSpots(engine);
        if (spots.empty()) return _frameSeconds;
        const Vec2 jitter{_random.Range(-kAimJitter, kAimJitter), _random.Range(-kAimJitter, kAimJitter)};
        const bool hold = _random.Range(0, 2) == 0;
        PressAt(engine, spots[_random.Range(0, static_cast<int>(spots.size()))] + jitter,
                Frames(hold ? _random.Range(20, 270) : _random.Range(1, 8)));
    } else if (roll < 0.085f) {
        PressAt(engine, RandomScreenPoint(engine), Frames(_random.Range(30, 240)));  // a finger held still
    } else if (roll < 0.115f) {
        PressSomewhere(engine, 1, true, _random.Range(2.0f, 12.0f));  // a drag
    } else if (roll < 0.13f) {
        PressSomewhere(engine, 1, true, _random.Range(30.0f, 80.0f));  // a swipe
    } else if (roll < 0.137f) {
        PressSomewhere(engine, _random.Range(2, 6), _random.Range(0, 2) == 1, 6);  // a hand
    } else if (roll < 0.139f) {
        RestPalm(engine);
    } else if (roll < 0.1394f && engine.activeScene().buildIndex() > kTitleIndex) {
        engine.input().PushKeyDown(Key::Back);
        engine.input().PushKeyUp(Key::Back);
    } else if (roll < 0.1434f) {
        _pauseFrames = Frames(_random.Range(60, 480));
    } else if (roll < 0.1444f) {
        return kSleptSeconds;
    } else if (roll < 0.1449f) {
        StartHelper(engine);
    } else if (roll < 0.1479f) {
        HoldAGate(engine);
    }
    return _frameSeconds;
}

void Monkey::Count(Engine& engine, double seconds) {
    const int at = engine.activeScene().buildIndex();
    if (at == _tested)
        _visit.own += seconds;
    else if (at == kMenuIndex)
        _visit.menu += seconds;
    else if (at == kTitleIndex)
        _visit.title += seconds;
    else
        _visit.elsewhere += seconds;
    if (at != _tested) _away += seconds;
    for (const LoggedEvent& e : engine.events().Since(_eventsSeen)) {
        if (e.kind == "ui" && StartsWith(e.text, "grown-ups card")) ++_visit.grownUpsCards;
        if (e.kind == "ad" && StartsWith(e.text, "start ")) ++_visit.adverts;
    }
    _eventsSeen = engine.events().Mark();
}

int RunMonkey(const RunnerOptions& options) {
    // The app as it really runs, advert service and all, so the monkey meets every path.
    AppSession session(options);
    Engine& engine = session.engine();
    engine.Start(0);
    Monkey monkey(options.seed * 7919 + 1, session.frameSeconds());
    const SceneList& scenes = engine.sceneList();
    long frames = 0;
    std::vector<MonkeyVisit> visits;
    for (int index = 0; index < scenes.size(); ++index) {
        monkey.Test(engine, index);
        engine.Frame(Engine::kTickSeconds);
        const double until = engine.time() + *options.monkeySeconds;
        while (engine.time() < until) {
            // The title's back key would end the app; the monkey plays on from the title.
            const double before = engine.time();
            const int ticks = engine.DisplayFrame(monkey.Act(engine));
            monkey.Count(engine, engine.time() - before);
            ++frames;
            // A display frame without a tick changes nothing (the scene just loaded may not
            // have started yet): there is nothing new to check.
            if (ticks == 0) continue;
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
        visits.push_back(monkey.visit());
    }
    MonkeyVisit all;
    for (const MonkeyVisit& v : visits) {
        all.own += v.own, all.menu += v.menu, all.title += v.title, all.elsewhere += v.elsewhere;
        all.grownUpsCards += v.grownUpsCards, all.adverts += v.adverts;
    }
    std::printf("monkey: %d scenes, %.0f s simulated in %ld frames, every invariant held\n", scenes.size(),
                engine.time(), frames);
    std::printf(
        "monkey: %d %% of the time in the scene tested, %d %% in the menu, %d %% in the title, %d %% "
        "elsewhere; %d grown-ups' cards, %d adverts\n",
        Percent(all.own, all.Total()), Percent(all.menu, all.Total()), Percent(all.title, all.Total()),
        Percent(all.elsewhere, all.Total()), all.grownUpsCards, all.adverts);
    for (const MonkeyVisit& v : visits)
        std::printf(
            "monkey:   %-14s %3d %% in it, %3d %% menu, %3d %% title, %3d %% elsewhere; %d cards, %d "
            "adverts\n",
            v.scene.c_str(), Percent(v.own, v.Total()), Percent(v.menu, v.Total()),
            Percent(v.title, v.Total()), Percent(v.elsewhere, v.Total()), v.grownUpsCards, v.adverts);
    return 0;
}

}  // namespace farm
