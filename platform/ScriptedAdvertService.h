// ScriptedAdvertService: the local advert binding told to fail chosen steps, and how to report a
// closed card. Tests script it directly; the runner's --ads fail-init|fail-load|fail-show picks
// one failing step.
#pragma once

#include <optional>
#include <string_view>

#include "LocalAdvertService.h"

namespace farm {

struct AdvertScript {
    bool failInitialize = false;
    bool failLoad = false;
    bool failShow = false;
    AdvertCompletion completion = AdvertCompletion::Completed;

    // "fail-init", "fail-load" or "fail-show"; none for any other name.
    static std::optional<AdvertScript> Named(std::string_view name);
};

class ScriptedAdvertService : public LocalAdvertService {
public:
    explicit ScriptedAdvertService(AdvertScript script) : _script(script) {}
    AdvertScript& script() { return _script; }

protected:
    std::optional<Failure> ScriptedFailure(Step step) const override;
    AdvertCompletion CompletionOnClose() const override { return _script.completion; }

private:
    AdvertScript _script;
};

}  // namespace farm
