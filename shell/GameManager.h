// GameManager: the app manager. It lives for the whole run on the title scene's app-manager
// object, which survives every scene load, and every scene reaches it through `instance`.
// It owns the scene flow with its cut-in / cut-out transition, the back key, the shared
// sound-effect player and the advert timer.
#pragma once

#include <string>

#include "Animator.h"
#include "Assets.h"
#include "AudioSource.h"
#include "Component.h"

namespace farm {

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

    Handle<Animator> _anim;
    float _timerAds = 0;
    bool _changingScene = false;  // from a SelectLevel until its scene is loaded
};

}  // namespace farm
