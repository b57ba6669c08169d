/*
 * Turns advert errors and completions into fixed upper-case names; both functions are plain
 * lookups returning views of string literals, which stay valid for the whole run.
 */
#include "AdvertService.h"

namespace farm {

std::string_view AdvertErrorName(AdvertError error) {
    switch (error) {
        case AdvertError::NotInitialized:
            return "NOT_INITIALIZED";
        case AdvertError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case AdvertError::NoFill:
            return "NO_FILL";
        case AdvertError::NotReady:
            return "NOT_READY";
        case AdvertError::AlreadyShowing:
            return "ALREADY_SHOWING";
        case AdvertError::PlayerError:
            return "PLAYER_ERROR";
        case AdvertError::InternalError:
            return "INTERNAL_ERROR";
    }
    // Reached only by a value outside the enumeration. With no default label above, a compiler can
    // warn about an unnamed error.
    return "UNKNOWN";
}

std::string_view AdvertCompletionName(AdvertCompletion completion) {
    switch (completion) {
        case AdvertCompletion::Completed:
            return "COMPLETED";
        case AdvertCompletion::Skipped:
            return "SKIPPED";
        case AdvertCompletion::Unknown:
            return "UNKNOWN";
    }
    return "UNKNOWN";
}

}  // namespace farm
