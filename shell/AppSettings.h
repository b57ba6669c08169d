// AppSettings: the app's few settings, which are not scene data: the advert identifiers and the
// social-media account behind the grown-ups' padlock (given on the command line), and what a
// grown-up chooses on the parents' card: sound effects, music and its volume, a play-time limit
// (kept between runs by SettingsStore). The runner provides them (Engine::Provide<AppSettings>);
// without them the defaults hold.
#pragma once

#include <string>
#include <string_view>

namespace farm {

struct AppSettings {
    std::string gameId = "4816203";     // with the advertising service: seven digits
    std::string adUnit = "IntAndroid";  // the interstitial unit
    std::string socialHandle = "kebun.kelinci";

    bool soundEffects = true;
    bool music = true;
    int musicVolume = 60;      // percent, in steps of kVolumeStep
    int playLimitMinutes = 0;  // 0 (no limit) or one of kPlayLimits
    // A limit in seconds that replaces the minutes when above 0: not on the card, for tests
    // and demonstrations (the key "play_limit_seconds").
    double playLimitSeconds = 0;

    static constexpr int kVolumeStep = 10;
    static constexpr int kPlayLimits[] = {10, 20, 30, 45};

    // The play-time limit in seconds; 0 for none.
    double PlayLimit() const { return playLimitSeconds > 0 ? playLimitSeconds : playLimitMinutes * 60.0; }

    // The provided settings, or the defaults.
    static const AppSettings& Current();
    // The provided settings, to change them (the parents' card); none on a bare engine.
    static AppSettings* Provided();

    static bool IsGameId(std::string_view text);
    static bool IsAdUnit(std::string_view text);
    // Letters, digits, '.' and '_', 1 to 30 of them, a dot never first, last or doubled:
    // a name, nothing that could reach past the address's end and change what it opens.
    static bool IsPlainHandle(std::string_view text);
};

}  // namespace farm
