/*
 * Keeps hold of the last "Note" object to enter the pad's trigger. A tap on the pad either takes
 * that note, with its tone and the cheering, or plays the plain thump. Notes tapped directly call
 * Celebrate too, so both ways of taking one look and sound alike.
 */
#include "MG8S2ClickArea.h"

#include "Collider.h"
#include "Engine.h"
#include "MG8S2NoteManager.h"
#include "Sfx.h"

namespace farm {

namespace {
void Restart(const Handle<Animator>& animator, const char* state) {
    if (Animator* a = animator.get()) a->Play(state, 0);
}
}  // namespace

void MG8S2ClickArea::OnTriggerEnter(Collider& other) {
    if (other.tag() == "Note") clickable = &other.object();
}

void MG8S2ClickArea::OnTriggerExit(Collider& other) {
    if (other.tag() == "Note") clickable = nullptr;
}

void MG8S2ClickArea::OnPointerDown() {
    engine().Log("Click");
    // Null when no note is on the pad; a taken note may still be held here, inactive, and both
    // cases count as a miss.
    Object* note = clickable.get();
    // A note already taken is switched off again, which changes nothing.
    if (!note || !note->activeSelf()) {
        if (note) note->SetActive(false);
        Restart(padAnim, "Press");
        PlaySfx(thump);
        return;
    }
    Celebrate(*note);
    note->SetActive(false);
}

void MG8S2ClickArea::Celebrate(const Object& note) {
    if (const auto* manager = note.GetComponent<MG8S2NoteManager>()) PlaySfx(manager->tone);
    Restart(padAnim, "Hit");
    Restart(cheer, "Cheer");
}

}  // namespace farm
