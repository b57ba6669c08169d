// RecordingUrlOpener: the headless runner's UrlOpener. Nothing is opened; each address is
// recorded as an "open <url>" event, for the trace and the tests.
#pragma once

#include "UrlOpener.h"

namespace farm {

class RecordingUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override;
};

}  // namespace farm
