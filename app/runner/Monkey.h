// Monkey: a child banging on the screen with both hands. Random taps, drags, swipes, up to
// five fingers at once, back-key presses, pauses and very long frames (a tablet put to sleep
// mid-game), over every scene of the build list in turn. After every display frame that ran a
// tick it checks what must hold in every scene, and each scene's own promises; the first broken
// one ends the run.
#pragma once

#include <string>
#include <vector>

#include "Bot.h"
#include "CommandLine.h"
#include "Random.h"

namespace farm {

class Engine;

// What must hold in every scene after any frame; "" when all is well.
std::string CheckCommonInvariants(const Engine& engine);

class Monkey {
public:
    // Ordinary frames last frameSeconds (the runner's --fps); a slept tablet's last longer.
    Monkey(uint64_t seed, double frameSeconds);
    // Acts for the coming frame and returns how long that frame should be.
    double Act(Engine& engine);

private:
    struct Hand {
        Finger finger;
        int framesLeft = 0;
        Vec2 velocity;  // screen pixels per frame while it drags
    };
    void PressSomewhere(Engine& engine, int fingers, bool dragging, float speed);
    Vec2 RandomScreenPoint(const Engine& engine);
    // The monkey's pace is written in sixtieths of a second; this many frames at the run's rate.
    int Frames(int ticks) const;

    Random _random;
    std::vector<Hand> _hands;
    double _frameSeconds;
    float _framesPerTick;
    int _pauseFrames = 0;
};

// --monkey: returns the exit code (1 on a broken invariant, with the seed, scene and time).
int RunMonkey(const RunnerOptions& options);

}  // namespace farm
