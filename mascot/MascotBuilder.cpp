/*
 * Assembles the rabbit from scene objects and gives it its motions. The figure comes first:
 * pivots, pictures, stars, the hidden sleeper with its three skeletal clips, and the tap box. The
 * mascot then adds an animator on the same root, fills it with states made by RabbitClip and with
 * the transitions between them, and hands animator and skeleton to a RabbitManager. Clips reach
 * the parts by object name, so the names given here, in the sleep clips and in RabbitClip have to
 * agree.
 */
#include "MascotBuilder.h"

#include <string>

#include "Animator.h"
#include "Collider.h"
#include "RabbitClip.h"
#include "RabbitManager.h"
#include "SceneParts.h"
#include "SkeletonAnimation.h"
#include "SleeperVoice.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr float kBodyHeight = 1.6f;  // the pose picture's centre above the feet
constexpr float kSleepPicturesPerSecondAtRest = 4;

// An empty sprite name makes a bare pivot without a renderer, and `order` then has no effect.
// "Hold" and "Sparkles" are made that way.
Object& Part(Scene& scene, const std::string& name, Object& parent, Vec3 at, const std::string& sprite,
             int order) {
    Object& part = scene.CreateObject(name, &parent);
    part.localPosition = at;
    if (!sprite.empty()) part.AddComponent<SpriteRenderer>(sprite, order);
    return part;
}

// Stretches up, then sinks into the curl. The last values (0.92 high, 1.05 wide, dream at 0.6) are
// the ones SleepyIdle starts from, so the handover shows no jump. The 1.2 seconds must equal
// kFallingAsleep in RabbitClip::StartSleep, whose end event starts the idle loop.
std::shared_ptr<const AnimationClip> SleepyStart() {
    auto clip = std::make_shared<AnimationClip>(1.2f, false);
    clip->Key("Curl", Channel::ScaleY, 0, 1.08f)
        .Key("Curl", Channel::ScaleY, 0.35f, 1.14f)
        .Key("Curl", Channel::ScaleY, 1.0f, 0.92f);
    clip->Key("Curl", Channel::ScaleX, 0, 0.96f)
        .Key("Curl", Channel::ScaleX, 0.35f, 0.94f)
        .Key("Curl", Channel::ScaleX, 1.0f, 1.05f);
    // The dream bubble blows up beside the head as the eyes close.
    clip->Key("Dream", Channel::Active, 0, 0, Ease::Step).Key("Dream", Channel::Active, 0.8f, 1, Ease::Step);
    clip->Key("Dream", Channel::ScaleX, 0.8f, 0.2f, Ease::OutBack).Key("Dream", Channel::ScaleX, 1.2f, 0.6f);
    clip->Key("Dream", Channel::ScaleY, 0.8f, 0.2f, Ease::OutBack).Key("Dream", Channel::ScaleY, 1.2f, 0.6f);
    // The idle loop leaves the dream raised and faded, so both are put back here; otherwise a
    // second sleep could begin with an invisible bubble.
    clip->Key("Dream", Channel::PositionY, 0, 1.9f).Key("Dream", Channel::ColorA, 0, 1);
    return clip;
}

std::shared_ptr<const AnimationClip> SleepyIdle() {
    auto clip = std::make_shared<AnimationClip>(2.4f, true);
    clip->Swing("Curl", Channel::ScaleY, 2.4f, 0.92f, 0.97f);
    clip->Swing("Curl", Channel::ScaleX, 2.4f, 1.05f, 1.02f);
    // A breath: the dream drifts up, swells and fades, and the next one comes.
    clip->Key("Dream", Channel::Active, 0, 1, Ease::Step);
    // Climbs 0.7 units at an even speed, then starts again from 1.9 with the next loop.
    clip->Key("Dream", Channel::PositionY, 0, 1.9f, Ease::Linear)
        .Key("Dream", Channel::PositionY, 2.4f, 2.6f);
    clip->Key("Dream", Channel::ScaleX, 0, 0.6f).Key("Dream", Channel::ScaleX, 2.4f, 1.0f);
    clip->Key("Dream", Channel::ScaleY, 0, 0.6f).Key("Dream", Channel::ScaleY, 2.4f, 1.0f);
    // Opaque until 1.6 seconds, gone by 2.4: the bubble is invisible when the loop throws it back
    // to its low, small start.
    clip->Key("Dream", Channel::ColorA, 0, 1)
        .Key("Dream", Channel::ColorA, 1.6f, 1)
        .Key("Dream", Channel::ColorA, 2.4f, 0);
    clip->Event(0, "Snore");  // one snore a breath: the recipe is shorter than the loop
    return clip;
}

