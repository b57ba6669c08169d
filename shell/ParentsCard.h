// ParentsCard: the grown-ups' side of the padlock, opened by the right sum (GrownUpsCard). It
// shows, with short labels and digits, the sound effects and the music switched on or off, the
// music's volume, the play-time limit (off, 10, 20, 30 or 45 minutes), a key to the makers'
// page, and what this build does about adverts. Every change is applied at once and kept
// between runs (SettingsStore). Opening it starts the play clock again and wakes a sleeping
// farm (SleepingFarm). A tap beside it, its close key or the back key closes it.
#pragma once

#include <array>

#include "Component.h"

namespace farm {

class UiImage;

class ParentsCard : public ComponentOf<ParentsCard> {
public:
    static constexpr int kLimitKeys = 5;  // off, then AppSettings::kPlayLimits

    Binding onMakersPage;
    Handle<Object> card;  // inactive while closed
    Handle<UiImage> soundsSwitch, musicSwitch;
    Handle<Object> volume;  // a number holder (ShowNumber): the volume in tenths
    std::array<Handle<UiImage>, kLimitKeys> limitKeys;
    Handle<UiImage> advertsLabel;

    const OperationTable& Operations() const override;
    void CollectBindings(std::vector<Binding>& out) const override { out.push_back(onMakersPage); }

    void Open();
    void Close();
    void ToggleSoundEffects();
    void ToggleMusic();
    void Louder();
    void Softer();
    // The key'th limit: 0 for none, then 10, 20, 30, 45 minutes.
    void PlayLimit(int key);
    void MakersPage();

    bool isOpen() const { return card && card->activeSelf(); }

private:
    void ShowSettings();
};

}  // namespace farm
