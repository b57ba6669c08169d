// A stage without a win (a gauge, a free play) is visited by the tour: played by its bot for
// the seconds it was registered with, left by the back key, and counted as a success, next to
// games that are won as before.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "AppSession.h"
#include "Camera.h"
#include "Engine.h"
#include "ShellScenes.h"
#include "Stage.h"
#include "TourRunner.h"
#include "WhackFamily.h"

namespace farm {
namespace {

// A stage that starts like every game and never ends by itself.
class EndlessStage : public ComponentOf<EndlessStage> {
public:
    void OnStart() override { StartStage(); }
};

// Its bot taps now and then, as the tour's bots do.
class TappingBot : public Bot {
public:
    void Act(Engine& engine) override {
        if (_finger.isDown()) return _finger.Up(engine);
        if (++_frames % 30 == 0) _finger.Down(engine, {0, 0});
    }
    static std::unique_ptr<Bot> Make() { return std::make_unique<TappingBot>(); }

private:
    Finger _finger;
    int _frames = 0;
};

void BuildEndless(Scene& scene) {
    Object& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>();
    scene.CreateObject("Stage").AddComponent<EndlessStage>();
}

std::string Tour(SceneList scenes, int& status) {
    RunnerOptions options;
    options.headless = true;
    AppSession session(options, std::move(scenes));
    std::FILE* out = std::tmpfile();
    status = TourRunner(session, out).Run();
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    return text;
}

TEST(VisitedStageTest, TheTourPlaysAStageWithoutAWinForItsSecondsAndCountsTheVisit) {
    SceneList scenes;
    AddShellScenes(scenes);
    scenes.AddVisit("MiniGame3-2", BuildEndless, TappingBot::Make, 20);
    AddWhackFamily(scenes);
    int status = -1;
    const std::string out = Tour(std::move(scenes), status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("visited MiniGame3-2 for 20.0 s\n"), std::string::npos) << out;
    EXPECT_NE(out.find("won MiniGame9 in"), std::string::npos) << out;
    EXPECT_NE(out.find("tour: 2/2 games won"), std::string::npos) << out;
    EXPECT_EQ(out.find("FAILED"), std::string::npos) << out;
}

TEST(VisitedStageTest, AStageThatIsNotLeftByTheBackKeyFailsTheTour) {
    // Registered as won, the endless stage is never left: the tour gives up on it.
    SceneList scenes;
    AddShellScenes(scenes);
    scenes.Add("MiniGame3-2", BuildEndless, TappingBot::Make);
    int status = -1;
    const std::string out = Tour(std::move(scenes), status);
    EXPECT_NE(status, 0) << out;
    EXPECT_NE(out.find("FAILED MiniGame3-2"), std::string::npos) << out;
}

}  // namespace
}  // namespace farm
