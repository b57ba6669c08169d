/*
 * Pours juice in one timed routine. A tap with a glass in place shows the stream, reports phase 1
 * to the manager and starts the pour; when it ends, stream and glass are hidden and the manager
 * gets the juice and the place to compare. One flag blocks taps and glass removal meanwhile.
 */
#include "JuiceDispenser.h"

#include "Engine.h"
#include "JuiceBarManager.h"
#include "JuiceNames.h"
#include "Sfx.h"

namespace farm {

namespace {
void Show(const Handle<SpriteRenderer>& renderer, bool shown) {
    if (SpriteRenderer* r = renderer.get()) r->enabled = shown;
}

// Cuts every occurrence, searching on from each cut: "Jus2" becomes "2".
std::string WithoutDispenserWord(std::string name) {
    const std::string word = juice::kDispenserWord;
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at))
        name.erase(at, word.size());
    return name;
}
}  // namespace

void JuiceDispenser::OnStart() {
    animator = GetComponent<Animator>();
    Show(glass, false);
    Show(stream, false);
    routineAllowed = true;
}

void JuiceDispenser::OnPointerDown() {
    if (!hasGlass() || !routineAllowed) return;
    Show(stream, true);
    if (JuiceBarManager* manager = JuiceBarManager::instance.get()) manager->ChangePhase(1);
    StartRoutine(Pour());
}

bool JuiceDispenser::RemoveGlass() {
    if (!routineAllowed || !hasGlass()) return false;
    Show(glass, false);
    return true;
}

Routine JuiceDispenser::Pour() {
    routineAllowed = false;
    PlaySfx(pourSound);
    co_await Wait{kStreamLead};
    if (Animator* a = animator.get()) a->Play(juiceName);
    co_await Wait{kFillSeconds};
    routineAllowed = true;
    Show(stream, false);
    Show(glass, false);
    // The parent is the numbered place; without one the manager gets an empty string.
    const Object* place = object().parent();
    if (JuiceBarManager* manager = JuiceBarManager::instance.get())
        manager->CompareJuice(juiceName, WithoutDispenserWord(place ? place->name : ""));
}

}  // namespace farm
