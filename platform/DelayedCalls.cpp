#include "DelayedCalls.h"

#include "Engine.h"

namespace farm {

namespace {
Routine CallAfter(double seconds, std::function<void()> call) {
    co_await Wait{seconds};
    call();
}
}  // namespace

DelayedCalls::DelayedCalls() : token_(std::make_shared<LifeToken>()) {
    token_->target = this;
}

DelayedCalls::~DelayedCalls() {
    token_->target = nullptr;
}

void DelayedCalls::After(double seconds, std::function<void()> call) {
    engine().routines().Start(token_, CallAfter(seconds, std::move(call)));
}

}  // namespace farm
