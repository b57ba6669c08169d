#include "MG8Manager.h"

#include <algorithm>
#include <charconv>

#include "Engine.h"
#include "GameManager.h"
#include "MG8GelasManager.h"
#include "VectorMath.h"

namespace farm {

namespace {
constexpr int kOrderPick = 3;  // the order is drawn from the first three of a shuffled list
constexpr double kHintRest = 0.25;
constexpr double kServeSeconds = 1, kHappySeconds = 2, kWinSeconds = 3;

std::string Without(std::string text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsRightJuice(const std::string& order, const std::string& juice) {
    return (order == "gelngis-full" && juice == "Manggis") ||
           (order == "gelmang-full" && juice == "Mangga") || (order == "gelwor-full" && juice == "Wortel");
}

SpriteRenderer* GlassPlaceOf(const Object& dispenser) {
    const Object* place = dispenser.GetChild(0);
    return place ? place->GetComponent<SpriteRenderer>() : nullptr;
}

void PlaySfx(const AudioClip& clip) {
    if (GameManager* gm = GameManager::instance.get()) gm->PlaySFX(clip);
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
    if (GameManager* gm = GameManager::instance.get()) gm->CutOut();
    GenerateJuice();
    round = 1;
    ChangePhase(1);
    _isGameOver = false;
}

void MG8Manager::Update() {
    if (_isGameOver) return;
    CheckAFK();
    MoveHint();
}

std::vector<int> MG8Manager::GenerateRandomList() {
    const int count = static_cast<int>(taskSprite.size());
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

void MG8Manager::GenerateJuice() {
    const std::vector<int> order = GenerateRandomList();
    Object* places = dPositions.get();
    for (int i = 0; places && i < places->childCount() && i < static_cast<int>(order.size()); ++i) {
        Object& place = *places->GetChild(i);
        for (Object* old : place.children()) engine().Destroy(*old);
        if (order[i] >= static_cast<int>(juiceTemplate.size()) || !juiceTemplate[order[i]]) continue;
        currSlot.emplace_back(&engine().Instantiate(*juiceTemplate[order[i]], &place));
    }
    generateTask();
}

void MG8Manager::generateTask() {
    const std::vector<int> list = GenerateRandomList();
    if (list.empty()) return;
    const int pick = list[engine().random().Range(0, std::min(kOrderPick, static_cast<int>(list.size())))];
    if (SpriteRenderer* picture = task.get()) picture->sprite = taskSprite[pick];
    _currJusToHint = MatchingDispenser();
}

bool MG8Manager::Matches(const Object& dispenser) const {
    const SpriteRenderer* picture = task.get();
    if (!picture) return false;
    const std::string juice = Lower(Without(Without(dispenser.name, "Jus"), "(Clone)"));
    return juice == Without(Without(picture->sprite.name, "gel"), "-full");
}

Object* MG8Manager::MatchingDispenser() const {
    for (const Handle<Object>& slot : currSlot)
        if (Object* dispenser = slot.get(); dispenser && Matches(*dispenser)) return dispenser;
    return nullptr;
}

void MG8Manager::ChangePhase(int phase) {
    _hintPhase = phase;
    if (Object* old = _currHint.get()) engine().Destroy(*old);
    _currHint = nullptr;
    if (phase == 2) {
        for (const Handle<Object>& slot : currSlot) {
            Object* dispenser = slot.get();
            const SpriteRenderer* glass = dispenser ? GlassPlaceOf(*dispenser) : nullptr;
            if (!glass || !glass->enabled || !_hintClick) continue;
            _currHint = &engine().Instantiate(*_hintClick, dispenser->position());
            break;
        }
    } else if (_hint) {
        _currHint = &engine().Instantiate(*_hint, HintStart());
    }
    if (Object* hint = _currHint.get()) hint->SetActive(false);
}

void MG8Manager::CompareJus(const std::string& gelasTerisi, const std::string& pos) {
    const SpriteRenderer* picture = task.get();
    if (!picture || !IsRightJuice(picture->sprite.name, gelasTerisi)) {
        ShowEmptyGlass();
        PlayState(animRabbit, "Rabbit_Sad");
        PlaySfx(salah);
        return;
    }
    int place = 0;
    std::from_chars(pos.data(), pos.data() + pos.size(), place);
    if (Object* display = gelasBubble.get(); display && place >= 1 && place <= display->childCount())
        if (auto* served = display->GetChild(place - 1)->GetComponent<SpriteRenderer>())
            served->sprite = picture->sprite;
    StartRoutine(JusBenar(pos));
    PlaySfx(benar);
}

Routine MG8Manager::JusBenar(std::string pos) {
    // Restarted, so that the same place served twice in a row shows its glass again.
    if (Object* display = gelasBubble.get())
        if (Animator* anim = display->GetComponent<Animator>()) anim->Play(pos, 0);
    co_await Wait{kServeSeconds};
    if (Object* b = bubble.get()) b->SetActive(false);
    PlayState(animRabbit, "Rabbit_MG8Happy");
    co_await Wait{kHappySeconds};
    if (Object* b = bubble.get()) b->SetActive(true);
    GiveHint(false);
    SwitchRound();
}

void MG8Manager::SwitchRound() {
    if (round < kRounds) {
        ++round;
        generateTask();
        ShowEmptyGlass();
        return;
    }
    _isGameOver = true;
    if (Object* b = bubble.get()) b->SetActive(false);
    if (Object* c = confetti.get()) c->SetActive(true);
    if (Object* places = dPositions.get())
        for (Object* place : places->children())
            if (place->childCount() > 0) engine().Destroy(*place->GetChild(0));
    PlayState(animRabbit, "Rabbit_Win");
    PlaySfx(win);
    StartRoutine(Win());
}

Routine MG8Manager::Win() {
    co_await Wait{kWinSeconds};
    if (GameManager* gm = GameManager::instance.get()) gm->BackToSelectMenu();
}

void MG8Manager::CheckAFK() {
    if (engine().input().AnyHeld()) {
        GiveHint(false);
        return;
    }
    if (!_isShowingHint) _afkTime += static_cast<float>(engine().deltaTime());
    if (_afkTime >= kIdleBeforeHint && !_isShowingHint) GiveHint(true);
}

void MG8Manager::GiveHint(bool show) {
    if (show && _hintPhase == 1) {
        _currJusToHint = MatchingDispenser();
        if (Object* hint = _currHint.get()) hint->SetPosition(HintStart());
    }
    _isShowingHint = show;
    _afkTime = 0;
    if (Object* hint = _currHint.get()) hint->SetActive(show);
}

void MG8Manager::MoveHint() {
    Object* hint = _currHint.get();
    const Object* dispenser = _currJusToHint.get();
    if (!_isShowingHint || _hintPhase != 1 || !hint || !dispenser) return;
    const Vec3 at = dispenser->position();
    const float speed = 2 * (at - object().position()).Length() / 3;
    const Vec3 target{at.x, at.y - kHintBelow, at.z};
    hint->SetPosition(
        MoveTowards(hint->position(), target, speed * static_cast<float>(engine().deltaTime())));
    if (SamePosition(hint->position(), target)) StartRoutine(DelayedHintReset());
}

Routine MG8Manager::DelayedHintReset() {
    co_await Wait{kHintRest};
    if (Object* hint = _currHint.get()) hint->SetPosition(HintStart());
}

}  // namespace farm
