/*
 * Runs the orders of the juice stage. OnStart lays the dispensers out at random and draws the
 * first order; the glass and the dispensers then report through ChangePhase and CompareJus. A
 * wrong juice brings the empty glass back, while a right one runs JusBenar, which serves it, waits
 * and calls SwitchRound for the next order or the win. Orders and juices are matched by name, so
 * renaming a sprite or a dispenser changes the game. Alongside, the idle watch shows a hint chosen
 * by _hintPhase.
 */
#include "MG8Manager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Engine.h"
#include "JuiceNames.h"
#include "MG8GelasManager.h"
#include "Sfx.h"
#include "Stage.h"

namespace farm {

namespace {
constexpr int kOrderPick = 3;  // the order is drawn from the first three of a shuffled list
constexpr double kServeSeconds = 1, kHappySeconds = 2;

// The part must not be empty: an empty one is found at every spot, and the loop would not end.
std::string Without(std::string text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsRightJuice(const std::string& order, const std::string& juice) {
    return (order == juice::kMangosteenOrder && juice == juice::kMangosteen) ||
           (order == juice::kMangoOrder && juice == juice::kMango) ||
           (order == juice::kCarrotOrder && juice == juice::kCarrot);
}

SpriteRenderer* GlassPlaceOf(const Object& dispenser) {
    // The glass place must stay the dispenser's first child, or neither the glass nor its hint is
    // found.
    const Object* place = dispenser.GetChild(0);
    return place ? place->GetComponent<SpriteRenderer>() : nullptr;
}

void PlayState(const Handle<Animator>& animator, const std::string& state) {
    if (Animator* a = animator.get()) a->Play(state);
}

void ShowEmptyGlass() {
    if (MG8GelasManager* glass = MG8GelasManager::instance.get())
        if (Object* empty = glass->gelasKosong.get()) empty->SetActive(true);
}
}  // namespace

void MG8Manager::OnCreate() {
    instance = this;
}

void MG8Manager::OnStart() {
    StartStage();
    GenerateJuice();
    round = 1;
    ChangePhase(1);
    _isGameOver = false;
}

void MG8Manager::Update() {
    if (_isGameOver) return;
    CheckAFK();
}

std::vector<int> MG8Manager::GenerateRandomList() {
    const int count = static_cast<int>(taskSprite.size());
    std::vector<int> list;
    std::vector<bool> taken(std::max(count, 0), false);
    // Draws until every index has come up once, so the result is a shuffle of 0 to count - 1. With
    // three sprites, draws of 2, 2, 0, 1 give {2, 0, 1}; the second 2 is skipped.
    while (static_cast<int>(list.size()) < count) {
        const int pick = engine().random().Range(0, count);
        if (taken[pick]) continue;
        taken[pick] = true;
        list.push_back(pick);
    }
    return list;
}

void MG8Manager::GenerateJuice() {
    const std::vector<int> order = GenerateRandomList();
    Object* places = dPositions.get();
    for (int i = 0; places && i < places->childCount() && i < static_cast<int>(order.size()); ++i) {
        Object& place = *places->GetChild(i);
        for (Object* old : place.children()) engine().Destroy(*old);
        // The indices come from the length of taskSprite, so one may lie beyond juiceTemplate; its
        // place then stays empty.
        if (order[i] >= static_cast<int>(juiceTemplate.size()) || !juiceTemplate[order[i]]) continue;
        currSlot.emplace_back(&engine().Instantiate(*juiceTemplate[order[i]], &place));
    }
    // Comes after the dispensers, because generateTask searches currSlot for the one that fits the
    // order.
    generateTask();
}

void MG8Manager::generateTask() {
    const std::vector<int> list = GenerateRandomList();
    if (list.empty()) return;
    // The min keeps the pick inside a list shorter than kOrderPick. The list is shuffled anew each
    // time, so the same order can come twice running.
    const int pick = list[engine().random().Range(0, std::min(kOrderPick, static_cast<int>(list.size())))];
    if (SpriteRenderer* picture = task.get()) picture->sprite = taskSprite[pick];
    _currJusToHint = MatchingDispenser();
}

bool MG8Manager::Matches(const Object& dispenser) const {
    const SpriteRenderer* picture = task.get();
    if (!picture) return false;
    // Only the dispenser's side is lowered, so what is left of the sprite's name after both cuts
    // has to be in lower case already to match.
    const std::string juice =
        Lower(Without(Without(dispenser.name, juice::kDispenserWord), juice::kCloneSuffix));
    return juice == Without(Without(picture->sprite.name, juice::kOrderStart), juice::kOrderEnd);
}

Object* MG8Manager::MatchingDispenser() const {
    for (const Handle<Object>& slot : currSlot)
        if (Object* dispenser = slot.get(); dispenser && Matches(*dispenser)) return dispenser;
    return nullptr;
}

Object* MG8Manager::DispenserHoldingTheGlass() const {
    for (const Handle<Object>& slot : currSlot) {
        Object* dispenser = slot.get();
        const SpriteRenderer* glass = dispenser ? GlassPlaceOf(*dispenser) : nullptr;
        if (glass && glass->enabled) return dispenser;
    }
    return nullptr;
}

// The hint of the old phase goes; the new phase's shows when the idle watch says so.
void MG8Manager::ChangePhase(int phase) {
    _hintPhase = phase;
    _currHint.Hide();
    _idle.SetShowing(false);
}

void MG8Manager::CompareJus(const std::string& gelasTerisi, const std::string& pos) {
    const SpriteRenderer* picture = task.get();
    if (!picture || !IsRightJuice(picture->sprite.name, gelasTerisi)) {
        // A wrong juice costs no round: the order stays as it is and the child can try again.
        ShowEmptyGlass();
        PlayState(animRabbit, juice::kRabbitSadState);
        PlaySfx(salah);
        return;
    }
    // If pos does not start with a number, place stays 0 and the range test below leaves the
    // display alone. A pos of "2" sets the picture on child 1.
    int place = 0;
    std::from_chars(pos.data(), pos.data() + pos.size(), place);
    if (Object* display = gelasBubble.get(); display && place >= 1 && place <= display->childCount())
        if (auto* served = display->GetChild(place - 1)->GetComponent<SpriteRenderer>())
            served->sprite = picture->sprite;
    StartRoutine(JusBenar(pos));
    PlaySfx(benar);
}

// pos is taken by value because the routine outlives the call; a reference to the caller's string
// would dangle after the first wait.
Routine MG8Manager::JusBenar(std::string pos) {
    if (Object* display = gelasBubble.get())
        if (Animator* anim = display->GetComponent<Animator>()) anim->Play(pos);
    co_await Wait{kServeSeconds};
    if (Object* b = bubble.get()) b->SetActive(false);
    PlayState(animRabbit, juice::kRabbitHappyState);
    co_await Wait{kHappySeconds};
    if (Object* b = bubble.get()) b->SetActive(true);
    // Starts the idle time over, so the 3 s of serving and cheering do not count towards the next
    // hint.
    GiveHint(false);
    SwitchRound();
}

void MG8Manager::SwitchRound() {
    // The count starts at 1, so with a kRounds of 3 the first two right juices bring a new order
    // and the third one wins.
    if (round < kRounds) {
        ++round;
        generateTask();
        ShowEmptyGlass();
        return;
    }
    Win();
}

void MG8Manager::Win() {
    // Update no longer runs the idle watch once this is set, so the hint hidden next is not
    // brought back.
    _isGameOver = true;
    _currHint.Hide();
    if (Object* b = bubble.get()) b->SetActive(false);
    if (Object* places = dPositions.get())
        for (Object* place : places->children())
            if (place->childCount() > 0) engine().Destroy(*place->GetChild(0));
    StartRoutine(PlayWin({.confetti = confetti,
                          .sound = win,
                          .cheer = [rabbit = animRabbit] { PlayState(rabbit, juice::kRabbitWinState); },
                          .exit = StageExit::BackToSelectMenu}));
}

void MG8Manager::CheckAFK() {
    _idle.Watch([this] { GiveHint(true); }, [this] { GiveHint(false); });
}

void MG8Manager::GiveHint(bool show) {
    // Showing and hiding both restart the idle time, and SetShowing keeps the watch in step with
    // what is on the screen.
    _idle.Restart();
    _idle.SetShowing(show);
    if (!show) {
        _currHint.Hide();
        return;
    }
    ShowHint();
}

void MG8Manager::ShowHint() {
    // Phase 2 means a glass stands under a tap, so the hint is a tap there; otherwise it shows the
    // glass being carried.
    if (_hintPhase == 2) {
        // On the dispenser that holds the glass, right juice or not.
        if (Object* dispenser = DispenserHoldingTheGlass(); dispenser && _hintClick)
            _currHint.Show(*_hintClick, *dispenser);
        return;
    }
    // Looked up afresh, so the hint fits the order now in the bubble.
    _currJusToHint = MatchingDispenser();
    const Object* dispenser = _currJusToHint.get();
    if (!dispenser || !_hint) return;
    // From the empty glass's home to 4 units below the dispenser: its glass place.
    Object* hint = _currHint.ShowUnder(*_hint, object());
    hint->localPosition = kHintStart;
    // The travel is the target less the hint's starting point. With this object at x -3, a start
    // of 1 and a dispenser at 4, it is 4 - (-3 + 1) = 6 in x.
    const Vec3 target = dispenser->position() - Vec3{0, kHintBelow, 0};
    if (auto* motion = hint->GetComponent<HintHandMotion>())
        motion->travel = (target - (object().position() + kHintStart)).xy();
}

}  // namespace farm
