/*
 * Builds the grown-ups' objects in code and wires them together with bindings, each naming an
 * object, an operation and sometimes an argument. Small helpers make numbers, signs, labels and
 * keys; BuildCardFrame gives both cards the same frame. Control runs from the padlock's onUnlocked
 * to the sum card's Ask, and from its onRight to the parents' card's Open. The build runs the
 * other way, since each piece needs a reference to the one it leads to. The components sit on the
 * canvases, not on the card objects that are hidden and shown.
 */
#include "GrownUpsParts.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "AppSettings.h"
#include "Button.h"
#include "Engine.h"
#include "GrownUpsCard.h"
#include "HoldRing.h"
#include "ParentalGate.h"
#include "ParentsCard.h"
#include "SceneParts.h"
#include "SleepingFarm.h"
#include "UiCanvas.h"
#include "UiImage.h"

namespace farm {

namespace {
// Above the menu's buttons and below the app's transition: the dimmed sleeping farm, the
// padlock over it, then the two cards.
constexpr int kSleepOrder = 5, kPadlockOrder = 6, kSumCardOrder = 10, kParentsCardOrder = 11;

// A number of up to two digits: two digit pictures side by side under one holder.
Object& BuildNumber(Scene& scene, Object& parent, const std::string& name, Vec2 at, float digitHeight) {
    // The two digits must stay the holder's first two children, in this order, because ShowNumber
    // finds them by index. Both start at the holder's origin showing 0, and are only spread out or
    // hidden once a number is shown.
    Object& holder = scene.CreateObject(name, &parent);
    holder.localPosition = at;
    // The width also sets the spacing: a digit 1.0 high is 0.7 wide, and ShowDigits places its
    // neighbour 0.665 away.
    const Vec2 size{digitHeight * 0.7f, digitHeight};
    for (int i = 0; i < 2; ++i) {
        Object& digit = scene.CreateObject(name + "Digit" + std::to_string(i), &holder);
        digit.AddComponent<UiImage>("digit_0", size).raycastTarget = false;
    }
    return holder;
}

// A sign has a digit's proportions, 0.7 as wide as high, so it can stand in a row with digits or
// on a key's face. It is no raycast target, so a tap on it reaches the key beneath.
Object& BuildSign(Scene& scene, Object& parent, const std::string& sprite, Vec2 at, float height) {
    Object& sign = scene.CreateObject(sprite, &parent);
    sign.localPosition = at;
    sign.AddComponent<UiImage>(sprite, Vec2{height * 0.7f, height}).raycastTarget = false;
    return sign;
}

// A label of the grown-ups' cards, its left end at `at`, `scale` times its art's size.
Object& BuildLabel(Scene& scene, Object& parent, const std::string& sprite, Vec2 at, float scale = 0.9f) {
    // The sprite's name serves as the object's name too.
    Object& label = scene.CreateObject(sprite, &parent);
    label.localPosition = at;
    UiImage& image = label.AddComponent<UiImage>(sprite, engine().SpriteSize(sprite) * scale);
    image.pivot = {0, 0.5f};
    image.raycastTarget = false;
    return label;
}

// For pictures that need their own width and height, such as the row icons and the entry box. The
// object comes back so that more can hang on it, as the typed digits do on the entry box.
Object& BuildPicturePart(Scene& scene, Object& parent, const std::string& name, const std::string& sprite,
                         Vec2 at, Vec2 size) {
    Object& o = scene.CreateObject(name, &parent);
    o.localPosition = at;
    o.AddComponent<UiImage>(sprite, size).raycastTarget = false;
    return o;
}

// A key of the grown-ups' cards: the key's face, pressed, calls `onClick`.
Object& BuildKey(Scene& scene, Object& parent, const std::string& name, Vec2 at, Vec2 size, Binding onClick,
                 const std::string& sprite = "grownups_key") {
    Object& key = scene.CreateObject(name, &parent);
    key.localPosition = at;
    // The face stays a raycast target, unlike the signs and digits laid on it: it is what the
    // finger hits.
    key.AddComponent<UiImage>(sprite, size);
    AddButton(key, std::move(onClick));
    return key;
}

// The panel grows from 0.8 to full size in 0.3 seconds while the backdrop fades in within 0.2.
// Both are addressed by object name, so the names passed here must match the ones BuildCardFrame
// gives.
std::shared_ptr<AnimationClip> CardShowClip(const std::string& panel, const std::string& backdrop) {
    auto clip = std::make_shared<AnimationClip>(0.3f, false);
    for (Channel c : {Channel::ScaleX, Channel::ScaleY})
        clip->Key(panel, c, 0, 0.8f, Ease::OutBack).Key(panel, c, 0.3f, 1);
    // The last key equals the backdrop's own alpha in BuildCardFrame; change the two together.
    clip->Key(backdrop, Channel::ColorA, 0, 0).Key(backdrop, Channel::ColorA, 0.2f, 0.5f);
    return clip;
}

// A card over a dimmed screen; a tap on the dimmed screen calls `onBeside`. The card swallows
// taps beside its keys, so that a slip of the finger closes nothing. Returns the panel.
Object& BuildCardFrame(Scene& scene, Object& canvas, const std::string& name, const std::string& art,
                       Vec2 size, Binding onBeside, Object*& cardOut) {
    // Backdrop and panel both hang on this one object, so switching it off hides the whole card
    // and stops its taps.
    Object& card = scene.CreateObject(name + "Card", &canvas);
    card.AddComponent<Animator>().AddState("Show", CardShowClip(name + "Panel", name + "Backdrop"));
    Object& backdrop = scene.CreateObject(name + "Backdrop", &card);
    backdrop.AddComponent<UiImage>("", Vec2{200, 200}).color = Color::Hex(0x000000, 0.5f);
    AddButton(backdrop, std::move(onBeside));
    Object& panel = scene.CreateObject(name + "Panel", &card);
    panel.AddComponent<UiImage>(art, size);
    cardOut = &card;
    return panel;
}

// The sum card: "first + second" over "= typed" on the left, the digit pad on the right, its
// keys in a telephone's order (1 2 3 / 4 5 6 / 7 8 9 / erase 0 done).
GrownUpsCard& BuildSumCard(Scene& scene, ParentalGate& padlock, ParentsCard& parents) {
    constexpr float kDigit = 1.0f;
    Object& canvas = BuildCanvas(scene, "GrownUpsCanvas", kSumCardOrder);
    GrownUpsCard& gate = canvas.AddComponent<GrownUpsCard>();
    // The operation is looked up by its name, so this text must match the one in the parents'
    // card's table.
    gate.onRight = {&parents.object(), "Open", {}};
    // Lets a wrong answer send the padlock to rest.
    gate.padlock = &padlock;
    Object* card = nullptr;
    Object& panel = BuildCardFrame(scene, canvas, "GrownUps", "grownups_card", {10, 6.4f},
                                   {&canvas, "Dismiss", {}}, card);
    gate.card = card;

    // One holder for the whole left side, so the sum and its answer box move together.
    Object& task = scene.CreateObject("Task", &panel);
    task.localPosition = {-2.3f, 0, 0};
    gate.first = &BuildNumber(scene, task, "TaskFirst", {-1.2f, 1.2f}, kDigit);
    BuildSign(scene, task, "sign_plus", {0, 1.2f}, kDigit * 0.8f);
    gate.second = &BuildNumber(scene, task, "TaskSecond", {1.2f, 1.2f}, kDigit);
    BuildSign(scene, task, "sign_equals", {-1.2f, -0.9f}, kDigit * 0.8f);
    Object& entry = BuildPicturePart(scene, task, "Entry", "grownups_entry", {0.7f, -0.9f}, {2.0f, 1.3f});
    // Hung on the entry box, so that the typed digits stay centred in it wherever it is placed.
    gate.typed = &BuildNumber(scene, entry, "Typed", {0, 0.05f}, kDigit * 0.9f);

    // Each entry is the very argument that Key receives: a digit's own value, or the code for
    // erase or done.
    constexpr int kPad[4][3] = {
        {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {GrownUpsCard::kErase, 0, GrownUpsCard::kDone}};
    Object& pad = scene.CreateObject("Pad", &panel);
    pad.localPosition = {2.45f, 0.1f, 0};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            const int value = kPad[row][column];
            const std::string name = value == GrownUpsCard::kErase  ? "KeyErase"
                                     : value == GrownUpsCard::kDone ? "KeyDone"
                                                                    : "Key" + std::to_string(value);
            // Columns stand at x = -1.4, 0 and 1.4, rows at y = 1.725, 0.575, -0.575 and -1.725,
            // centred on the pad. Keys of 1.3 by 1.0 leave gaps of 0.1 and 0.15 between them.
            Object& key = BuildKey(scene, pad, name, {(column - 1) * 1.4f, (1.5f - row) * 1.15f},
                                   {1.3f, 1.0f}, {&canvas, "Key", value});
            const Vec2 face{0, 0.04f};
            if (value == GrownUpsCard::kErase)
                BuildSign(scene, key, "sign_erase", face, 0.62f);
            else if (value == GrownUpsCard::kDone)
                BuildSign(scene, key, "sign_done", face, 0.62f);
            else
                BuildSign(scene, key, "digit_" + std::to_string(value), face, 0.62f);
        }
    // The card must start inactive: an active one counts as open, and Ask would return without
    // setting a sum.
    card->SetActive(false);
    return gate;
}

// The parents' card: five rows of an icon, a short label and the row's keys.
ParentsCard& BuildParentsCard(Scene& scene, Object& rabbit) {
    Object& canvas = BuildCanvas(scene, "ParentsCanvas", kParentsCardOrder);
    ParentsCard& parents = canvas.AddComponent<ParentsCard>();
    // The makers' page is opened by the rabbit's operation, so the card needs only this binding.
    parents.onMakersPage = {&rabbit, "OpenIG", {}};
    Object* card = nullptr;
    Object& panel =
        BuildCardFrame(scene, canvas, "Parents", "grownups_page", {14, 9.2f}, {&canvas, "Close", {}}, card);
    parents.card = card;

    BuildLabel(scene, panel, "label_grownups", {-2.6f, 3.42f}, 1.2f);
    BuildKey(scene, panel, "ParentsClose", {6.05f, 3.55f}, {1.0f, 1.0f}, {&canvas, "Close", {}}, "ad_close");

    // Shared columns and row heights: each row's icon, label and controls take the same kRows
    // entry, so a row moves as a whole.
    constexpr float kIconX = -5.9f, kLabelX = -5.2f, kControlX = -0.2f;
    constexpr float kRows[] = {1.94f, 0.54f, -0.86f, -2.26f, -3.52f};
    const Vec2 key{1.1f, 0.85f}, switchSize{1.36f, 0.8f};
    auto icon = [&](const char* sprite, float y) {
        BuildPicturePart(scene, panel, sprite, sprite, {kIconX, y}, {0.8f, 0.8f});
    };

    icon("grownups_sound", kRows[0]);
    BuildLabel(scene, panel, "label_sounds", {kLabelX, kRows[0]});
    // The card keeps the key's picture itself, not a sign on it: here the face is the switch.
    parents.soundsSwitch = BuildKey(scene, panel, "SoundsSwitch", {kControlX, kRows[0]}, switchSize,
                                    {&canvas, "ToggleSoundEffects", {}}, "grownups_switch_on")
                               .GetComponent<UiImage>();

    icon("grownups_music", kRows[1]);
    BuildLabel(scene, panel, "label_music", {kLabelX, kRows[1]});
    parents.musicSwitch = BuildKey(scene, panel, "MusicSwitch", {kControlX, kRows[1]}, switchSize,
                                   {&canvas, "ToggleMusic", {}}, "grownups_switch_on")
                              .GetComponent<UiImage>();
    BuildLabel(scene, panel, "label_volume", {1.0f, kRows[1]});
    Object& softer = BuildKey(scene, panel, "MusicSofter", {3.7f, kRows[1]}, key, {&canvas, "Softer", {}});
    BuildSign(scene, softer, "sign_minus", {0, 0.04f}, 0.55f);
    // Only the holder is built here; it reads as stacked zeros until a number is shown in it.
    parents.volume = &BuildNumber(scene, panel, "MusicVolume", {4.75f, kRows[1]}, 0.7f);
    Object& louder = BuildKey(scene, panel, "MusicLouder", {5.8f, kRows[1]}, key, {&canvas, "Louder", {}});
    BuildSign(scene, louder, "sign_plus", {0, 0.04f}, 0.55f);

    icon("grownups_clock", kRows[2]);
    BuildLabel(scene, panel, "label_play_time", {kLabelX, kRows[2]});
    // Key 0 means no limit; key i stands for kPlayLimits[i - 1], so that table needs at least
    // kLimitKeys - 1 entries. The index is passed to PlayLimit, and keys stand 1.25 apart from x =
    // -0.2: -0.2, 1.05, 2.3 and so on.
    for (int i = 0; i < ParentsCard::kLimitKeys; ++i) {
        Object& limit = BuildKey(scene, panel, "Limit" + std::to_string(i), {kControlX + 1.25f * i, kRows[2]},
                                 key, {&canvas, "PlayLimit", i});
        parents.limitKeys[i] = limit.GetComponent<UiImage>();
        if (i == 0) {
            Object& off = BuildLabel(scene, limit, "label_off", {0, 0.03f}, 0.75f);
            // A label starts at its left end, so half its drawn width is taken off to centre it on
            // the key. The 0.75 must equal the scale passed above: art 1.2 wide is drawn 0.9 wide
            // and moves left by 0.45.
            off.localPosition.x = -engine().SpriteSize("label_off").x * 0.75f / 2;
        } else {
            BuildNumber(scene, limit, "Minutes", {0, 0.04f}, 0.55f);
            // Searched from this key, so the same name under every limit key causes no mix-up.
            // ShowNumber shows 99 for anything larger.
            ShowNumber(*limit.Find("Minutes"), AppSettings::kPlayLimits[i - 1]);
        }
    }
    // Starts where one more key would be centred, less 0.45, so it follows the last key when their
    // number changes.
    BuildLabel(scene, panel, "label_minutes",
               {kControlX + 1.25f * ParentsCard::kLimitKeys - 0.45f, kRows[2]});

    icon("grownups_makers", kRows[3]);
    BuildLabel(scene, panel, "label_makers_page", {kLabelX, kRows[3]});
    Object& makers =
        BuildKey(scene, panel, "MakersPage", {kControlX, kRows[3]}, key, {&canvas, "MakersPage", {}});
    BuildSign(scene, makers, "sign_open", {0, 0.04f}, 0.6f);

    parents.advertsLabel =
        BuildLabel(scene, panel, "label_no_adverts", {kIconX - 0.4f, kRows[4]}).GetComponent<UiImage>();
    card->SetActive(false);
    return parents;
}

// The dimmed screen is a child of the canvas that holds SleepingFarm, so the component stays
// active while the screen is hidden.
void BuildSleepingFarm(Scene& scene, Object& rabbit) {
    Object& canvas = BuildCanvas(scene, "SleepCanvas", kSleepOrder);
    SleepingFarm& farm = canvas.AddComponent<SleepingFarm>();
    Object& dim = scene.CreateObject("SleepDim", &canvas);
    // It takes every touch: a child cannot start a game on the sleeping farm.
    dim.AddComponent<UiImage>("", Vec2{200, 200}).color = Color::Hex(0x0b1a3a, 0.6f);
    auto dimming = std::make_shared<AnimationClip>(2.5f, false);
    // Ends at 0.6, the alpha the picture was given above, after 2.5 seconds.
    dimming->Key("", Channel::ColorA, 0, 0, Ease::InOut).Key("", Channel::ColorA, 2.5f, 0.6f);
    dim.AddComponent<Animator>().AddState("Dim", dimming);
    dim.SetActive(false);
    farm.dim = &dim;
    farm.rabbit = rabbit.GetComponent<Animator>();
    farm.sleepZ = rabbit.Find("SleepZ");
    farm.snore = {"snore"};
}
}  // namespace

// The parents' card comes before the sum card, which binds to it, and the padlock's gate comes
// before the sum card, which keeps a pointer to it.
void BuildGrownUpsParts(Scene& scene, Object& rabbit) {
    BuildSleepingFarm(scene, rabbit);
    ParentsCard& parents = BuildParentsCard(scene, rabbit);
    // The padlock, bottom right; the ring hangs on the slot, so that it does not shrink with the
    // padlock's squash.
    Object& canvas = BuildCanvas(scene, "PadlockCanvas", kPadlockOrder);
    Object& slot = scene.CreateObject("ProfileSlot", &canvas);
    // Set 0.9 in from the corner both ways: the ring reaches 0.76 + 0.11 = 0.87 from the slot's
    // centre, so it just fits on the screen.
    slot.AddComponent<UiAnchor>(Vec2{1, 0}, Vec2{-0.9f, 0.9f});
    Object& lock = scene.CreateObject("ProfileButton", &slot);
    lock.AddComponent<UiImage>("parent_lock", Vec2{1.2f, 1.2f});
    ParentalGate& gate = lock.AddComponent<ParentalGate>();
    gate.pressSound = {"pop"};
    // The dots' inner edge lies at 0.65, just outside the padlock's half width of 0.6.
    gate.ring = HoldRing::Build(scene, slot, {.dots = 12, .radius = 0.76f, .dotSize = 0.22f});
    GrownUpsCard& sum = BuildSumCard(scene, gate, parents);
    // Bound last, because the sum card exists only now and itself needed the gate.
    gate.onUnlocked = {&sum.object(), "Ask", {}};
}

}  // namespace farm
