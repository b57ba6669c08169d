// UrlOpener: hands an address to the system (a profile page in a social-media app). The app
// does not hear whether it opened. Bindings: SpawnUrlOpener on the desktop, RecordingUrlOpener
// in the headless runner.
#pragma once

#include <string>

namespace farm {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

}  // namespace farm
