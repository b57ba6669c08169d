/*
 * Turns a script of failure flags into an answer for each advert step. Named makes a script with
 * one flag set, its completion left at the default; ScriptedFailure gives the error for the step
 * asked about, or none. The script is read at each call, so a change made through script() counts
 * from the next one.
 */
#include "ScriptedAdvertService.h"

namespace farm {

std::optional<AdvertScript> AdvertScript::Named(std::string_view name) {
    AdvertScript script;
    if (name == "fail-init")
        script.failInitialize = true;
    else if (name == "fail-load")
        script.failLoad = true;
    else if (name == "fail-show")
        script.failShow = true;
    else
        return std::nullopt;
    return script;
}

std::optional<LocalAdvertService::Failure> ScriptedAdvertService::ScriptedFailure(Step step) const {
    switch (step) {
        case Step::Initialize:
            if (_script.failInitialize)
                return Failure{AdvertError::InternalError, "scripted initialisation failure"};
            break;
        case Step::Load:
            if (_script.failLoad) return Failure{AdvertError::NoFill, "scripted: no advert to fill the unit"};
            break;
        case Step::Show:
            if (_script.failShow)
                return Failure{AdvertError::PlayerError, "scripted: the card could not be shown"};
            break;
    }
    return std::nullopt;
}

}  // namespace farm
