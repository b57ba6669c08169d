/*
 * Passes each address to the engine's record as an "open" event.
 */
#include "RecordingUrlOpener.h"

#include "Engine.h"

namespace farm {

void RecordingUrlOpener::Open(const std::string& url) {
    engine().Record("open", url);
}

}  // namespace farm
