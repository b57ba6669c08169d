// WebUrlOpener: the browser's UrlOpener. The address opens in a new tab or window, so the game
// stays where it was; an app address (a social-media profile) is handed on by the browser to
// the app, when the phone has it.
#pragma once

#include "UrlOpener.h"

namespace farm {

class WebUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override;
};

}  // namespace farm
