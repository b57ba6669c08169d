// SettingsStore: the parents' card's settings kept between runs, as lines of "key = value"
// through a SettingsStorage (a file on the desktop, local storage on the web):
//
//     sound_effects = on
//     music = off
//     music_volume = 40
//     play_limit = 20
//
// Reading never fails the app: a value that is missing, damaged or out of range keeps its
// default, and whatever was wrong is said in one log line. Keys this version does not know
// (written by a newer one) are kept as they were when the text is written again. The text is
// written only when a grown-up changes a setting, so a damaged file stays as it is until then.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "AppSettings.h"
#include "SettingsStorage.h"

namespace farm {

class SettingsStore {
public:
    // Without a storage, settings last for the run.
    explicit SettingsStore(SettingsStorage* storage = nullptr) : _storage(storage) {}

    // Reads what was kept into `settings`; returns the one line to log, "" when all was well.
    std::string Load(AppSettings& settings);
    // Writes `settings` whole, with the unknown keys kept; returns the line to log on failure.
    std::string Save(const AppSettings& settings);

    // The text Save would write.
    std::string Text(const AppSettings& settings) const;

    // The app's provided settings changed by `change`, kept, and the failure (if any) logged.
    template <class F>
    static void Change(F&& change);

private:
    static void Changed();

    SettingsStorage* _storage;
    std::vector<std::pair<std::string, std::string>> _unknown;  // in the order they were read
};

template <class F>
void SettingsStore::Change(F&& change) {
    if (AppSettings* settings = AppSettings::Provided()) change(*settings);
    Changed();
}

}  // namespace farm
