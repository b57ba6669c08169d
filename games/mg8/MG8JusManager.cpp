/*
 * Pours the juice and reports the result. OnPointerDown starts MengisiJus, which keeps
 * routineAllowed down until the filling is over, so that RemoveGelas refuses meanwhile. Stream and
 * glass are both hidden before CompareJus is called, which leaves the place free whether the juice
 * turns out right or wrong.
 */
#include "MG8JusManager.h"

#include "Engine.h"
#include "JuiceNames.h"
#include "MG8Manager.h"
#include "Sfx.h"

namespace farm {

namespace {
void Show(const Handle<SpriteRenderer>& renderer, bool shown) {
    if (SpriteRenderer* r = renderer.get()) r->enabled = shown;
}

std::string WithoutJus(std::string name) {
    const std::string word = juice::kDispenserWord;
    // Each search goes on from the last cut, so repeats go too: taking "ab" out of "1ab2ab" leaves
    // "12".
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at))
        name.erase(at, word.size());
    return name;
}
}  // namespace

void MG8JusManager::OnStart() {
    animator = GetComponent<Animator>();
    Show(gelas, false);
    Show(wotah, false);
    routineAllowed = true;
}

void MG8JusManager::OnPointerDown() {
    if (!hasGlass() || !routineAllowed) return;
    Show(wotah, true);
    if (MG8Manager* manager = MG8Manager::instance.get()) manager->ChangePhase(1);
    StartRoutine(MengisiJus());
}

bool MG8JusManager::RemoveGelas() {
    if (!routineAllowed || !hasGlass()) return false;
    Show(gelas, false);
    return true;
}

Routine MG8JusManager::MengisiJus() {
    routineAllowed = false;
    PlaySfx(water);
    co_await Wait{kStreamLead};
    if (Animator* a = animator.get()) a->Play(anim);
    co_await Wait{kFillSeconds};
    routineAllowed = true;
    Show(wotah, false);
    Show(gelas, false);
    // The parent's name carries the place's number, which the manager uses both as a child index
    // and as a state name.
    const Object* place = object().parent();
    if (MG8Manager* manager = MG8Manager::instance.get())
        manager->CompareJus(anim, WithoutJus(place ? place->name : ""));
}

}  // namespace farm
