// DelayedCalls: calls made a while later, on the frame loop's routine step, for platform
// services that are not components (an advert network answering after a moment). Calls still
// waiting when their DelayedCalls goes away are dropped.
#pragma once

#include <functional>
#include <memory>

#include "Handle.h"

namespace farm {

class DelayedCalls {
public:
    DelayedCalls();
    ~DelayedCalls();
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    void After(double seconds, std::function<void()> call);

private:
    std::shared_ptr<LifeToken> _token;
};

}  // namespace farm
