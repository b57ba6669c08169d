/*
 * Registers as the engine's AdvertPresenter and holds the viewer's callbacks while the card is
 * open. Close works only once the timed close button is out; Dismiss ends an open advert at once.
 */
#include "AdvertCard.h"

#include <utility>

#include "Animator.h"
#include "Engine.h"

namespace farm {

void AdvertCard::OnCreate() {
    engine().Provide<AdvertPresenter>(this);
}

void AdvertCard::OnDestroy() {
    if (engine().Service<AdvertPresenter>() == this) engine().Provide<AdvertPresenter>(nullptr);
}

const OperationTable& AdvertCard::Operations() const {
    static const OperationTable table = {Op("Click", &AdvertCard::Click), Op("Close", &AdvertCard::Close)};
    return table;
}

void AdvertCard::Present(const std::string&, Viewer viewer) {
    _viewer = std::move(viewer);
    closeSlot->SetActive(false);
    card->SetActive(true);
    if (auto* anim = card->GetComponent<Animator>()) anim->Play("Show", 0);
    StartRoutine(OfferClose());
}

Routine AdvertCard::OfferClose() {
    co_await Wait{kCloseAfterSeconds};
    closeSlot->SetActive(true);
    if (auto* anim = closeSlot->GetComponent<Animator>()) anim->Play("Pop", 0);
}

void AdvertCard::Click() {
    if (isOpen() && _viewer.clicked) _viewer.clicked();
}

void AdvertCard::Close() {
    if (!closeOffered()) return;
    Dismiss();
}

void AdvertCard::Dismiss() {
    if (!isOpen()) return;
    // A wait still running could bring up the close button too early on the next card.
    StopAllRoutines();
    card->SetActive(false);
    // Emptied before the call, so closed() can present another advert without its new callbacks
    // being lost.
    const Viewer viewer = std::exchange(_viewer, {});
    if (viewer.closed) viewer.closed();
}

}  // namespace farm
