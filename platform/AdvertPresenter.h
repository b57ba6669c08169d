// AdvertPresenter: draws the local advert binding's full-screen card. The app provides one
// (Engine::Provide<AdvertPresenter>), since the card's pictures are the app's own; the binding
// tells it when to show and hears back when the viewer taps the card or closes it.
#pragma once

#include <functional>
#include <string>

namespace farm {

class AdvertPresenter {
public:
    struct Viewer {
        std::function<void()> clicked;  // the card itself was tapped
        std::function<void()> closed;   // the close button was pressed; the card is gone
    };
    virtual ~AdvertPresenter() = default;
    virtual void Present(const std::string& unit, Viewer viewer) = 0;
    // The back key, while the card is up: it closes the card once the close button is offered,
    // as the button would.
    virtual void OnBackKey() {}
    // The app gives up on the advert (it went on too long): the card goes, reported as closed.
    virtual void Dismiss() {}
};

}  // namespace farm
