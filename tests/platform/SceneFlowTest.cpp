// Scene loads (at once and asynchronously), surviving objects, bad scene names and scenes
// that bind operations nobody offers.
#include <gtest/gtest.h>

#include "Button.h"
#include "TestEngine.h"
#include "UiCanvas.h"
#include "UiImage.h"

namespace farm {
namespace {

using testing::RunFor;
using testing::ScenesOf;

// A component whose only effect is a log line, so a test can read from the engine's events whether
// a bound operation ran and with which argument.
class Greeter : public ComponentOf<Greeter> {
public:
    void Hello() { engine().Log("hello"); }
    void Named(std::string who) { engine().Log("hello " + who); }
    // Operations are looked up by the names given here, so a Binding works only with "Hello" or
    // "Named". The table is static: it is built on the first call, shared by all Greeters, and the
    // returned reference stays valid.
    const OperationTable& Operations() const override {
        static const OperationTable t = {Op("Hello", &Greeter::Hello), Op("Named", &Greeter::Named)};
        return t;
    }
};

// The order sets the build index: Title is 0, Menu 1 and Game 2, and the tests below load and
// check by those numbers. Each scene makes one object with its own name, so finding it tells which
// scene's objects are present.
SceneList ThreeScenes() {
    return ScenesOf({{"Title", [](Scene& s) { s.CreateObject("title thing"); }},
                     {"Menu", [](Scene& s) { s.CreateObject("menu thing"); }},
                     {"Game", [](Scene& s) { s.CreateObject("game thing"); }}});
}

TEST(SceneFlowTest, ALoadAtOnceReplacesTheSceneAtTheEndOfTheFrame) {
    Engine engine(ThreeScenes());
    engine.Start();
    engine.Frame(1.0 / 60);
    engine.LoadScene("Menu");
    EXPECT_EQ(engine.activeScene().name(), "Title") << "nothing changes before the frame ends";
    engine.Frame(1.0 / 60);
    EXPECT_EQ(engine.activeScene().name(), "Menu");
    EXPECT_EQ(engine.activeScene().buildIndex(), 1);
    EXPECT_NE(engine.activeScene().FindObject("menu thing"), nullptr);
    EXPECT_EQ(engine.activeScene().FindObject("title thing"), nullptr);
}

TEST(SceneFlowTest, AnAsynchronousLoadLandsAFrameLater) {
    Engine engine(ThreeScenes());
    engine.Start();
    // Index 2 is Game, and true asks for the asynchronous load. The first frame must still end in
    // Title and the second in Game, one frame later than the load at once above.
    engine.LoadScene(2, true);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(engine.activeScene().name(), "Title");
    engine.Frame(1.0 / 60);
    EXPECT_EQ(engine.activeScene().name(), "Game");
}

TEST(SceneFlowTest, AnUnknownSceneIsLoggedAndChangesNothing) {
    Engine engine(ThreeScenes());
    engine.Start();
    engine.LoadScene("Nowhere");
    // The indexes run from 0 to 2, so 7 lies past the end and must be refused like the unknown
    // name.
    engine.LoadScene(7);
    RunFor(engine, 0.1);
    EXPECT_EQ(engine.activeScene().name(), "Title");
    const auto logs = engine.events().Since(0, "log");
    // One line for each refused load. The assertion stops the test here if the count is wrong,
    // because logs[0] is read next.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].text.find("Nowhere"), std::string::npos);
}

TEST(SceneFlowTest, SurvivingObjectsOutliveLoads) {
    // The scene's builder writes this handle through its captured reference while the engine
    // starts, so it is declared before the engine.
    Handle<Object> keeper;
    Engine engine(ScenesOf({{"Title", [&](Scene& s) { keeper = &s.CreateObject("keeper"); }}, {"Menu", [](Scene&) {}}}));
    engine.Start();
    // Without this the keeper would go with Title's other objects when Menu replaces it, and the
    // handle would come up empty after the next frame.
    engine.DontDestroyOnLoad(*keeper);
    engine.LoadScene("Menu");
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(keeper);
    engine.LoadScene("Title");
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(engine.activeScene().name(), "Title");
}

TEST(SceneFlowTest, BindingAnUnknownOperationFailsWhenTheSceneIsBuilt) {
    Engine engine(ScenesOf({{"Broken", [](Scene& s) {
                                 Object& target = s.CreateObject("Greeter");
                                 target.AddComponent<Greeter>();
                                 Object& canvas = s.CreateObject("Canvas");
                                 canvas.AddComponent<UiCanvas>();
                                 Object& b = s.CreateObject("Start", &canvas);
                                 b.AddComponent<UiImage>();
                                 // Greeter offers "Hello" and "Named" but no "Goodbye", so the
                                 // scene cannot be built. The error must mention both the target
                                 // and the missing operation, so that whoever wrote the scene can
                                 // find the binding.
                                 b.AddComponent<Button>(Binding{&target, "Goodbye", {}});
                             }}}));
    try {
        engine.Start();
        // Reached only if Start returns normally. An exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "the build should fail";
    } catch (const SceneBuildError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Greeter"), std::string::npos) << what;
        EXPECT_NE(what.find("Goodbye"), std::string::npos) << what;
    }
}

TEST(SceneFlowTest, AButtonCallsItsOperationWhenPressedAndReleasedOverIt) {
    Engine engine(ScenesOf({{"Menu", [](Scene& s) {
                                 Object& target = s.CreateObject("Greeter");
                                 target.AddComponent<Greeter>();
                                 Object& canvas = s.CreateObject("Canvas");
                                 canvas.AddComponent<UiCanvas>();
                                 Object& b = s.CreateObject("Play", &canvas);
                                 b.AddComponent<UiImage>("button", Vec2{2, 2});
                                 b.AddComponent<Button>(Binding{&target, "Named", std::string("Rabbit")});
                             }}}));
    engine.Start();
    const Vec2 centre{640, 360};
    Finger finger;
    finger.DownOnScreen(engine, centre);
    // A frame runs between press and release, so the engine meets them as two separate steps of
    // the click.
    engine.Frame(1.0 / 60);
    finger.Up(engine);
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(engine.events().Contains("log", "hello Rabbit"));

    // Pressed on it but released away from it: no click, as on any button.
    const size_t mark = engine.events().Mark();
    finger.DownOnScreen(engine, centre);
    engine.Frame(1.0 / 60);
    finger.MoveOnScreen(engine, {10, 10});
    engine.Frame(1.0 / 60);
    finger.Up(engine);
    engine.Frame(1.0 / 60);
    // The first click's "hello Rabbit" is still among the events, so only those after the mark are
    // searched.
    EXPECT_FALSE(engine.events().Contains("log", "hello Rabbit", mark));
}

}  // namespace
}  // namespace farm