// Starts from the same curl as SleepyIdle, springs up past full height (1.2) and ends at scale 1.
// Its 0.7 seconds must equal kWaking in RabbitClip::SleepWake, which swaps the awake figure in at
// that moment.
std::shared_ptr<const AnimationClip> SleepyWake() {
    auto clip = std::make_shared<AnimationClip>(0.7f, false);
    clip->Key("Curl", Channel::ScaleY, 0, 0.92f)
        .Key("Curl", Channel::ScaleY, 0.4f, 1.2f, Ease::OutBack)
        .Key("Curl", Channel::ScaleY, 0.7f, 1);
    clip->Key("Curl", Channel::ScaleX, 0, 1.05f)
        .Key("Curl", Channel::ScaleX, 0.4f, 0.9f)
        .Key("Curl", Channel::ScaleX, 0.7f, 1);
    // The bubble vanishes at once, wherever in its drift the waking catches it.
    clip->Key("Dream", Channel::Active, 0, 0, Ease::Step);
    clip->Event(0, "Yawn");
    return clip;
}

// The skeleton sits on "Sleeper", so its clips name "Curl" and "Dream" relative to that object.
// The dream is drawn two orders above the body to stay in front of it.
void BuildSleeper(Scene& scene, Object& root, int order) {
    Object& sleeper = scene.CreateObject("Sleeper", &root);
    Object& curl = scene.CreateObject("Curl", &sleeper);  // squashes about the feet
    Part(scene, "Body", curl, {0, kBodyHeight}, "rabbit_asleep", order);
    Part(scene, "Dream", sleeper, {0.3f, 1.9f}, "sleep_dream", order + 2).SetActive(false);
    auto& skeleton = sleeper.AddComponent<SkeletonAnimation>();
    skeleton.AddAnimation("sleepy start", SleepyStart());
    skeleton.AddAnimation("sleepy idle", SleepyIdle());
    skeleton.AddAnimation("sleepy wake", SleepyWake());
    // Left alone, the sleeper breathes on at a few pictures a second: still plainly asleep,
    // and a machine left on it hardly redraws.
    skeleton.SetIdleLoop("sleepy idle", kSleepPicturesPerSecondAtRest);
    sleeper.AddComponent<SleeperVoice>();
    // Hidden until the Rabbit_StartSleep clip switches it on; clips of the awake figure hold it
    // off.
    sleeper.SetActive(false);
}

// The tilt of a slot's drop reaction: the first slot leans one way, the last the other.
float SlotLean(size_t index, size_t count) {
    // A single slot has no side to lean to, and the division below would be by zero.
    if (count < 2) return 0;
    // Three slots give 10, 0 and -10 degrees; two give 10 and -10.
    return 10.0f - 20.0f * static_cast<float>(index) / static_cast<float>(count - 1);
}

