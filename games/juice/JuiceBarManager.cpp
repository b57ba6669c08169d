/*
 * Runs the rounds. OnStart fills the places with shuffled dispensers and draws the first order;
 * CompareJuice then judges each poured glass. A wrong one brings the empty glass back under the
 * same order, while a right one starts ServeRightJuice, which ends in SwitchRound and so in a new
 * order or the win. The order is kept nowhere but in the sprite of orderPicture, which Matches,
 * CompareJuice and ShowServedGlass all read. Idle hints run beside this from Update until the game
 * is over.
 */
#include "JuiceBarManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Engine.h"
#include "GlassHome.h"
#include "JuiceNames.h"
#include "Sfx.h"
#include "Stage.h"

namespace farm {

namespace {
constexpr int kOrderPick = 3;  // the order is drawn from the first three of a shuffled list
constexpr double kServeSeconds = 1, kHappySeconds = 2;

// Searches on from the cut after each erase, so "ab" taken out of "abcab" leaves "c". The part
// must not be empty, since an empty one is found at the same spot without end.
std::string Without(std::string text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

// The unsigned char matters: tolower is undefined for the negative values a plain char can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Pairs the order's sprite name with the poured juice's name; a name outside these three pairs
// counts as wrong.
bool IsRightJuice(const std::string& order, const std::string& poured) {
    return (order == juice::kMangosteenOrder && poured == juice::kMangosteen) ||
           (order == juice::kMangoOrder && poured == juice::kMango) ||
           (order == juice::kCarrotOrder && poured == juice::kCarrot);
}

// Relies on the glass place being the dispenser's first child, as the scene builds it.
SpriteRenderer* GlassPlaceOf(const Object& dispenser) {
    const Object* place = dispenser.GetChild(0);
    return place ? place->GetComponent<SpriteRenderer>() : nullptr;
}

void PlayState(const Handle<Animator>& animator, const std::string& state) {
    if (Animator* a = animator.get()) a->Play(state);
}

void ShowEmptyGlass() {
    if (GlassHome* glass = GlassHome::instance.get())
        if (Object* empty = glass->emptyGlass.get()) empty->SetActive(true);
}
}  // namespace

void JuiceBarManager::OnCreate() {
    instance = this;
}

void JuiceBarManager::OnStart() {
    StartStage();
    SetUpDispensers();
    round = 1;
    ChangePhase(1);
    _isGameOver = false;
}

void JuiceBarManager::Update() {
    if (_isGameOver) return;
    CheckIdle();
}

// Returns the numbers 0 to count - 1, each once, in random order, by drawing again whenever a
// number is already taken. For three sprites that is 5.5 draws on average; with no sprites the
// list is empty.
std::vector<int> JuiceBarManager::GenerateRandomList() {
    const int count = static_cast<int>(orderSprites.size());
    std::vector<int> list;
    std::vector<bool> taken(std::max(count, 0), false);
    while (static_cast<int>(list.size()) < count) {
        const int pick = engine().random().Range(0, count);
        if (taken[pick]) continue;
        taken[pick] = true;
        list.push_back(pick);
    }
    return list;
}

// Place i gets the template numbered order[i], and whatever stood there before is destroyed. The
// order is drawn last because DrawOrder looks for its match among the new copies.
void JuiceBarManager::SetUpDispensers() {
    const std::vector<int> order = GenerateRandomList();
    Object* places = dispenserPlaces.get();
    for (int i = 0; places && i < places->childCount() && i < static_cast<int>(order.size()); ++i) {
        Object& place = *places->GetChild(i);
        for (Object* old : place.children()) engine().Destroy(*old);
        // The list is as long as orderSprites, so a number can lie past the templates; such a
        // place gets no dispenser.
        if (order[i] >= static_cast<int>(dispenserTemplates.size()) || !dispenserTemplates[order[i]])
            continue;
        dispensers.emplace_back(&engine().Instantiate(*dispenserTemplates[order[i]], &place));
    }
    DrawOrder();
}

// Each round draws afresh, so the same juice can be ordered twice running. The picture must change
// before MatchingDispenser is called, which reads it.
void JuiceBarManager::DrawOrder() {
    const std::vector<int> list = GenerateRandomList();
    if (list.empty()) return;
    const int pick = list[engine().random().Range(0, std::min(kOrderPick, static_cast<int>(list.size())))];
    if (SpriteRenderer* picture = orderPicture.get()) picture->sprite = orderSprites[pick];
    _dispenserToHint = MatchingDispenser();
}

// Compares the word left in the dispenser's name with the word left in the order's sprite name.
// The dispenser's side alone is lowered, so the sprite names must hold their word in lower case.
bool JuiceBarManager::Matches(const Object& dispenser) const {
    const SpriteRenderer* picture = orderPicture.get();
    if (!picture) return false;
    const std::string word =
        Lower(Without(Without(dispenser.name, juice::kDispenserWord), juice::kCloneSuffix));
    return word == Without(Without(picture->sprite.name, juice::kOrderStart), juice::kOrderEnd);
}

Object* JuiceBarManager::MatchingDispenser() const {
    for (const Handle<Object>& slot : dispensers)
        if (Object* dispenser = slot.get(); dispenser && Matches(*dispenser)) return dispenser;
    return nullptr;
}

// An enabled sprite on the glass place is the sign that a glass stands there.
Object* JuiceBarManager::DispenserHoldingTheGlass() const {
    for (const Handle<Object>& slot : dispensers) {
        Object* dispenser = slot.get();
        const SpriteRenderer* glass = dispenser ? GlassPlaceOf(*dispenser) : nullptr;
        if (glass && glass->enabled) return dispenser;
    }
    return nullptr;
}

// The hint of the old phase goes; the new phase's shows when the idle watch says so.
void JuiceBarManager::ChangePhase(int phase) {
    _hintPhase = phase;
    _hint.Hide();
    _idle.SetShowing(false);
}

// Takes the juice's name and the place as text, such as "2". The same text is both the number of
// the served glass and the state that the serving display plays.
void JuiceBarManager::CompareJuice(const std::string& poured, const std::string& pos) {
    const SpriteRenderer* picture = orderPicture.get();
    if (!picture || !IsRightJuice(picture->sprite.name, poured)) {
        ShowEmptyGlass();
        PlayState(animRabbit, juice::kRabbitSadState);
        PlaySfx(wrongSound);
        return;
    }
    // Text that is no number leaves place at 0, which the range check turns away; "2" picks child
    // 1. The sprite is set before the routine starts, so the right juice is seen sliding.
    int place = 0;
    std::from_chars(pos.data(), pos.data() + pos.size(), place);
    if (Object* display = servingDisplay.get(); display && place >= 1 && place <= display->childCount())
        if (auto* served = display->GetChild(place - 1)->GetComponent<SpriteRenderer>())
            served->sprite = picture->sprite;
    StartRoutine(ServeRightJuice(pos));
    PlaySfx(rightSound);
}

// Takes pos by value, because the routine lives on after CompareJuice has returned. The bubble
// goes after 1 s and the round changes after 3 s.
Routine JuiceBarManager::ServeRightJuice(std::string pos) {
    if (Object* display = servingDisplay.get())
        if (Animator* anim = display->GetComponent<Animator>()) anim->Play(pos);
    co_await Wait{kServeSeconds};
    if (Object* b = bubble.get()) b->SetActive(false);
    PlayState(animRabbit, juice::kRabbitHappyState);
    co_await Wait{kHappySeconds};
    // Must come before SwitchRound, which changes both the round and the picture that this reads.
    ShowServedGlass();
    if (Object* b = bubble.get()) b->SetActive(true);
    GiveHint(false);
    SwitchRound();
}

// The round's glass takes its place in the row on the counter, where it stays.
void JuiceBarManager::ShowServedGlass() {
    const SpriteRenderer* picture = orderPicture.get();
    // Round 1 fills slot 0; a round beyond the row shows nothing.
    if (!picture || round < 1 || round > static_cast<int>(servedGlasses.size())) return;
    SpriteRenderer* glass = servedGlasses[static_cast<size_t>(round - 1)].get();
    if (!glass) return;
    glass->sprite = picture->sprite;
    glass->object().SetActive(true);
    PlayState(glass->object().GetComponent<Animator>(), "Pop");
}

// The sixth round wins without counting further, so round stays within 1 to kRounds.
void JuiceBarManager::SwitchRound() {
    if (round < kRounds) {
        ++round;
        DrawOrder();
        ShowEmptyGlass();
        return;
    }
    Win();
}

// The flag goes up first, so Update starts no more hints. The bubble is hidden again here because
// ServeRightJuice has just shown it.
void JuiceBarManager::Win() {
    _isGameOver = true;
    _hint.Hide();
    if (Object* b = bubble.get()) b->SetActive(false);
    if (Object* places = dispenserPlaces.get())
        for (Object* place : places->children())
            if (place->childCount() > 0) engine().Destroy(*place->GetChild(0));
    StartRoutine(PlayWin({.confetti = confetti,
                          .sound = winSound,
                          .cheer = [rabbit = animRabbit] { PlayState(rabbit, juice::kRabbitWinState); },
                          .exit = StageExit::BackToSelectMenu}));
}

void JuiceBarManager::CheckIdle() {
    _idle.Watch([this] { GiveHint(true); }, [this] { GiveHint(false); });
}

// Restarts the idle clock both ways and notes what was asked for; ShowHint may still find nothing
// to point at.
void JuiceBarManager::GiveHint(bool show) {
    _idle.Restart();
    _idle.SetShowing(show);
    if (!show) {
        _hint.Hide();
        return;
    }
    ShowHint();
}

void JuiceBarManager::ShowHint() {
    if (_hintPhase == 2) {
        // On the dispenser that holds the glass, right juice or not.
        if (Object* dispenser = DispenserHoldingTheGlass(); dispenser && tapHint)
            _hint.Show(*tapHint, *dispenser);
        return;
    }
    // Looked up anew each time, so the hint follows the order now in the bubble.
    _dispenserToHint = MatchingDispenser();
    const Object* dispenser = _dispenserToHint.get();
    if (!dispenser || !dragHint) return;
    // From the empty glass's home to 4 units below the dispenser: its glass place.
    Object* hint = _hint.ShowUnder(*dragHint, object());
    hint->localPosition = kHintStart;
    const Vec3 target = dispenser->position() - Vec3{0, kHintBelow, 0};
    // It goes two thirds of the dispenser's distance from the manager each second.
    const float speed = 2 * (dispenser->position() - object().position()).xy().Length() / 3;
    // With the dispenser 6 units from the manager the speed is 4 units a second, so a way of 8
    // units takes 2 s. A speed of 0 would divide by zero, hence the test.
    if (auto* motion = hint->GetComponent<HintHandMotion>(); motion && speed > 0) {
        motion->travel = (target - (object().position() + kHintStart)).xy();
        motion->travelSeconds = motion->travel.Length() / speed;
    }
}

}  // namespace farm
