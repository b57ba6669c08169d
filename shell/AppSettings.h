// AppSettings: the app's few settings, which are not scene data: the advert identifiers and the
// social-media account the menu rabbit's gated button opens. The runner provides them
// (Engine::Provide<AppSettings>) with any command-line overrides; without them the defaults hold.
#pragma once

#include <string>
#include <string_view>

namespace farm {

struct AppSettings {
    std::string gameId = "4816203";     // with the advertising service: seven digits
    std::string adUnit = "IntAndroid";  // the interstitial unit
    std::string socialHandle = "kebun.kelinci";

    // The provided settings, or the defaults.
    static const AppSettings& Current();

    static bool IsGameId(std::string_view text);
    static bool IsAdUnit(std::string_view text);
    // Letters, digits, '.' and '_', 1 to 30 of them, a dot never first, last or doubled:
    // a name, nothing that could reach past the address's end and change what it opens.
    static bool IsPlainHandle(std::string_view text);
};

}  // namespace farm
