#include "HintHand.h"

#include <algorithm>

#include "Animator.h"
#include "Engine.h"
#include "Sfx.h"
#include "SpriteRenderer.h"
#include "VectorMath.h"

namespace farm {

namespace {
// Whether the idle spell on now has yet to ring its bell. It is the engine's (a fresh engine
// starts with none) and the scene's: a spell left unrung when the scene changes ends with it.
struct HintSpell {
    const Scene* scene = nullptr;
    bool ringing = false;
};

HintSpell& Spell() {
    Engine& e = engine();
    if (HintSpell* spell = e.Service<HintSpell>()) return *spell;
    // One engine runs at a time; the next one finds no spell and starts this one afresh.
    static HintSpell shared;
    shared = {};
    e.Provide(&shared);
    return shared;
}

void RingIfFirst(const Object& copy) {
    HintSpell& spell = Spell();
    const bool first = spell.ringing && spell.scene == &engine().activeScene();
    spell.ringing = false;
    if (!first) return;
    // A glove of the game's own making (a picture on the screen's layer) rings the kit's bell.
    const auto* motion = copy.GetComponent<HintHandMotion>();
    const AudioClip sound = motion ? motion->sound : AudioClip{kHintSound};
    if (!sound.empty()) PlaySfx(sound);
}
}  // namespace

void BeginHintSpell() {
    HintSpell& spell = Spell();
    spell.scene = &engine().activeScene();
    spell.ringing = true;
}

std::shared_ptr<const AnimationClip> HintTapClip() {
    auto clip = std::make_shared<AnimationClip>(0.9f, true);
    for (Channel axis : {Channel::ScaleX, Channel::ScaleY})
        clip->Key("", axis, 0, 1)
            .Key("", axis, 0.3f, 0.82f, Ease::OutBack)
            .Key("", axis, 0.6f, 1)
            .Key("", axis, 0.9f, 1);
    return clip;
}

Object& BuildHintHand(Scene& scene, const HintHandSpec& spec) {
    Object& hint = scene.CreateTemplate(spec.name);
    Object& glove = scene.CreateTemplate(spec.gloveName, &hint);
    glove.localPosition = spec.fingertip + kFingertipToCentre;
    glove.AddComponent<SpriteRenderer>("hint_hand", spec.sortingOrder);

    auto& motion = hint.AddComponent<HintHandMotion>();
    motion.mode = spec.mode;
    motion.travel = spec.travel;
    motion.travelSeconds = spec.travelSeconds;
    motion.restSeconds = spec.restSeconds;
    motion.sound = spec.sound;
    motion.reach = spec.reach;
    motion.speed = spec.speed;
    motion.left = spec.left;
    motion.right = spec.right;

    std::shared_ptr<const AnimationClip> clip = spec.motion;
    if (!clip && spec.mode == HintMode::Tap) clip = HintTapClip();
    if (clip) {
        Animator& animator = hint.AddComponent<Animator>();
        animator.AddState("Point", std::move(clip));
        // A sweep shows the way by its swing: at rest its beat ends and holds, so that the glove
        // stands still between two swings.
        if (spec.mode == HintMode::Sweep)
            animator.SetIdleLoop("Point");
        else
            animator.SetRestPause("Point", kHintStillAtRestSeconds);
    }
    return hint;
}

void HintHandMotion::OnStart() {
    _start = object().position();
    _sweepRight = true;
    _leg = Leg::Going;
    _restFrom = -1;
    _swungAt = -1e9;
}

// Read afresh on every step, so a moving anchor shifts the path; without one, the start position
// stands in.
Vec3 HintHandMotion::Home() const {
    if (const Object* thing = anchor.get()) return thing->position();
    return _start;
}

void HintHandMotion::Update() {
    const float dt = static_cast<float>(engine().deltaTime());
    switch (mode) {
        case HintMode::Travel:
            return TravelStep(dt);
        case HintMode::Sweep:
            return SweepStep(dt);
        case HintMode::Point:
            if (const Object* thing = anchor.get()) object().SetPosition(thing->position());
            return;
        case HintMode::Tap:
            return;
    }
}

// Asked every tick, so that a rest that ends (a touch) or begins while the glove waits changes
// the wait at once.
double HintHandMotion::WaitAtStart() const {
    return engine().rest().atRest() ? std::max<double>(restSeconds, kHintStillAtRestSeconds) : restSeconds;
}

void HintHandMotion::TravelStep(float dt) {
    const Vec3 from = Home();
    const Vec3 to = from + Vec3(travel);
    const double now = engine().time();
    switch (_leg) {
        case Leg::RestingThere:
            if (now < _restFrom + restSeconds) return;
            // Back to the start at once, and a rest there before it goes again.
            _leg = Leg::RestingHome;
            _restFrom = now;
            object().SetPosition(from);
            return;
        case Leg::RestingHome:
            object().SetPosition(from);  // riding along with its thing while it waits
            if (now < _restFrom + WaitAtStart()) return;
            _leg = Leg::Going;
            break;
        case Leg::Going:
            break;
    }
    const float seconds = std::max(travelSeconds, 1e-3f);
    object().SetPosition(MoveTowards(object().position(), to, travel.Length() / seconds * dt));
    if (SamePosition(object().position(), to)) {
        _leg = Leg::RestingThere;
        _restFrom = now;
    }
}

// Awake it turns at once; at rest it waits at each end the still time, one swing across between.
void HintHandMotion::SweepStep(float dt) {
    const bool atRest = engine().rest().atRest();
    if (atRest && engine().time() < _swungAt + kHintStillAtRestSeconds) return;
    const Vec3 thing = Home();
    const Vec3 target{thing.x + (_sweepRight ? reach : -reach), thing.y, thing.z};
    object().SetPosition(MoveTowards(object().position(), target, speed * dt));
    const float x = object().position().x;
    const bool wasRight = _sweepRight;
    if (x >= right || x == thing.x + reach)
        _sweepRight = false;
    else if (x <= left || x == thing.x - reach)
        _sweepRight = true;
    if (_sweepRight != wasRight && atRest) _swungAt = engine().time();
}

Object* HintHand::Show(const Object& hintTemplate, Object& thing) {
    Hide();
    Object& copy = engine().Instantiate(hintTemplate, thing.position());
    if (auto* motion = copy.GetComponent<HintHandMotion>()) motion->anchor = &thing;
    _current = &copy;
    RingIfFirst(copy);
    return &copy;
}

Object* HintHand::ShowUnder(const Object& hintTemplate, Object& parent) {
    Hide();
    Object& copy = engine().Instantiate(hintTemplate, &parent);
    _current = &copy;
    RingIfFirst(copy);
    return &copy;
}

void HintHand::Hide() {
    if (Object* shown = _current.get()) engine().Destroy(*shown);
    _current = nullptr;
}

}  // namespace farm
