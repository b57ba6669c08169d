// AdvertService: the interstitial advertising service, as the app sees it. Initialise with the
// game's identifier, load an advert unit, show it; every answer comes back later, on the frame
// loop, to a listener. Bindings: LocalAdvertService (a card of our own, nothing leaves the
// machine) and ScriptedAdvertService (makes chosen steps fail, for tests and the runner).
//
// A listener may go away while an answer is on its way; the answer is then dropped.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace farm {

enum class AdvertError {
    NotInitialized,
    InvalidArgument,
    NoFill,
    NotReady,
    AlreadyShowing,
    PlayerError,
    InternalError
};
enum class AdvertCompletion { Completed, Skipped, Unknown };

// The names the diagnostic log uses ("NOT_READY").
std::string_view AdvertErrorName(AdvertError error);
std::string_view AdvertCompletionName(AdvertCompletion completion);

class AdvertListener {
public:
    AdvertListener() = default;
    AdvertListener(const AdvertListener&) {}  // a copy is a listener of its own
    AdvertListener& operator=(const AdvertListener&) { return *this; }
    virtual ~AdvertListener() = default;

    std::weak_ptr<const void> life() const { return _life; }

private:
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

class AdvertInitListener : public AdvertListener {
public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdvertError error, const std::string& message) = 0;
};

class AdvertLoadListener : public AdvertListener {
public:
    virtual void OnAdLoaded(const std::string& unit) = 0;
    virtual void OnAdFailedToLoad(const std::string& unit, AdvertError error, const std::string& message) = 0;
};

class AdvertShowListener : public AdvertListener {
public:
    virtual void OnShowFailure(const std::string& unit, AdvertError error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& unit) = 0;
    virtual void OnShowClick(const std::string& unit) = 0;
    virtual void OnShowComplete(const std::string& unit, AdvertCompletion completion) = 0;
};

// A listener held until its answer: reads as none once the listener is gone.
template <class L>
class ListenerRef {
public:
    explicit ListenerRef(L& listener) : _listener(&listener), _life(listener.life()) {}
    L* get() const { return _life.expired() ? nullptr : _listener; }

private:
    L* _listener;
    std::weak_ptr<const void> _life;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual void Initialize(const std::string& gameId, bool testMode, AdvertInitListener& listener) = 0;
    virtual void Load(const std::string& unit, AdvertLoadListener& listener) = 0;
    virtual void Show(const std::string& unit, AdvertShowListener& listener) = 0;
};

}  // namespace farm