// The state names are the contract with RabbitManager, which plays them by string: renaming one
// here means renaming it there as well.
void AddStates(Animator& animator, const MascotOptions& options) {
    // A new clip for each call. Copies of a RabbitClip share one AnimationClip, so reusing a
    // single hop would pile the leans of all slots onto it.
    auto happyHop = [] {
        return RabbitClip(1.0f, false, "rabbit_happy").Hop(0, 1.0f, 0.7f).Sparkle(0.25f, 0.95f);
    };
    // Leans to the slot first, then hops: the tilt is full from 0.15 to 0.35 seconds, and the hop
    // runs from 0.4 to 1.2, the end of the clip.
    auto dropTowards = [](float lean) {
        return RabbitClip(1.2f, false, "rabbit_happy")
            .Lean(0, 0.5f, lean)
            .Hop(0.4f, 0.8f, 0.5f)
            .Sparkle(0.5f, 1.15f);
    };

    // A stage may hold its rabbit still while a finger works ("calm"; see AddCalmingIdle).
    AddCalmingIdle(animator, "Rabbit_Idle", RabbitClip(2.0f, true, "rabbit_idle").Breathe().Build(),
                   RabbitClip(0.0f, false, "rabbit_idle").Build());
    animator.AddState("Rabbit_Happy", happyHop().Build());
    animator.AddState("Rabbit_MG8Happy", happyHop().Build());
    animator.AddState("Rabbit_Sad", RabbitClip(1.4f, false, "rabbit_sad").Droop(0, 1.4f).Build());
    animator.AddState("Rabbit_Win",
                      RabbitClip(1.0f, true, "rabbit_win").Hop(0, 1.0f, 0.9f).Sparkle(0.05f, 0.95f).Build());
    animator.AddState("CartFilled",
                      RabbitClip(1.0f, false, "rabbit_happy").Hop(0, 1.0f, 0.4f).Sparkle(0.3f, 0.9f).Build());
    animator.AddState("Rabbit_Hoping", RabbitClip(0.6f, true, "rabbit_hop").Hop(0, 0.6f, 0.35f).Build());
    // The copy shares the temporary's AnimationClip, so the optional event can still be added
    // before Build.
    RabbitClip throwClip =
        RabbitClip(0.8f, false, "rabbit_throw").Lean(0, 0.8f, 12).PoseAt(0.4f, "rabbit_happy");
    if (!options.throwOperation.empty()) throwClip.Event(0, options.throwOperation);
    animator.AddState("Rabbit_Throw", throwClip.Build());
    animator.AddState(
        "Rabbit_Move",
        RabbitClip(0.5f, true, "rabbit_walk1").PoseAt(0.25f, "rabbit_walk2").Bob(0, 0.5f, 2, 0.15f).Build());
    // A durian on the head: a wince and a wobble, then a grin (never a picture of pain).
    animator.AddState(
        "Rabbit_Damaged",
        RabbitClip(0.8f, false, "rabbit_wince").Wince(0, 0.8f).PoseAt(0.55f, "rabbit_happy").Build());
    // Two bobs over two pictures, so each picture gets one 0.3 second step.
    animator.AddState(
        "Rabbit_MG5StartForking",
        RabbitClip(0.6f, true, "rabbit_walk1").PoseAt(0.3f, "rabbit_walk2").Bob(0, 0.6f, 2, 0.12f).Build());
    animator.AddState("Rabbit_MG5Idle", RabbitClip(2.0f, true, "rabbit_idle").Breathe().Build());
    animator.SetIdleLoop("Rabbit_MG5Idle");
    animator.AddState("Rabbit_MG5StopForking",
                      RabbitClip(0.6f, false, "rabbit_idle").Lean(0, 0.6f, -6).Build());
    // Left out of the settling transitions below: the rabbit must stay asleep until
    // Rabbit_SleepWake is played.
    animator.AddState("Rabbit_StartSleep", RabbitClip::StartSleep().Build());
    animator.AddState("Rabbit_SleepWake", RabbitClip::SleepWake().Build());

    const std::vector<std::string>& slots = options.slotNames;
    // Three states per slot. With the default names, "fruit1" yields "Rabbit_Happyfruit1",
    // "Rabbit_HappyDropfruit1" and "Rabbit_HappyDropMG3fruit1", all leaning by 10 degrees.
    for (size_t i = 0; i < slots.size(); ++i) {
        const float lean = SlotLean(i, slots.size());
        animator.AddState("Rabbit_Happy" + slots[i], happyHop().Lean(0, 1.0f, lean).Build());
        animator.AddState("Rabbit_HappyDrop" + slots[i], dropTowards(lean).Build());
        animator.AddState("Rabbit_HappyDropMG3" + slots[i], dropTowards(lean).Build());
    }
    animator.SetDefaultState("Rabbit_Idle");
    animator.SetBool("isWin", false);

    // Every reaction settles back into standing; the cart's cheer ends in the win or in standing.
    for (const char* reaction : {"Rabbit_Happy", "Rabbit_MG8Happy", "Rabbit_Sad", "Rabbit_Throw",
                                 "Rabbit_Damaged", "Rabbit_SleepWake"})
        animator.AddTransition({reaction, "Rabbit_Idle", true, {}});
    for (const std::string& slot : slots)
        for (const char* family : {"Rabbit_Happy", "Rabbit_HappyDrop", "Rabbit_HappyDropMG3"})
            animator.AddTransition({family + slot, "Rabbit_Idle", true, {}});
    // The two conditions exclude each other, so the cart's cheer has exactly one way out, chosen
    // by the flag that PlayCart sets.
    animator.AddTransition({"CartFilled", "Rabbit_Win", true, {{"isWin", true}}});
    animator.AddTransition({"CartFilled", "Rabbit_Idle", true, {{"isWin", false}}});
    // Stopping leads to the game's own idle, not to Rabbit_Idle.
    animator.AddTransition("Rabbit_MG5StopForking", "Rabbit_MG5Idle", true);
}
}  // namespace

