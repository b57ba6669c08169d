// Monkey: a child banging on the screen with both hands. Random taps, drags, swipes, up to
// five fingers at once, taps and holds aimed at the buttons and things on the screen, fingers
// held still, a palm resting for a long while, back-key presses, pauses and very long frames
// (a tablet put to sleep mid-game). Now and then a grown-up plays a round (the scene's bot)
// with the palm still resting, so games are won and the adverts come. It tests every scene of
// the build list in turn and stays with it: led away (home, back, a win, the menu), it comes
// back after a few seconds. After every display frame that ran a tick it checks what must hold in every scene, and
// each scene's own promises; the first broken one ends the run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Bot.h"
#include "CommandLine.h"
#include "Random.h"

namespace farm {

class Engine;

// What must hold in every scene after any frame; "" when all is well.
std::string CheckCommonInvariants(const Engine& engine);

// Where the time of one tested scene went, and what the monkey met there.
struct MonkeyVisit {
    std::string scene;
    double own = 0, menu = 0, title = 0, elsewhere = 0;  // simulated seconds
    int grownUpsCards = 0, adverts = 0;
    double Total() const { return own + menu + title + elsewhere; }
};

class Monkey {
public:
    // The fingers' ids: the palm holds the lowest, the child's fingers are above the bots'.
    static constexpr int kPalm = Finger::kFirstTouch, kFirstFinger = Finger::kBotTouch + 1, kFingers = 5;

    // Ordinary frames last frameSeconds (the runner's --fps); a slept tablet's last longer.
    Monkey(uint64_t seed, double frameSeconds);
    // Starts testing a scene: loads it, and brings the app back to it whenever it is led away.
    void Test(Engine& engine, int buildIndex);
    // Acts for the coming frame and returns how long that frame should be.
    double Act(Engine& engine);
    // After the frame: counts where its time went.
    void Count(Engine& engine, double seconds);
    const MonkeyVisit& visit() const { return _visit; }

private:
    struct Hand {
        Finger finger;
        int framesLeft = 0;
        Vec2 velocity;  // screen pixels per frame while it drags
    };
    void PressSomewhere(Engine& engine, int fingers, bool dragging, float speed);
    void PressAt(Engine& engine, Vec2 screen, int frames);
    void RestPalm(Engine& engine);
    void HoldAGate(Engine& engine);
    void MoveHand(Engine& engine, Hand& hand);
    void StartHelper(Engine& engine);
    void StopHelper(Engine& engine);
    void ComeBack(Engine& engine);
    Vec2 RandomScreenPoint(const Engine& engine);
    // Where the buttons and the things with a collider are on the screen now.
    std::vector<Vec2> PressableSpots(const Engine& engine) const;
    // The monkey's pace is written in sixtieths of a second; this many frames at the run's rate.
    int Frames(int ticks) const;

    Random _random;
    std::vector<Hand> _hands;
    Hand _palm;
    double _frameSeconds;
    float _framesPerTick;
    int _pauseFrames = 0;
    int _gateFrames = 0;        // a grown-up holds the padlock
    bool _gateWaiting = false;  // and is about to
    double _lastPressAt = -1;
    int _tested = -1;
    double _away = 0, _awayLimit = 0;  // seconds out of the tested scene, and how long it stays out
    std::unique_ptr<Bot> _helper;      // the grown-up's round, while it lasts
    int _helperFrames = 0;
    size_t _eventsSeen = 0;
    MonkeyVisit _visit;
};

// --monkey: returns the exit code (1 on a broken invariant, with the seed, scene and time).
int RunMonkey(const RunnerOptions& options);

}  // namespace farm
