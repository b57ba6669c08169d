/*
 * Builds the note stage from code: camera, background and lane, the drum pad with its collider and
 * animator, the scrolling notes, the rabbit, the confetti and the hint hand. The pad is made first
 * and then given the rabbit's animator, the confetti and the cheer sound. Clips address child
 * objects by name, so picture names and clip paths must match. The notes are children of one
 * column, which the scroller moves as a whole.
 */
#include "NoteTappingScene.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "Collider.h"
#include "DrumPad.h"
#include "GameCamera.h"
#include "HintHand.h"
#include "JuiceNames.h"
#include "NoteScroller.h"
#include "PadHint.h"
#include "Rigidbody.h"
#include "SceneParts.h"
#include "SpriteRenderer.h"
#include "TappableNote.h"
#include "WinConfetti.h"

namespace farm {

namespace {
// Layers from back to front: the background at -10 lies under them, notes pass over the pad, and
// the burst covers both.
constexpr int kLane = 0, kPad = 2, kNote = 5, kBurst = 8, kRabbit = 10;
constexpr Vec2 kRabbitAt{-4.6f, -2.4f};
constexpr float kFirstNoteY = 0.6f;  // the first note reaches the pad soon after the start
constexpr uint32_t kNoteColours[] = {0xe8463a, 0xffb820, 0x8a2f7a, 0x4aa8e8};

std::shared_ptr<AnimationClip> Clip(float length, bool loop = false) {
    return std::make_shared<AnimationClip>(length, loop);
}

void KeyScale(AnimationClip& clip, const std::string& path, float t, float v, Ease ease = Ease::InOut) {
    clip.Key(path, Channel::ScaleX, t, v, ease).Key(path, Channel::ScaleY, t, v, ease);
}

// Called for all three pad clips, so each one covers the pad's scale and the burst's visibility.
void RestPad(AnimationClip& clip) {
    clip.Rest("Pad", Channel::ScaleX, 1).Rest("Pad", Channel::ScaleY, 1).Rest("Burst", Channel::Active, 0);
}

// The pad gives under the finger and springs back.
void KeyPress(AnimationClip& clip) {
    clip.Key("Pad", Channel::ScaleX, 0, 1.12f, Ease::OutBack)
        .Key("Pad", Channel::ScaleX, 0.3f, 1)
        .Key("Pad", Channel::ScaleY, 0, 0.8f, Ease::OutBack)
        .Key("Pad", Channel::ScaleY, 0.3f, 1);
}

Animator& BuildPadAnimator(Object& area) {
    auto idle = Clip(1, true);
    RestPad(*idle);
    auto press = Clip(0.3f);
    KeyPress(*press);
    RestPad(*press);
    // A taken note bursts into a star over the pad.
    auto hit = Clip(0.5f);
    KeyPress(*hit);
    // The burst goes off at 0.48 s, just inside the 0.5 s clip, so it is hidden before the pad
    // returns to Idle.
    hit->Key("Burst", Channel::Active, 0, 1, Ease::Step).Key("Burst", Channel::Active, 0.48f, 0, Ease::Step);
    KeyScale(*hit, "Burst", 0, 0.4f, Ease::OutBack);
    KeyScale(*hit, "Burst", 0.25f, 1.15f, Ease::In);
    KeyScale(*hit, "Burst", 0.48f, 0.7f);
    hit->Key("Burst", Channel::RotationZ, 0, 0, Ease::Linear).Key("Burst", Channel::RotationZ, 0.48f, 40);
    hit->Key("Burst", Channel::ColorA, 0, 1, Ease::In).Key("Burst", Channel::ColorA, 0.48f, 0.2f);
    RestPad(*hit);
    Animator& anim = area.AddComponent<Animator>();
    anim.AddState(juice::kIdleState, idle);
    anim.AddState(juice::kPressState, press);
    anim.AddState(juice::kHitState, hit);
    anim.AddTransition(juice::kPressState, juice::kIdleState, true);
    anim.AddTransition(juice::kHitState, juice::kIdleState, true);
    return anim;
}

DrumPad& BuildClickArea(Scene& scene) {
    Object& area = scene.CreateObject(juice::kClickAreaObject);
    area.tag = juice::kClickAreaTag;
    area.localPosition = NoteTappingLayout::kPadAt;
    area.AddComponent<Collider>(Collider::Box(NoteTappingLayout::kPadSize, {}, true));
    // The notes move without bodies of their own: the pad's body lets their overlaps count.
    Rigidbody& body = area.AddComponent<Rigidbody>();
    // Kinematic and without gravity, the pad stays where it is placed.
    body.isKinematic = true;
    body.gravityScale = 0;
    // The names "Pad" and "Burst" are the paths the pad's clips animate; renaming one here alone
    // breaks its animation.
    BuildPicture(scene, "Pad", "mg8_pad", {0, 0}, kPad, &area);
    BuildPicture(scene, "Burst", "mg8_note_burst", {0, 0.2f}, kBurst, &area).SetActive(false);
    DrumPad& clickArea = area.AddComponent<DrumPad>();
    clickArea.padAnim = &BuildPadAnimator(area);
    clickArea.thump = {"mg8_pad"};
    return clickArea;
}

NoteScroller& BuildNotes(Scene& scene) {
    Object& column = scene.CreateObject(juice::kNotesObject);
    NoteScroller& scroller = column.AddComponent<NoteScroller>();
    scroller.bps = NoteTappingLayout::kBps;
    scroller.isPlaying = true;
    // 4 x 8 = 32: the lowest note, 28 below the highest, comes back 4 above it, so the spacing
    // holds across the wrap.
    scroller.loopLength = NoteTappingLayout::kSpacing * NoteTappingLayout::kNotes;
    // The note's centre must be 1.4 below the screen's bottom edge, which puts its top 0.7 below,
    // so the jump back up is unseen.
    scroller.bottomY = -kDesignHeight / 2 - 2 * NoteTappingLayout::kNoteRadius;
    for (int i = 0; i < NoteTappingLayout::kNotes; ++i) {
        Object& note = BuildPicture(scene, juice::kNotePrefix + std::to_string(i + 1), "mg8_note",
                                    {0, kFirstNoteY + NoteTappingLayout::kSpacing * static_cast<float>(i)},
                                    kNote, &column);
        note.tag = juice::kNoteTag;
        // Four colours over eight notes: Note5 repeats Note1's, and the pattern runs on unbroken
        // through the wrap.
        note.GetComponent<SpriteRenderer>()->color = Color::Hex(kNoteColours[i % std::size(kNoteColours)]);
        note.AddComponent<Collider>(Collider::Circle(NoteTappingLayout::kNoteRadius));
        // Tones run 1, 2, 3, 1 and so on; Note8 has tone 2, and Note1 follows it with 1.
        note.AddComponent<TappableNote>().tone = {"mg8_tone_" + std::to_string(i % 3 + 1)};
    }
    return scroller;
}

std::shared_ptr<AnimationClip> RabbitDance() {
    auto clip = Clip(1.33f, true);
    clip->SpriteAt("Body", 0, "rabbit_idle");
    clip->Swing("Body", Channel::RotationZ, 1.33f, -6, 6);
    // Two hops of 0.25 that start and end at height 0, so the loop closes without a jump.
    clip->Key("Body", Channel::PositionY, 0, 0, Ease::Out)
        .Key("Body", Channel::PositionY, 0.33f, 0.25f, Ease::In)
        .Key("Body", Channel::PositionY, 0.66f, 0, Ease::Out)
        .Key("Body", Channel::PositionY, 1.0f, 0.25f, Ease::In)
        .Key("Body", Channel::PositionY, 1.33f, 0);
    // Cheer changes the scale and the sparkle, so the dance gives their normal values.
    clip->Rest("Body", Channel::ScaleX, 1)
        .Rest("Body", Channel::ScaleY, 1)
        .Rest("Sparkle", Channel::Active, 0);
    return clip;
}

std::shared_ptr<AnimationClip> RabbitCheer() {
    auto clip = Clip(0.7f);
    clip->SpriteAt("Body", 0, "rabbit_happy");
    clip->Key("Body", Channel::PositionY, 0, 0, Ease::Out)
        .Key("Body", Channel::PositionY, 0.3f, 0.7f, Ease::In)
        .Key("Body", Channel::PositionY, 0.6f, 0, Ease::OutBack);
    KeyScale(*clip, "Body", 0, 1.08f, Ease::Out);
    KeyScale(*clip, "Body", 0.3f, 1, Ease::InOut);
    // Straightens the body, which the dance may have left tilted at that moment.
    clip->Key("Body", Channel::RotationZ, 0, 0, Ease::Step);
    clip->Key("Sparkle", Channel::Active, 0, 1, Ease::Step)
        .Key("Sparkle", Channel::Active, 0.65f, 0, Ease::Step);
    KeyScale(*clip, "Sparkle", 0, 0.5f, Ease::OutBack);
    KeyScale(*clip, "Sparkle", 0.4f, 1);
    return clip;
}

Animator& BuildRabbit(Scene& scene) {
    Object& rabbit = scene.CreateObject(juice::kRabbitObject);
    rabbit.localPosition = kRabbitAt;
    BuildPicture(scene, "Body", "rabbit_idle", {0, 0}, kRabbit, &rabbit);
    BuildPicture(scene, "Sparkle", "sparkle", {1.1f, 1.3f}, kRabbit + 1, &rabbit).SetActive(false);
    Animator& anim = rabbit.AddComponent<Animator>();
    anim.AddState(juice::kDanceState, RabbitDance());
    anim.SetIdleLoop(juice::kDanceState);  // the notes go on falling: they are the game
    anim.AddState(juice::kCheerState, RabbitCheer());
    anim.AddTransition(juice::kCheerState, juice::kDanceState, true);
    return anim;
}
}  // namespace

void BuildNoteTappingScene(Scene& scene) {
    BuildGameCamera(scene);
    BuildPicture(scene, "Background", "mg8s2_bg", {0, 0}, -10);
    BuildPicture(scene, "Lane", "mg8_lane", {0, 0}, kLane);
    DrumPad& area = BuildClickArea(scene);
    BuildNotes(scene);
    area.cheer = &BuildRabbit(scene);
    area.confetti = &BuildWinConfetti(scene);
    area.hooray = {"mg8_cheer"};
    // The glove rides on its note as it scrolls, pressing it as the kit's tap does.
    scene.CreateObject(juice::kPadHintObject).AddComponent<PadHint>().hint = &BuildHintHand(
        scene, {.name = juice::kNoteHintObject, .mode = HintMode::Point, .motion = HintTapClip()});
}

}  // namespace farm
