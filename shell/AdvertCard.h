// AdvertCard: the full-screen card the local advert binding shows, drawn above everything. It
// swallows every touch behind it; a tap on the picture counts as a click on the advert (and
// opens nothing), and the close button pops up after a few seconds.
#pragma once

#include <string>

#include "AdvertPresenter.h"
#include "Component.h"

namespace farm {

class AdvertCard : public ComponentOf<AdvertCard>, public AdvertPresenter {
public:
    static constexpr double kCloseAfterSeconds = 3;

    Handle<Object> card;       // inactive while no advert is shown
    Handle<Object> closeSlot;  // holds the close button; inactive until it may be pressed

    void OnCreate() override;
    void OnDestroy() override;
    const OperationTable& Operations() const override;

    void Present(const std::string& unit, Viewer viewer) override;
    void Click();
    void Close();
    void OnBackKey() override { Close(); }
    void Dismiss() override;

    bool isOpen() const { return card && card->activeSelf(); }
    bool closeOffered() const { return isOpen() && closeSlot && closeSlot->activeSelf(); }

private:
    Routine OfferClose();

    Viewer _viewer;
};

}  // namespace farm
