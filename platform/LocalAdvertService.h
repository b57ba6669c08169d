// LocalAdvertService: the default advert binding. Nothing leaves the machine: initialising and
// loading succeed after short delays, and showing puts up a full-screen card of the app's own
// (through the provided AdvertPresenter) that reports "started" at once and "completed" when
// the viewer closes it. Each step is recorded as an "ad" event ("ad show IntAndroid").
//
// Subclasses may make steps fail (ScriptedAdvertService); the answers keep the same timing.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "AdvertService.h"
#include "DelayedCalls.h"

namespace farm {

class LocalAdvertService : public AdvertService {
public:
    static constexpr double kInitializeSeconds = 0.5;
    static constexpr double kLoadSeconds = 1.0;

    void Initialize(const std::string& gameId, bool testMode, AdvertInitListener& listener) override;
    void Load(const std::string& unit, AdvertLoadListener& listener) override;
    void Show(const std::string& unit, AdvertShowListener& listener) override;

    bool IsShowing() const { return _showing; }
    bool IsLoaded(const std::string& unit) const { return _loaded.count(unit) > 0; }

protected:
    enum class Step { Initialize, Load, Show };
    struct Failure {
        AdvertError error;
        std::string message;
    };
    // A failure the binding is told to report at a step; none by default.
    virtual std::optional<Failure> ScriptedFailure(Step) const { return std::nullopt; }
    // How a closed card is reported.
    virtual AdvertCompletion CompletionOnClose() const { return AdvertCompletion::Completed; }

private:
    enum class State { Uninitialized, Initializing, Ready, Failed };
    std::optional<Failure> InitializeOutcome(const std::string& gameId) const;
    std::optional<Failure> LoadOutcome() const;
    std::optional<Failure> ShowOutcome(const std::string& unit) const;
    void FailShow(const std::string& unit, const Failure& failure,
                  const ListenerRef<AdvertShowListener>& listener);
    void CloseCard(const std::string& unit, const ListenerRef<AdvertShowListener>& listener);

    State _state = State::Uninitialized;
    std::set<std::string> _loaded;
    bool _showing = false;
    DelayedCalls _later;
};

}  // namespace farm
