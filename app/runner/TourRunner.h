// TourRunner: --tour. From the title, through the menu, every game of the build list is played
// by its bot to its win, with its later stages, and back to "Menu". It prints one line per scene
// played ("won MiniGame9 in 24.3 s" or "FAILED MiniGame9: why") and a closing line, and
// succeeds only if every one was won.
#pragma once

#include <cstdio>
#include <string>

#include "AppSession.h"
#include "BotPilot.h"

namespace farm {

class TourRunner {
public:
    // A game not won in this much simulated time has failed; so has a title or menu that does not move on.
    static constexpr double kGameSeconds = 300, kShellSeconds = 60;

    TourRunner(AppSession& session, std::FILE* out);
    // Returns the exit code: 0 only if every scene played was won.
    int Run();

private:
    void Step();
    void EnteredScene();
    void CheckTimeLimit();
    void Report(const std::string& line);
    bool InGame() const;

    AppSession& session_;
    std::FILE* out_;
    BotPilot pilot_;
    size_t visit_ = 0;
    std::string scene_;
    double enteredAt_ = 0;
    bool gaveUp_ = false;  // the tour pressed back on this scene
    bool done_ = false;
    int played_ = 0, won_ = 0;
};

}  // namespace farm