// Creation order matters: "Figure" before the other children and "Hold" before "Body" keep the
// hold the first child of the first child, which is how a carrying rabbit finds it.
Object& BuildRabbitFigure(Scene& scene, Vec3 position, int sortingOrder, const std::string& name) {
    Object& root = scene.CreateObject(name);
    root.localPosition = position;
    Object& figure = scene.CreateObject("Figure", &root);
    Part(scene, "Hold", figure, RabbitClip::kHold, "", sortingOrder + 1);
    Part(scene, "Body", figure, {0, kBodyHeight}, "rabbit_idle", sortingOrder);
    Object& sparkles = Part(scene, "Sparkles", root, {0, 3.4f}, "", sortingOrder + 2);
    // Offsets from the "Sparkles" pivot, which is 3.4 above the feet: the third star ends up at
    // height 4.0.
    const Vec3 stars[] = {{-1.1f, -0.2f}, {1.1f, 0.1f}, {0.1f, 0.6f}};
    for (int i = 0; i < 3; ++i)
        Part(scene, "Star" + std::to_string(i + 1), sparkles, stars[i], "sparkle", sortingOrder + 2)
            .localScale = {0.6f, 0.6f, 1};
    sparkles.SetActive(false);
    BuildSleeper(scene, root, sortingOrder);
    // On the root and not on "Figure", so the tap area is still there when sleep switches the
    // figure off. Centred at 1.5 with a height of 3, it starts at the feet.
    root.AddComponent<Collider>(Collider::Box({2.2f, 3.0f}, {0, 1.5f}));
    return root;
}

// The sleeper lookup is unchecked and relies on BuildRabbitFigure having made a child of exactly
// that name.
Object& BuildMascot(Scene& scene, Vec3 position, const MascotOptions& options) {
    Object& root = BuildRabbitFigure(scene, position, options.sortingOrder, options.name);
    auto& animator = root.AddComponent<Animator>();
    AddStates(animator, options);
    auto& rabbit = root.AddComponent<RabbitManager>();
    rabbit._animator = &animator;
    rabbit._skeleton = root.Find("Sleeper")->GetComponent<SkeletonAnimation>();
    rabbit._dropBasket = AudioClip{"plop"};
    rabbit._hop = AudioClip{"hop"};
    return root;
}

}  // namespace farm
