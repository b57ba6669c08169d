#include "WebUrlOpener.h"

#include <emscripten/emscripten.h>

namespace farm {

void WebUrlOpener::Open(const std::string& url) {
    // The game never hears whether it opened.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
}

}  // namespace farm
