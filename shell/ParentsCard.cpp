/*
 * Each key changes AppSettings through SettingsStore::Change, records the value read back from
 * AppSettings::Current(), and then redraws the card with ShowSettings, so the pictures follow the
 * stored settings and the card keeps no copy that could drift. Whether it is open is likewise read
 * from the card object's active flag. Open, Close and the keys are listed by name in Operations,
 * and picture handles that are not set are skipped when drawing.
 */
#include "ParentsCard.h"

#include <algorithm>
#include <string>

#include "AdsManager.h"
#include "Animator.h"
#include "AppSettings.h"
#include "Engine.h"
#include "GameManager.h"
#include "GrownUpsCard.h"
#include "SettingsStore.h"
#include "SleepingFarm.h"
#include "UiImage.h"

namespace farm {

namespace {
const char* Switch(bool on) {
    return on ? "grownups_switch_on" : "grownups_switch_off";
}

// The reverse of PlayLimit: key 0 means no limit and key k means kPlayLimits[k - 1], so the
// table's second entry gives key 2. Minutes that are not in the table also light key 0.
int LimitKeyOf(const AppSettings& s) {
    const auto* at = std::find(std::begin(AppSettings::kPlayLimits), std::end(AppSettings::kPlayLimits),
                               s.playLimitMinutes);
    return at == std::end(AppSettings::kPlayLimits)
               ? 0
               : static_cast<int>(at - std::begin(AppSettings::kPlayLimits)) + 1;
}

void Say(const std::string& what) {
    engine().Record("ui", "parents' card: " + what);
}
}  // namespace

const OperationTable& ParentsCard::Operations() const {
    static const OperationTable table = {
        Op("Open", &ParentsCard::Open),
        Op("Close", &ParentsCard::Close),
        Op("ToggleSoundEffects", &ParentsCard::ToggleSoundEffects),
        Op("ToggleMusic", &ParentsCard::ToggleMusic),
        Op("Louder", &ParentsCard::Louder),
        Op("Softer", &ParentsCard::Softer),
        Op("PlayLimit", &ParentsCard::PlayLimit),
        Op("MakersPage", &ParentsCard::MakersPage),
    };
    return table;
}

void ParentsCard::Open() {
    // Opening twice would reset the play clock and start the "Show" animation over.
    if (!card || isOpen()) return;
    // A grown-up is here: the time played so far no longer counts, and the farm wakes.
    if (GameManager* gm = GameManager::instance.get()) gm->ResetPlayClock();
    for (SleepingFarm* farm : engine().FindAll<SleepingFarm>()) farm->WakeUp();
    // Filled in while still inactive, so the card does not appear with the pictures of its last
    // visit.
    ShowSettings();
    card->SetActive(true);
    if (auto* anim = card->GetComponent<Animator>()) anim->Play("Show", 0);
    Say("open");
}

void ParentsCard::Close() {
    if (!isOpen()) return;
    card->SetActive(false);
    Say("closed");
}

void ParentsCard::ShowSettings() {
    const AppSettings& s = AppSettings::Current();
    if (UiImage* image = soundsSwitch.get()) image->sprite = {Switch(s.soundEffects)};
    if (UiImage* image = musicSwitch.get()) image->sprite = {Switch(s.music)};
    // Integer division counts whole steps: with a step of 10, a volume of 70 reads 7.
    if (Object* number = volume.get()) ShowNumber(*number, s.musicVolume / AppSettings::kVolumeStep);
    const int chosen = LimitKeyOf(s);
    for (int i = 0; i < kLimitKeys; ++i)
        if (UiImage* key = limitKeys[i].get())
            key->sprite = {i == chosen ? "grownups_key_chosen" : "grownups_key"};
    if (UiImage* label = advertsLabel.get()) {
        const AdsManager* ads = AdsManager::instance.get();
        label->sprite = {ads && ads->available() ? "label_demo_adverts" : "label_no_adverts"};
    }
}

void ParentsCard::ToggleSoundEffects() {
    SettingsStore::Change([](AppSettings& s) { s.soundEffects = !s.soundEffects; });
    Say(std::string("sound effects ") + (AppSettings::Current().soundEffects ? "on" : "off"));
    ShowSettings();
}

void ParentsCard::ToggleMusic() {
    SettingsStore::Change([](AppSettings& s) { s.music = !s.music; });
    Say(std::string("music ") + (AppSettings::Current().music ? "on" : "off"));
    ShowSettings();
}

void ParentsCard::Louder() {
    // The cap holds for volumes off the step grid too: with a step of 10, 95 becomes 100, not 105.
    // Softer does the same at 0.
    SettingsStore::Change(
        [](AppSettings& s) { s.musicVolume = std::min(100, s.musicVolume + AppSettings::kVolumeStep); });
    Say("music volume " + std::to_string(AppSettings::Current().musicVolume));
    ShowSettings();
}

void ParentsCard::Softer() {
    SettingsStore::Change(
        [](AppSettings& s) { s.musicVolume = std::max(0, s.musicVolume - AppSettings::kVolumeStep); });
    Say("music volume " + std::to_string(AppSettings::Current().musicVolume));
    ShowSettings();
}

void ParentsCard::PlayLimit(int key) {
    // A key out of range changes nothing. Key 0 has no entry in kPlayLimits, hence the separate
    // case and the - 1 below.
    if (key < 0 || key >= kLimitKeys) return;
    SettingsStore::Change([key](AppSettings& s) {
        s.playLimitMinutes = key == 0 ? 0 : AppSettings::kPlayLimits[key - 1];
        s.playLimitSeconds = 0;  // a grown-up's choice replaces a test's limit in seconds
    });
    const int minutes = AppSettings::Current().playLimitMinutes;
    Say(minutes ? "play time " + std::to_string(minutes) + " min" : std::string("play time off"));
    // The new limit counts from this choice, not from time already played.
    if (GameManager* gm = GameManager::instance.get()) gm->ResetPlayClock();
    ShowSettings();
}

void ParentsCard::MakersPage() {
    if (isOpen()) Invoke(onMakersPage);
}

}  // namespace farm
