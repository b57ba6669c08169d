/*
 * Builds a hint as a template and drives the copies shown from it. BuildHintHand passes the spec's
 * settings to a HintHandMotion, which moves the copy each frame according to its mode, while an
 * Animator plays the clip if there is one. Show gives its copy an anchor to work from; ShowUnder
 * leaves it without one, so it works from where it started. Both hide the previous copy first.
 */
#include "HintHand.h"

#include <algorithm>

#include "Animator.h"
#include "Engine.h"
#include "SpriteRenderer.h"
#include "VectorMath.h"

namespace farm {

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
    // With the fingertip at (0, 1.3) the glove's centre goes to (0.45, 0.45).
    glove.localPosition = spec.fingertip + kFingertipToCentre;
    glove.AddComponent<SpriteRenderer>("hint_hand", spec.sortingOrder);

    auto& motion = hint.AddComponent<HintHandMotion>();
    motion.mode = spec.mode;
    motion.travel = spec.travel;
    motion.travelSeconds = spec.travelSeconds;
    motion.restSeconds = spec.restSeconds;
    motion.reach = spec.reach;
    motion.speed = spec.speed;
    motion.left = spec.left;
    motion.right = spec.right;

    std::shared_ptr<const AnimationClip> clip = spec.motion;
    if (!clip && spec.mode == HintMode::Tap) clip = HintTapClip();
    if (clip) hint.AddComponent<Animator>().AddState("Point", std::move(clip));
    return hint;
}

void HintHandMotion::OnStart() {
    _start = object().position();
    _sweepRight = true;
    _restUntil = -1;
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

void HintHandMotion::TravelStep(float dt) {
    const Vec3 from = Home();
    const Vec3 to = from + Vec3(travel);
    if (_restUntil >= 0) {
        // During the rest the hint stays where it stopped, even if its anchor moves.
        if (engine().time() < _restUntil) return;
        _restUntil = -1;
        object().SetPosition(from);
        return;
    }
    const float seconds = std::max(travelSeconds, 1e-3f);
    // A travel of (0, 2.55) in 1.5 s gives 1.7 units a second; the floor on the seconds avoids
    // dividing by zero.
    object().SetPosition(MoveTowards(object().position(), to, travel.Length() / seconds * dt));
    if (SamePosition(object().position(), to)) _restUntil = engine().time() + restSeconds;
}

void HintHandMotion::SweepStep(float dt) {
    const Vec3 thing = Home();
    const Vec3 target{thing.x + (_sweepRight ? reach : -reach), thing.y, thing.z};
    object().SetPosition(MoveTowards(object().position(), target, speed * dt));
    const float x = object().position().x;
    // The exact comparison needs MoveTowards to land on the target itself, and the sum here to
    // match the one that made the target. With the thing at 0, reach 2 and right 1.5, the swing
    // turns on the first frame at or past 1.5.
    if (x >= right || x == thing.x + reach)
        _sweepRight = false;
    else if (x <= left || x == thing.x - reach)
        _sweepRight = true;
}

Object* HintHand::Show(const Object& hintTemplate, Object& thing) {
    Hide();
    Object& copy = engine().Instantiate(hintTemplate, thing.position());
    if (auto* motion = copy.GetComponent<HintHandMotion>()) motion->anchor = &thing;
    _current = &copy;
    return &copy;
}

Object* HintHand::ShowUnder(const Object& hintTemplate, Object& parent) {
    Hide();
    _current = &engine().Instantiate(hintTemplate, &parent);
    return _current.get();
}

void HintHand::Hide() {
    if (Object* shown = _current.get()) engine().Destroy(*shown);
    _current = nullptr;
}

}  // namespace farm
