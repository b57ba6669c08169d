// GameManager: the app manager. It lives for the whole run on the title scene's app-manager
// object, which survives every scene load, and every scene reaches it through `instance`.
// It owns the scene flow with its cut-in / cut-out transition, the back key, the shared
// sound-effect player (muted when a grown-up turns the effects off), the music, the advert
// timer and the play clock of the grown-ups' time limit.
//
// The music is the loop the build list gives the scene on the screen (SceneEntry::music),
// played on `bgm` kMusicDecibels under the effects, at the grown-ups' volume; a scene change
// whose next scene has another loop fades it out under the cut-in and the next one in after
// the load.
#pragma once

#include <string>

#include "Animator.h"
#include "Assets.h"
#include "AudioSource.h"
#include "Component.h"

namespace farm {

// How the music starts when the app manager is made: the runner provides one (--no-music), as
// may the grown-ups' settings; without it the music is on at full volume.
struct MusicPreference {
    bool on = true;
    float volume = 1;  // 0..1 of the music's level
};

class GameManager : public ComponentOf<GameManager> {
public:
    static inline Handle<GameManager> instance;
    // The title ignores the back key this long after it opens: the second of two quick presses
    // in the menu (a child's double tap on the back button) must not quit the app.
    static constexpr double kTitleBackGraceSeconds = 0.5;

    Handle<AudioSource> bgm;
    Handle<AudioSource> sfx;
    Handle<Object> homeButton;   // shown while a game is on the screen
    Handle<Object> turnPicture;  // shown while the screen is taller than wide
    bool isShowAds = false;
    float adsCD = 180;
    // Once the play time is up, a game still on the screen this much later (one with no end of
    // its own, or a round left unfinished) is taken to the menu.
    static constexpr double kRoundGraceSeconds = 180;

    // The music's level under the effects (which are levelled alike: SoundSynth), at full volume.
    static constexpr double kMusicDecibels = -12;
    static constexpr double kMusicFadeInSeconds = 1.5;
    static constexpr double kMusicFadeOutSeconds = 0.9;    // under the 1 s cut-in
    static constexpr double kMusicCrossfadeSeconds = 1.0;  // a scene loaded without a cut-in
    static constexpr double kMusicSwitchOffSeconds = 0.4;

    void OnCreate() override;
    void Update() override;
    const OperationTable& Operations() const override;

    void PlaySFX(const AudioClip& clip);
    void StopSFX();
    void SelectLevel(std::string scene);
    void CutOut();
    void BackToSelectMenu();
    void ReturnToMenu();
    void LoadScene(std::string sceneName);
    void ReloadScene();
    void ExitGame() {}

    // Sets the effects' and the music's sources from the settings (at start and on a change).
    void ApplySoundSettings();
    // The time spent in games, towards the grown-ups' limit (AppSettings::PlayLimit).
    double playedSeconds() const { return _playedSeconds; }
    // The limit was reached: the next menu is the sleeping farm.
    bool playTimeUp() const { return _playTimeUp; }
    // A grown-up opened the gate: the clock starts again.
    void ResetPlayClock();
    // The switch and the volume of the grown-ups' card (volume 0..1).
    void SetMusicEnabled(bool on);
    void SetMusicVolume(float volume);
    bool musicEnabled() const { return _musicOn; }
    float musicVolume() const { return _musicVolume; }

    float timerAds() const { return _timerAds; }
    // A SelectLevel's transition is running: further scene requests are ignored until it loads.
    bool changingScene() const { return _changingScene; }
    // For tests and the soak checks: set the advert timer as if that much time had passed.
    void SetTimerAds(float seconds) { _timerAds = seconds; }

private:
    Routine Transisi(std::string scene);
    Routine DoCutOut();
    void TickAdvertTimer();
    bool AdvertOnScreen() const;
    void ShowHomeButton();
    void TickPlayClock();
    void OnBackKey();
    bool CloseGrownUpsCards();
    void FollowMusic();
    std::string MusicOf(int buildIndex) const;
    float MusicGain() const;

    Handle<Animator> _anim;
    float _timerAds = 0;
    bool _changingScene = false;  // from a SelectLevel until its scene is loaded
    double _playedSeconds = 0;
    double _overtime = 0;  // in a game since the play time ran out
    bool _playTimeUp = false;
    std::string _nextScene;       // where that scene change goes
    bool _musicOn = true;
    bool _musicAllowed = true;  // false for a run started with --no-music
    float _musicVolume = 1;
};

}  // namespace farm
