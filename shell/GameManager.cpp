#include "GameManager.h"

#include <algorithm>
#include <cmath>

#include "AdvertPresenter.h"
#include "AppSettings.h"
#include "Engine.h"
#include "GrownUpsCard.h"
#include "InterstitialAds.h"
#include "ParentsCard.h"
#include "ShellScenes.h"

namespace farm {

void GameManager::OnCreate() {
    // There is only ever one app manager: a later copy (the title loaded again) removes itself.
    if (instance) {
        engine().Destroy(object());
        return;
    }
    engine().DontDestroyOnLoad(object());
    instance = this;
    _anim = GetComponent<Animator>();
    if (const auto* music = engine().Service<MusicPreference>()) _musicAllowed = music->on;
    ApplySoundSettings();
}

// The grown-ups' switches: the effects are muted in PlaySFX; the music follows its switch and
// volume (and stays off for a run started without music).
void GameManager::ApplySoundSettings() {
    const AppSettings& settings = AppSettings::Current();
    _musicOn = _musicAllowed && settings.music;
    _musicVolume = std::clamp(static_cast<float>(settings.musicVolume) / 100.0f, 0.0f, 1.0f);
    if (AudioSource* music = bgm.get()) music->SetVolume(MusicGain());
    // A loop switched on starts at the next tick, as one a scene asks for does.
}

void GameManager::Update() {
    if (engine().input().BackPressed()) OnBackKey();
    TickAdvertTimer();
    TickPlayClock();
    ShowHomeButton();
    FollowMusic();
    if (Object* turn = turnPicture.get()) {
        const bool upright = engine().screenHeight() > engine().screenWidth();
        if (turn->activeSelf() != upright) turn->SetActive(upright);
    }
}

void GameManager::ShowHomeButton() {
    Object* home = homeButton.get();
    if (!home) return;
    Engine& e = engine();
    const bool inGame = e.activeScene().buildIndex() >= 2;
    const bool shown = inGame && !_changingScene && !e.LoadPending() && !AdvertOnScreen();
    if (home->activeSelf() != shown) home->SetActive(shown);
}

void GameManager::OnBackKey() {
    // With a grown-ups' card open, the back key closes the card and does nothing else.
    if (CloseGrownUpsCards()) return;
    // While an advert is on the screen the back key belongs to it, as on a phone: the game
    // behind it must not move on underneath (our own card closes on it once it may be closed).
    if (!AdvertOnScreen())
        ReturnToMenu();
    else if (auto* presenter = engine().Service<AdvertPresenter>())
        presenter->OnBackKey();
}

bool GameManager::CloseGrownUpsCards() {
    bool closed = false;
    for (GrownUpsCard* card : engine().FindAll<GrownUpsCard>())
        if (card->isOpen()) {
            card->Dismiss();
            closed = true;
        }
    for (ParentsCard* card : engine().FindAll<ParentsCard>())
        if (card->isOpen()) {
            card->Close();
            closed = true;
        }
    return closed;
}

// The clock runs only while a game is on the screen: the engine runs no frame while the window
// is minimised or the page hidden, so that time is not counted either.
void GameManager::TickPlayClock() {
    Engine& e = engine();
    const double limit = AppSettings::Current().PlayLimit();
    if (limit <= 0) {
        _playTimeUp = false;
        return;
    }
    if (e.activeScene().buildIndex() < 2 || e.LoadPending()) return;
    if (!_playTimeUp) {
        _playedSeconds += e.deltaTime();
        if (_playedSeconds < limit) return;
        _playTimeUp = true;
        _overtime = 0;
        e.Log("Play time is up: the game finishes its round, then the farm goes to sleep");
        return;
    }
    _overtime += e.deltaTime();
    if (_overtime >= kRoundGraceSeconds && !_changingScene && !AdvertOnScreen()) {
        _overtime = 0;
        e.Log("Play time is up: the round did not end, so the game is left for the menu");
        ReturnToMenu();
    }
}

void GameManager::ResetPlayClock() {
    _playedSeconds = 0;
    _overtime = 0;
    _playTimeUp = false;
}

std::string GameManager::MusicOf(int buildIndex) const {
    const SceneList& scenes = engine().sceneList();
    return buildIndex >= 0 && buildIndex < scenes.size() ? scenes.at(buildIndex).music : std::string();
}

float GameManager::MusicGain() const {
    // kMusicDecibels under the effects at the grown-ups' default volume; their volume scales it.
    const float byDefault = static_cast<float>(AppSettings{}.musicVolume) / 100.0f;
    return static_cast<float>(std::pow(10.0, kMusicDecibels / 20)) * _musicVolume / byDefault;
}

void GameManager::FollowMusic() {
    AudioSource* music = bgm.get();
    if (!music || instance.get() != this) return;
    Engine& e = engine();
    std::string wanted = _musicOn ? MusicOf(e.activeScene().buildIndex()) : std::string();
    // On the way to a scene with other music, this one fades out under the cut-in.
    const bool leaving = _changingScene && MusicOf(e.sceneList().IndexOf(_nextScene)) != music->loop();
    if (leaving) wanted.clear();
    if (wanted == music->loop()) return;
    if (wanted.empty()) {
        music->StopLoop(leaving ? kMusicFadeOutSeconds : kMusicSwitchOffSeconds);
        return;
    }
    music->volume = MusicGain();
    music->PlayLoop(AudioClip{wanted}, music->loop().empty() ? kMusicFadeInSeconds : kMusicCrossfadeSeconds);
}

void GameManager::SetMusicEnabled(bool on) {
    GameManager* gm = instance.get();
    if (!gm) return;
    gm->_musicOn = on;
    gm->FollowMusic();
}

void GameManager::SetMusicVolume(float volume) {
    GameManager* gm = instance.get();
    if (!gm) return;
    gm->_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioSource* music = gm->bgm.get()) music->SetVolume(gm->MusicGain());
}

