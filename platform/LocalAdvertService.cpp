/*
 * Answers advert requests on the machine itself, in the order Initialize, Load, Show. The first
 * two reply through delayed calls; Show fails or starts within the call and completes when the
 * viewer closes the card. Each outcome function checks the service's own state before asking
 * ScriptedFailure, so a subclass can add failures but not lift one. Progress lives in _state,
 * _loaded and _showing, and each answer looks its listener up again and skips it when the lookup
 * gives null.
 */
#include "LocalAdvertService.h"

#include <algorithm>
#include <cctype>

#include "AdvertPresenter.h"
#include "Engine.h"

namespace farm {

namespace {
void Record(std::string text) {
    engine().Record("ad", std::move(text));
}

bool IsSevenDigits(const std::string& id) {
    // Taking unsigned char matters: isdigit is undefined for negative values, which a plain char
    // can hold.
    return id.size() == 7 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); });
}
}  // namespace

std::optional<LocalAdvertService::Failure> LocalAdvertService::InitializeOutcome(
    const std::string& gameId) const {
    // Any state but the first refuses, so a failed initialisation cannot be tried again.
    if (_state != State::Uninitialized) return Failure{AdvertError::InternalError, "already initialised"};
    if (!IsSevenDigits(gameId))
        return Failure{AdvertError::InvalidArgument, "the game id must be seven digits"};
    return ScriptedFailure(Step::Initialize);
}

std::optional<LocalAdvertService::Failure> LocalAdvertService::LoadOutcome() const {
    if (_state != State::Ready) return Failure{AdvertError::NotInitialized, "the service is not initialised"};
    return ScriptedFailure(Step::Load);
}

std::optional<LocalAdvertService::Failure> LocalAdvertService::ShowOutcome(const std::string& unit) const {
    if (_state != State::Ready) return Failure{AdvertError::NotInitialized, "the service is not initialised"};
    if (_showing) return Failure{AdvertError::AlreadyShowing, "an advert is already on the screen"};
    if (!IsLoaded(unit)) return Failure{AdvertError::NotReady, "no advert of this unit is loaded"};
    // Show calls Present with no check of its own, so a null presenter has to fail here.
    if (!engine().Service<AdvertPresenter>())
        return Failure{AdvertError::PlayerError, "nothing can show the card"};
    return ScriptedFailure(Step::Show);
}

void LocalAdvertService::Initialize(const std::string& gameId, bool testMode, AdvertInitListener& listener) {
    Record("init " + gameId + (testMode ? " test" : ""));
    // Worked out before _state changes, or the first call would be refused as already initialised.
    const std::optional<Failure> failure = InitializeOutcome(gameId);
    if (_state == State::Uninitialized) _state = State::Initializing;
    _later.After(kInitializeSeconds, [this, failure, to = ListenerRef(listener)] {
        if (failure) {
            // A repeated call also fails, and its answer must not turn a Ready service into
            // Failed.
            if (_state == State::Initializing) _state = State::Failed;
            Record("init-failed " + std::string(AdvertErrorName(failure->error)));
            if (auto* l = to.get()) l->OnInitializationFailed(failure->error, failure->message);
            return;
        }
        _state = State::Ready;
        Record("initialized");
        if (auto* l = to.get()) l->OnInitializationComplete();
    });
}

void LocalAdvertService::Load(const std::string& unit, AdvertLoadListener& listener) {
    Record("load " + unit);
    // Sent together with Initialize, a load is answered at 1.0 s, after initialisation ends at 0.5
    // s.
    _later.After(kLoadSeconds, [this, unit, to = ListenerRef(listener)] {
        // Judged when the answer comes, as a network would: a load sent during initialisation
        // succeeds if initialisation is over by then.
        if (const std::optional<Failure> failure = LoadOutcome()) {
            Record("load-failed " + unit + " " + std::string(AdvertErrorName(failure->error)));
            if (auto* l = to.get()) l->OnAdFailedToLoad(unit, failure->error, failure->message);
            return;
        }
        // A set, so loading a unit twice still allows one Show.
        _loaded.insert(unit);
        Record("loaded " + unit);
        if (auto* l = to.get()) l->OnAdLoaded(unit);
    });
}

void LocalAdvertService::Show(const std::string& unit, AdvertShowListener& listener) {
    Record("show " + unit);
    const ListenerRef to(listener);
    if (const std::optional<Failure> failure = ShowOutcome(unit)) {
        FailShow(unit, *failure, to);
        return;
    }
    _loaded.erase(unit);  // an advert is shown once
    // Set before OnShowStart, so a Show made from that callback gets AlreadyShowing.
    _showing = true;
    Record("start " + unit);
    if (auto* l = to.get()) l->OnShowStart(unit);
    AdvertPresenter::Viewer viewer;
    viewer.clicked = [unit, to] {
        Record("click " + unit);
        if (auto* l = to.get()) l->OnShowClick(unit);
    };
    viewer.closed = [this, unit, to] { CloseCard(unit, to); };
    engine().Service<AdvertPresenter>()->Present(unit, std::move(viewer));
}

void LocalAdvertService::FailShow(const std::string& unit, const Failure& failure,
                                  const ListenerRef<AdvertShowListener>& listener) {
    // _loaded is untouched, so an advert that was ready can still be shown later.
    Record("show-failed " + unit + " " + std::string(AdvertErrorName(failure.error)));
    if (auto* l = listener.get()) l->OnShowFailure(unit, failure.error, failure.message);
}

void LocalAdvertService::CloseCard(const std::string& unit, const ListenerRef<AdvertShowListener>& listener) {
    // Cleared before the listener hears, so OnShowComplete can Show another loaded unit.
    _showing = false;
    const AdvertCompletion completion = CompletionOnClose();
    Record("complete " + unit + " " + std::string(AdvertCompletionName(completion)));
    if (auto* l = listener.get()) l->OnShowComplete(unit, completion);
}

}  // namespace farm
