/*
 * Runs each delayed call as a routine owned by this object's life token, whose target is cleared
 * on destruction.
 */
#include "DelayedCalls.h"

#include "Engine.h"

namespace farm {

namespace {
// Taking the call by value keeps it in the coroutine's frame during the wait, after After has
// returned.
Routine CallAfter(double seconds, std::function<void()> call) {
    co_await Wait{seconds};
    call();
}
}  // namespace

DelayedCalls::DelayedCalls() : _token(std::make_shared<LifeToken>()) {
    _token->target = this;
}

DelayedCalls::~DelayedCalls() {
    _token->target = nullptr;
}

void DelayedCalls::After(double seconds, std::function<void()> call) {
    engine().routines().Start(_token, CallAfter(seconds, std::move(call)));
}

}  // namespace farm