bool GameManager::AdvertOnScreen() const {
    const auto* ads = GetComponent<InterstitialAds>();
    return ads && ads->isShowingAd();
}

void GameManager::TickAdvertTimer() {
    if (isShowAds) return;
    _timerAds += static_cast<float>(engine().deltaTime());
    if (_timerAds > adsCD) {
        _timerAds = 0;
        isShowAds = true;
    }
}

const OperationTable& GameManager::Operations() const {
    static const OperationTable table = {
        Op("SelectLevel", &GameManager::SelectLevel),
        Op("CutOut", &GameManager::CutOut),
        Op("BackToSelectMenu", &GameManager::BackToSelectMenu),
        Op("ReturnToMenu", &GameManager::ReturnToMenu),
        Op("LoadScene", &GameManager::LoadScene),
        Op("ReloadScene", &GameManager::ReloadScene),
        Op("ExitGame", &GameManager::ExitGame),
        Op("StopSFX", &GameManager::StopSFX),
    };
    return table;
}

void GameManager::PlaySFX(const AudioClip& clip) {
    if (!AppSettings::Current().soundEffects) return;
    if (GameManager* gm = instance.get(); gm && gm->sfx) gm->sfx->PlayOneShot(clip);
}

void GameManager::StopSFX() {
    if (GameManager* gm = instance.get(); gm && gm->sfx) gm->sfx->Stop();
}

// One scene change at a time: a button tapped again during the cut-in, or a game's own win
// routine that fires after the back key started to leave, must not carry the child on to a
// second scene. The back key has rules of its own (ReturnToMenu).
void GameManager::SelectLevel(std::string scene) {
    GameManager* gm = instance.get();
    if (!gm) return;
    if (gm->_changingScene) {
        engine().Log("SelectLevel " + scene + " ignored: a scene change is under way");
        return;
    }
    // With the play time up, a finished game goes on to the menu, not into its second stage.
    if (gm->_playTimeUp && scene != kMenuScene && engine().activeScene().buildIndex() >= 2) {
        engine().Log("SelectLevel " + scene + ": play time is up, to the menu instead");
        scene = kMenuScene;
    }
    gm->_changingScene = true;
    gm->_nextScene = scene;
    gm->StartRoutine(gm->Transisi(std::move(scene)));
}

void GameManager::CutOut() {
    if (GameManager* gm = instance.get()) gm->StartRoutine(gm->DoCutOut());
}

void GameManager::BackToSelectMenu() {
    GameManager* gm = instance.get();
    if (!gm) return;
    if (!gm->isShowAds) {
        SelectLevel(kMenuScene);
        return;
    }
    if (auto* ads = gm->GetComponent<InterstitialAds>()) ads->ShowAd();
    gm->isShowAds = false;
}

void GameManager::ReturnToMenu() {
    Engine& e = engine();
    // A scene already on its way in (a finished game going on to the menu) is not left again.
    if (e.LoadPending()) return;
    const int index = e.activeScene().buildIndex();
    if (index >= 2) {
        if (GameManager* gm = instance.get()) {
            gm->StopAllRoutines();  // abandons a transition under way: this one replaces it
            gm->_changingScene = false;
        }
        // Leaving the game stops its timed routines, so that none of them (a win waiting to
        // open the next stage) acts after the child chose to leave.
        e.StopSceneRoutines();
        SelectLevel(kMenuScene);
    } else if (index == 1) {
        // Back during the cut-in to a game takes the tap on the game back: the transition is
        // abandoned and the menu opens again. (Loading the title here would let the abandoned
        // game load over it a moment later, and the next back quit the app from that game.)
        if (GameManager* gm = instance.get(); gm && gm->_changingScene) {
            gm->StopAllRoutines();
            gm->_changingScene = false;
            gm->CutOut();
            return;
        }
        e.LoadScene(0);
    } else if (e.time() - e.sceneLoadedAt() >= kTitleBackGraceSeconds - 1e-9) {
        e.Quit();
    }
}

void GameManager::LoadScene(std::string sceneName) {
    engine().LoadScene(sceneName, true);
}

void GameManager::ReloadScene() {
    LoadScene(engine().activeScene().name());
}

Routine GameManager::Transisi(std::string scene) {
    // An overlay already closing (a transition abandoned by the back key) goes on closing.
    if (_anim) _anim->Play("CutIn");
    co_await Wait{1.0};
    _changingScene = false;
    engine().LoadScene(scene);
    CutOut();
}

Routine GameManager::DoCutOut() {
    if (Object* first = object().GetChild(0))
        if (Object* element = first->GetChild(0)) element->SetActive(false);
    if (_anim) _anim->Play("CutOut", 0);
    co_await Wait{0.5};
}

}  // namespace farm
