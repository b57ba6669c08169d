/*
 * Turns the settings text into AppSettings and back. Load splits the text into lines, checks each
 * key's form and hands the pair to ReadKnown, whose readers assign a field only once the value has
 * passed, so a rejected value leaves the field as the caller set it. Pairs with an unrecognised
 * key go to _unknown, and Text appends them after the known ones. Load must therefore run before
 * the first Save, or those pairs drop out of the written text.
 */
#include "SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Engine.h"
#include "GameManager.h"
#include "TextWords.h"

namespace farm {

namespace {
constexpr const char* kSoundEffects = "sound_effects";
constexpr const char* kMusic = "music";
constexpr const char* kMusicVolume = "music_volume";
constexpr const char* kPlayLimit = "play_limit";
constexpr const char* kPlayLimitSeconds = "play_limit_seconds";

std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool IsKey(std::string_view key) {
    return !key.empty() && key.size() <= 64 && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    });
}

bool ReadSwitch(std::string_view value, bool& out) {
    if (value == "on")
        out = true;
    else if (value == "off")
        out = false;
    else
        return false;
    return true;
}

// Takes 0 to 100 in whole multiples of kVolumeStep; a number between steps is refused, not
// rounded.
bool ReadVolume(std::string_view value, int& out) {
    int v = 0;
    if (!ParseInt(value, v) || v < 0 || v > 100 || v % AppSettings::kVolumeStep != 0) return false;
    out = v;
    return true;
}

// No limit is held as 0, which Text turns back into "off"; any other number must be one listed in
// kPlayLimits.
bool ReadPlayLimit(std::string_view value, int& out) {
    if (value == "off") {
        out = 0;
        return true;
    }
    int v = 0;
    if (!ParseInt(value, v) ||
        std::find(std::begin(AppSettings::kPlayLimits), std::end(AppSettings::kPlayLimits), v) ==
            std::end(AppSettings::kPlayLimits))
        return false;
    out = v;
    return true;
}

bool ReadSeconds(std::string_view value, double& out) {
    double v = 0;
    if (!ParseDouble(value, v) || v <= 0 || v > 86400) return false;
    out = v;
    return true;
}

// Sets the known key's value; false when the value is not one the key takes.
bool ReadKnown(std::string_view key, std::string_view value, AppSettings& s, bool& known) {
    known = true;
    if (key == kSoundEffects) return ReadSwitch(value, s.soundEffects);
    if (key == kMusic) return ReadSwitch(value, s.music);
    if (key == kMusicVolume) return ReadVolume(value, s.musicVolume);
    if (key == kPlayLimit) return ReadPlayLimit(value, s.playLimitMinutes);
    if (key == kPlayLimitSeconds) return ReadSeconds(value, s.playLimitSeconds);
    // An unrecognised key is not a failure: true with known false tells Load to keep the pair
    // instead of reporting it.
    known = false;
    return true;
}
}  // namespace

std::string SettingsStore::Load(AppSettings& settings) {
    // Emptied before anything can return, so loading again does not write the kept pairs twice.
    _unknown.clear();
    if (!_storage) return {};
    std::string text, error;
    switch (_storage->Read(text, error)) {
        case SettingsStorage::ReadResult::Missing:
            return {};
        case SettingsStorage::ReadResult::Failed:
            return "settings: cannot read " + _storage->Where() + " (" + error + "); the defaults are used";
        case SettingsStorage::ReadResult::Read:
            break;
    }
    std::vector<std::string> problems;
    std::vector<std::string> seen;
    int lineNumber = 0;
    for (std::string_view line : SplitLines(text)) {
        // Counted before blank lines and # lines are skipped, so the number reported matches the
        // line in the text.
        ++lineNumber;
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        const size_t equals = line.find('=');
        const std::string_view key = equals == std::string_view::npos ? line : Trim(line.substr(0, equals));
        // A line without "=" must stop here: npos + 1 wraps to 0, and the substr below would take
        // the whole line as the value.
        if (equals == std::string_view::npos || !IsKey(key)) {
            problems.push_back("line " + std::to_string(lineNumber) + " is not \"key = value\"");
            continue;
        }
        const std::string_view value = Trim(line.substr(equals + 1));
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;  // the first one counts
        // Noted before the value is checked, so a refused first line still shuts out later ones:
        // "music = loud" followed by "music = off" leaves music untouched and reports one problem.
        seen.emplace_back(key);
        bool known = false;
        if (!ReadKnown(key, value, settings, known))
            problems.push_back(std::string(key) + " = \"" + std::string(value.substr(0, 40)) +
                               "\" is not a value it takes");
        else if (!known)
            _unknown.emplace_back(std::string(key), std::string(value));
    }
    if (problems.empty()) return {};
    std::string line = "settings: " + _storage->Where() + ": ";
    // Keeps the log to one line: with five problems, three are spelled out and the rest become
    // "and 2 more".
    for (size_t i = 0; i < problems.size() && i < 3; ++i) line += (i ? "; " : "") + problems[i];
    if (problems.size() > 3) line += "; and " + std::to_string(problems.size() - 3) + " more";
    return line + "; the defaults are used for them";
}

std::string SettingsStore::Text(const AppSettings& s) const {
    std::string text;
    auto put = [&](const std::string& key, const std::string& value) { text += key + " = " + value + "\n"; };
    put(kSoundEffects, s.soundEffects ? "on" : "off");
    put(kMusic, s.music ? "on" : "off");
    put(kMusicVolume, std::to_string(s.musicVolume));
    put(kPlayLimit, s.playLimitMinutes > 0 ? std::to_string(s.playLimitMinutes) : "off");
    // Left out unless positive, because ReadSeconds refuses 0 and the next Load would report the
    // line as a problem.
    if (s.playLimitSeconds > 0) put(kPlayLimitSeconds, FormatNumber(s.playLimitSeconds));
    for (const auto& [key, value] : _unknown) put(key, value);
    return text;
}

std::string SettingsStore::Save(const AppSettings& settings) {
    if (!_storage) return {};
    std::string error;
    if (_storage->Write(Text(settings), error)) return {};
    return "settings: cannot write " + _storage->Where() + " (" + error +
           "); the choice lasts until the app is closed";
}

// Runs after Change has edited the provided settings. The sound settings are applied first, so
// they take effect even when there is no store or the write fails.
void SettingsStore::Changed() {
    Engine& e = engine();
    if (GameManager* gm = GameManager::instance.get()) gm->ApplySoundSettings();
    SettingsStore* store = e.Service<SettingsStore>();
    const AppSettings* settings = AppSettings::Provided();
    if (!store || !settings) return;
    if (const std::string failure = store->Save(*settings); !failure.empty()) e.Log(failure);
}

}  // namespace farm
