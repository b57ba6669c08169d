// The roasting game through taps on the real scene: picking and replacing the food, the fan's
// stages, right and wrong dishes, the idle hint, the closing sequence, and the bot that wins.
#include <string>
#include <vector>

#include "AppFixture.h"
#include "FanButton.h"
#include "OrderBubble.h"
#include "RawIngredient.h"
#include "RoastingBot.h"
#include "RoastingManager.h"
#include "RoastingScene.h"
#include "VectorMath.h"

namespace farm {
namespace {

using testing::AppFixture;

// A touch here lands on nothing that answers a tap, yet it still counts as a touch, so it hides
// hints and restarts the idle count.
constexpr Vec2 kNothingThere{-1.5f, 4.6f};  // open sky: no collider under it

// Opens the roasting scene afresh for each test and plays it through taps at the objects' own
// places. Results are read back from the manager and the fan, from the objects and from the event
// log, so a test can tell what was decided from what was shown.
class RoastingManagerTest : public AppFixture {
protected:
    void SetUp() override {
        StartApp("MiniGame10");
        Run(0.5);
    }
    // Looked up anew at each call, so it is for use only while the roasting scene is the one
    // running. The tests that run on into the menu check the scene's name first.
    RoastingManager& game() { return *RoastingManager::instance; }
    FanButton& fan() { return *game().fanButton; }
    Object& Find(const std::string& name) {
        Object* o = engine().activeScene().FindObject(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Takes the ending off the order's sprite name: "roastcornmateng" has 15 letters, less 6
    // leaves "roastcorn". Between orders the name is empty, and so is the result, so wait for the
    // next order before picking by it.
    std::string Ordered() {
        const std::string& dish = game().task->sprite.name;
        return dish.substr(0, dish.size() - std::string("mateng").size());
    }
    // A skewer that is not the one ordered.
    std::string NotOrdered(int skip = 0) {
        // The order's own key fails the first half of the condition and so does not use up a skip.
        // NotOrdered(0), (1) and (2) are therefore three different wrong skewers for as long as
        // the order stands; a skip beyond the last gives an empty key.
        for (const std::string& key : RoastingIngredients())
            if (key != Ordered() && skip-- == 0) return key;
        return {};
    }
    void Pick(const std::string& key) { TapWorld(Find(key).position().xy()); }
    void Fan(int taps = 1) {
        for (int i = 0; i < taps; ++i) TapWorld(Find("Kipas").position().xy());
    }
    // Picks, waits for the skewer to land, fans it to the serve.
    void Serve(const std::string& key) {
        // The full second lets the flight end before the first stroke. The call returns right
        // after the serving tap, without waiting for the next order, which a caller that wants to
        // serve again has to do itself.
        Pick(key);
        Run(1.0);
        Fan(RoastingManager::kServeTap);
    }
    // The sprite's name is set at the pick, while the renderer is switched on only when the skewer
    // lands. A name alone does not mean that food is to be seen, hence the separate GrilledShown.
    const std::string& Grilled() { return game().grilled->sprite.name; }
    bool GrilledShown() { return game().grilled->enabled; }
    bool IngredientHinted(const std::string& key) {
        return Find(key).GetComponent<RawIngredient>()->isShowingHint();
    }
    // Asks the fan and the skewers themselves rather than the manager's own flag, so a hand left
    // behind after the manager has dropped its hint is still noticed.
    bool AnyHint() {
        if (fan().isShowingHint()) return true;
        for (const auto& ingredient : game().ingredients)
            if (ingredient && ingredient->isShowingHint()) return true;
        return false;
    }
    // Unlike Find, a missing object is no failure here but counts as not active. The first object
    // of that name decides, and a parent switched off makes it inactive too.
    bool Active(const std::string& name) {
        for (const auto& o : engine().activeScene().objects())
            if (o->name == name) return o->activeInHierarchy();
        return false;
    }
};

TEST_F(RoastingManagerTest, APickedSkewerFliesOntoTheGrillWithSmoke) {
    const std::string key = Ordered();
    // Counts given this mark look only at events logged after it, so what the scene's start caused
    // is left out.
    const size_t mark = engine().events().Mark();
    Pick(key);
    EXPECT_EQ(Count("sfx", "skewer_pick", mark), 1u);
    EXPECT_EQ(Count("anim", "Orderan OrderanBenar" + key, mark), 1u);
    EXPECT_TRUE(fan().onGrilled);
    EXPECT_EQ(fan().counter, 0);
    EXPECT_TRUE(game().smoke->enabled);
    EXPECT_TRUE(game().order->enabled) << "the skewer on its way";
    EXPECT_FALSE(GrilledShown());
    Run(1.0);
    EXPECT_FALSE(game().order->enabled);
    EXPECT_TRUE(GrilledShown());
    EXPECT_EQ(Grilled(), key + "1");
}

TEST_F(RoastingManagerTest, AFanTapOnAnEmptyGrillOnlyHidesTheHint) {
    // With no tap at all the hint comes up by itself, which gives the fan tap below something to
    // hide.
    ASSERT_TRUE(RunUntil([&] { return game().isShowingHint(); }, 6));
    EXPECT_TRUE(IngredientHinted(Ordered())) << "nothing on the grill: the hint shows the order's skewer";
    const size_t mark = engine().events().Mark();
    const std::string order = game().task->sprite.name;
    Fan();
    EXPECT_FALSE(game().isShowingHint());
    EXPECT_FALSE(AnyHint());
    // The tap does nothing for the cooking, but it is still a touch, so the idle count has started
    // over.
    EXPECT_LT(game().idleTime(), 0.1f);
    EXPECT_FALSE(fan().onGrilled);
    EXPECT_EQ(fan().counter, 0);
    EXPECT_EQ(Count("sfx", "kipas_swish", mark), 0u);
    EXPECT_EQ(Count("anim", "Kipas Kipas", mark), 0u);
    EXPECT_FALSE(fan().sprite->enabled);
    EXPECT_EQ(game().task->sprite.name, order);
}

TEST_F(RoastingManagerTest, APickBeforeTheFirstFanTapReplacesTheFoodAndAfterItIsRefused) {
    const std::string first = NotOrdered(0), second = Ordered(), third = NotOrdered(1);
    Pick(first);
    // Short enough that the first skewer is still in the air when the second is picked.
    Run(0.4);
    const size_t mark = engine().events().Mark();
    Pick(second);
    EXPECT_EQ(Count("sfx", "skewer_pick", mark), 1u);
    EXPECT_EQ(Grilled(), second + "1");
    // Now 1.1 seconds after the first pick but only 0.7 after the second: a landing left over from
    // the first would show food here. The further 0.4 below brings the second to 1.1, past its own
    // landing.
    Run(0.7);
    EXPECT_FALSE(GrilledShown()) << "the first skewer's flight was overtaken and does not land";
    EXPECT_TRUE(game().order->enabled);
    Run(0.4);
    EXPECT_TRUE(GrilledShown());

    // The first stroke is what fixes the food: until then a pick replaces it, from here on it is
    // refused until the dish has been served.
    Fan();
    const size_t refused = engine().events().Mark();
    Pick(third);
    EXPECT_EQ(Count("sfx", "skewer_pick", refused), 0u);
    EXPECT_EQ(Count("sfx", "skewer_nudge", refused), 1u) << "a refused pick is still answered";
    EXPECT_EQ(Count("anim", third + " BahanTolak", refused), 1u);
    EXPECT_EQ(Grilled(), second + "1");
    EXPECT_EQ(fan().counter, 1);
    // A refused skewer must not stay selected either, or it could be taken for the choice at a
    // later pick.
    for (const std::string& key : RoastingIngredients())
        EXPECT_FALSE(Find(key).GetComponent<RawIngredient>()->isSelected) << key;

    // With the stroke above this makes seven, so the dish is checked. The round moves on only if
    // the food is still the ordered second skewer and not the refused third.
    Fan(RoastingManager::kServeTap - 1);
    EXPECT_EQ(game().round(), 2) << "the food kept on the grill is the one served";
}

TEST_F(RoastingManagerTest, ARefusedPickLeavesNothingSelectedForTheNextPick) {
    // All three are chosen while the first order stands. A wrong dish keeps that order, so they
    // are still wrong, and different from each other, at the last pick.
    const std::string wrong = NotOrdered(0), refused = NotOrdered(1), next = NotOrdered(2);
    Pick(wrong);
    Run(1.0);
    Fan();
    Pick(refused);
    Fan(RoastingManager::kServeTap - 1);  // a wrong dish: the grill is free again
    ASSERT_FALSE(fan().onGrilled);
    Pick(next);
    EXPECT_EQ(Grilled(), next + "1") << "the skewer pressed now, not the refused one";
}

// What the grill looks like after a number of strokes: the ending of the food's sprite name, and
// whether the fan's blowing picture and the smoke are still shown.
struct StageCase {
    int taps;
    const char* stage;
    bool blowing, smoke;
};

// The base fixture is already a test class, so only the parameter interface is added; deriving
// from TestWithParam as well would bring in a second test base.
class FanStageTest : public RoastingManagerTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(FanStageTest, TheFoodCooksByFanTaps) {
    const std::string key = Ordered();
    Pick(key);
    Run(1.0);
    // Taken once the skewer has landed, so that the counts below hold the strokes' answers alone
    // and can be compared with the number of taps.
    const size_t mark = engine().events().Mark();
    Fan(GetParam().taps);
    EXPECT_EQ(Grilled(), key + GetParam().stage);
    // Every stroke is answered: the fan swings and swishes, the food hops, the smoke puffs.
    const size_t taps = static_cast<size_t>(GetParam().taps);
    EXPECT_EQ(Count("sfx", "kipas_swish", mark), taps);
    EXPECT_EQ(Count("anim", "Kipas Kipas", mark), taps);
    EXPECT_EQ(Count("anim", "Bakaran Dikipas", mark), taps);
    EXPECT_EQ(Count("anim", "Asap Asap", mark), taps);
    EXPECT_EQ(fan().counter, GetParam().taps);
    EXPECT_EQ(fan().sprite->enabled, GetParam().blowing);
    EXPECT_EQ(game().smoke->enabled, GetParam().smoke);
    EXPECT_EQ(game().round(), 1) << "only the seventh tap checks the dish";
    EXPECT_TRUE(Active("Bubble"));
}

// The cases sit at the edges of the stages: the second stroke is the last of stage 1, the third
// and fifth are the ends of stage 2, and the sixth finishes the food and stops wind and smoke. A
// seventh would serve the dish and empty the grill.
INSTANTIATE_TEST_SUITE_P(Taps, FanStageTest,
                         ::testing::Values(StageCase{1, "1", true, true}, StageCase{2, "1", true, true},
                                           StageCase{3, "2", true, true}, StageCase{5, "2", true, true},
                                           StageCase{6, "mateng", false, false}),
                         [](const auto& info) { return "Taps" + std::to_string(info.param.taps); });

TEST_F(RoastingManagerTest, TheRightDishJumpsToItsPlateAndTheNextOrderComes) {
    const std::string key = Ordered();
    Object& plate = Find("Hasil_" + key);
    ASSERT_FALSE(plate.GetComponent<SpriteRenderer>()->enabled);
    Pick(key);
    Run(1.0);
    // Six strokes go before the mark, so whatever is counted after it was caused by the serving
    // stroke alone.
    Fan(RoastingManager::kServeTap - 1);
    const size_t mark = engine().events().Mark();
    Fan();
    EXPECT_EQ(Count("anim", "Loncat_" + key + " " + key + "matengLoncat", mark), 1u);
    EXPECT_EQ(Count("anim", "Rabbit Rabbit10Happy", mark), 1u);
    EXPECT_EQ(Count("sfx", "chime", mark), 1u);
    EXPECT_EQ(game().round(), 2);
    EXPECT_FALSE(Active("Bubble"));
    EXPECT_FALSE(GrilledShown());
    EXPECT_FALSE(fan().onGrilled);
    EXPECT_EQ(fan().counter, 0);
    EXPECT_FALSE(plate.GetComponent<SpriteRenderer>()->enabled) << "the dish is still on its way";
    // Long enough for the jump to end and the next order to come up; the plate's dish and the
    // bubble appear only then.
    Run(1.0);
    EXPECT_TRUE(plate.GetComponent<SpriteRenderer>()->enabled);
    EXPECT_TRUE(Active("Bubble"));
    EXPECT_FALSE(game().task->sprite.empty());
    // The new order lies flat in the middle of the bubble's body, small enough to fit it.
    const Object& picture = game().task->object();
    EXPECT_TRUE(SameRotation(picture.localRotation, Quat::Identity()));
    EXPECT_NEAR(picture.localPosition.x, 0, 1e-6f);
    EXPECT_NEAR(picture.localPosition.y, kOrderBubbleRise, 1e-6f);
    // One scale is used for both sides, so width and height are both measured by localScale.x.
    const Vec2 size = engine().SpriteSize(game().task->sprite.name) * picture.localScale.x;
    // A picture of no size would pass the two upper limits below, so it is ruled out first.
    EXPECT_GT(size.x, 0);
    EXPECT_LE(size.x, kOrderPictureBox.x);
    EXPECT_LE(size.y, kOrderPictureBox.y);
}

TEST_F(RoastingManagerTest, AWrongDishKeepsTheOrder) {
    const std::string order = game().task->sprite.name;
    const size_t mark = engine().events().Mark();
    Serve(NotOrdered());
    EXPECT_EQ(Count("anim", "Rabbit Rabbit10Sad", mark), 1u);
    EXPECT_EQ(Count("sfx", "hmhm", mark), 1u);
    EXPECT_EQ(Count("sfx", "chime", mark), 0u);
    EXPECT_EQ(game().task->sprite.name, order);
    EXPECT_TRUE(Active("Bubble"));
    EXPECT_EQ(game().round(), 1);
    EXPECT_FALSE(fan().onGrilled);
    EXPECT_FALSE(GrilledShown());
    EXPECT_FALSE(fan().sprite->enabled);
    // Served with no wait in between: after a wrong dish the bubble stays up and the grill is free
    // at once.
    Serve(Ordered());
    EXPECT_EQ(game().round(), 2) << "the same order can still be served";
}

TEST_F(RoastingManagerTest, AWrongDishServedWhileItStillFliesLeavesTheGrillEmpty) {
    Pick(NotOrdered());
    Fan(RoastingManager::kServeTap);  // seven quick taps, within the second of the flight
    ASSERT_FALSE(fan().onGrilled);
    // Runs past the moment at which the skewer would have landed. A landing that still went ahead
    // would show food on a grill that has already been cleared.
    Run(1.0);
    EXPECT_FALSE(GrilledShown());
    EXPECT_FALSE(game().order->enabled);
}

TEST_F(RoastingManagerTest, TheHintShowsTheFanWhenFoodIsOnTheGrillAndAPickHidesIt) {
    Pick(Ordered());
    const double picked = engine().time() - kFrame;  // the press came a frame before the release
    ASSERT_TRUE(RunUntil([&] { return game().isShowingHint(); }, 6));
    EXPECT_NEAR(engine().time() - picked, RoastingManager::kIdleBeforeHint, 2 * kFrame);
    EXPECT_TRUE(fan().isShowingHint());
    Pick(NotOrdered());  // before the first fan tap: replaces the food
    EXPECT_FALSE(fan().isShowingHint()) << "the fan's hand goes with the hint";
    EXPECT_FALSE(AnyHint());
}

// Fanning is tap after tap: the fan's glove keeps tapping while the child fans along with it,
// and goes once the dish is served; a touch anywhere else takes it away as any hint goes.
TEST_F(RoastingManagerTest, TheFansGloveStaysWhileTheChildFansAlongAndGoesWithTheServe) {
    Pick(Ordered());
    ASSERT_TRUE(RunUntil([&] { return fan().isShowingHint(); }, 7));
    // One stroke short of the serve, so the food is still on the grill and the glove still has
    // something to ask for.
    Fan(RoastingManager::kServeTap - 1);
    EXPECT_TRUE(fan().isShowingHint()) << "fanning along";
    EXPECT_TRUE(game().isShowingHint());
    Fan();
    EXPECT_FALSE(fan().onGrilled) << "served";
    // The glove is looked at a frame after the serve, not in the serving tap itself.
    Frame();
    EXPECT_FALSE(fan().isShowingHint());

    // Ordered() reads the task's sprite name, which is empty while the dish jumps, so the next
    // pick has to wait for it.
    ASSERT_TRUE(RunUntil([&] { return !game().task->sprite.name.empty(); }, 5)) << "the next order";
    Pick(Ordered());
    ASSERT_TRUE(RunUntil([&] { return fan().isShowingHint(); }, 7));
    TapWorld(kNothingThere);
    EXPECT_FALSE(fan().isShowingHint()) << "a touch elsewhere";
}

// A touch that does not land on the fan takes its glove away, even in the very frame after a
// fan stroke's release, or with a second finger while the first still rests on the fan.
TEST_F(RoastingManagerTest, AnyTouchBesideTheFanTakesItsGloveAwayRightAfterAFanStroke) {
    const Vec2 fanAt = Find("Kipas").position().xy();
    Pick(Ordered());
    ASSERT_TRUE(RunUntil([&] { return fan().isShowingHint(); }, 7));
    Fan();
    ASSERT_TRUE(fan().isShowingHint()) << "fanning along";

    Fan();
    // Pressed without a frame run in between, so the stroke's release and this press are as close
    // together as two touches can be.
    _finger.Down(engine(), kNothingThere);  // in the frame after the stroke's release
    Frame();
    EXPECT_FALSE(fan().isShowingHint()) << "the sky was touched";
    EXPECT_FALSE(game().isShowingHint());
    _finger.Up(engine());
    Frame();

    ASSERT_TRUE(RunUntil([&] { return fan().isShowingHint(); }, 7)) << "idle again";
    // Has its own finger number, so its press is a second touch beside the fixture's finger and
    // not a move of the first.
    Finger second(1);
    _finger.Down(engine(), fanAt);
    Frame();
    ASSERT_TRUE(fan().isShowingHint()) << "fanning along";
    second.Down(engine(), kNothingThere);
    Frame();
    EXPECT_FALSE(fan().isShowingHint()) << "a second finger on the sky";
    second.Up(engine());
    _finger.Up(engine());
    Frame();
}

TEST_F(RoastingManagerTest, HoldingAFingerDoesNotDelayTheHintButATouchHidesIt) {
    const std::string key = Ordered();
    // The idle count was already running before this point. Taking it off the clock gives the
    // moment it began, from which the hint's delay is measured.
    const double idleSince = engine().time() - game().idleTime();
    _finger.Down(engine(), kNothingThere);
    ASSERT_TRUE(RunUntil([&] { return IngredientHinted(key); }, 6));
    EXPECT_NEAR(engine().time() - idleSince, RoastingManager::kIdleBeforeHint, 2 * kFrame)
        << "the finger held since then has not held the hint back";
    Frame();
    EXPECT_FALSE(AnyHint()) << "the held finger hides it at once";
    _finger.Up(engine());
    Frame();

    ASSERT_TRUE(RunUntil([&] { return IngredientHinted(key); }, 6));
    TapWorld(kNothingThere);
    EXPECT_FALSE(AnyHint());
    const double touched = engine().time();
    ASSERT_TRUE(RunUntil([&] { return IngredientHinted(key); }, 6));
    // The clock was read after the whole tap and not set back to the press, hence one frame more
    // of leeway than above.
    EXPECT_NEAR(engine().time() - touched, RoastingManager::kIdleBeforeHint, 3 * kFrame)
        << "the count restarts";
}

TEST_F(RoastingManagerTest, SixRightDishesEndInTheClosingSequenceAndTheMenu) {
    for (int served = 0; served < RoastingManager::kOrders; ++served) {
        Serve(Ordered());
        // No wait after the sixth dish: the checks that follow need the moment when it is still
        // flying, before the closing sequence begins.
        if (served + 1 < RoastingManager::kOrders) Run(1.0);
    }
    // The tap's press, which serves, comes a frame before its release, so that frame is taken off.
    const double lastServe = engine().time() - kFrame;
    const size_t mark = engine().events().Mark();
    // Rounds count from 1, so six right dishes leave the number at 7.
    EXPECT_EQ(game().round(), 7);

    // The fan and the tray do nothing more while the dish flies.
    Pick(RoastingIngredients().front());
    Fan(RoastingManager::kServeTap);
    EXPECT_FALSE(fan().onGrilled);
    EXPECT_EQ(Count("sfx", "skewer_pick", mark), 0u);
    EXPECT_EQ(Count("sfx", "kipas_swish", mark), 0u);
    EXPECT_EQ(Count("anim", "Rabbit Rabbit10Sad", mark), 0u) << "no sad rabbit in the win";

    ASSERT_TRUE(RunUntil([&] { return game().isGameOver(); }, 2));
    EXPECT_FALSE(Active("BahanMentah"));
    EXPECT_FALSE(Active("Bubble"));
    EXPECT_TRUE(Active("HasilMatang"));
    bool hinted = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The scene is checked before the game is asked: once the menu is up, the manager and
            // the skewers are not to be reached for.
            if (sceneName() == "Menu") return true;
            hinted = hinted || game().isShowingHint() || AnyHint();
            return false;
        },
        12));
    EXPECT_FALSE(hinted) << "no hint after the sixth order, idle as the child may be";

    // The steps then follow two seconds apart. Counted from the sixth serve, the rabbit's win
    // comes at 3 seconds, the win sound at 5, the ending's animation at 7 and the cut at 9, well
    // within the 12 allowed above.
    const double start = lastServe + 1.0;  // the next order would have come here
    EXPECT_NEAR(TimeOf("anim", "Rabbit Rabbit10Win", mark), start + 2, 2 * kFrame);
    EXPECT_NEAR(TimeOf("sfx", "win", mark), start + 4, 2 * kFrame);
    EXPECT_NEAR(TimeOf("anim", "Ending finalAnim", mark), start + 6, 2 * kFrame);
    EXPECT_NEAR(TimeOf("anim", "GameManager CutIn", mark), start + 8, 2 * kFrame);
}

TEST_F(RoastingManagerTest, TheClosingViewShowsTheDishesWithConfetti) {
    for (int served = 0; served < RoastingManager::kOrders; ++served) {
        Serve(Ordered());
        Run(1.0);
    }
    // With the second waited after the sixth dish this is about five seconds from its serve,
    // around the time the win sound is due. The closing view must be up by then, with the rabbit
    // still in it although the game's own objects are gone.
    Run(4.0);
    EXPECT_FALSE(Active("Game"));
    EXPECT_FALSE(Active("HasilMatang"));
    EXPECT_TRUE(Active("Ending"));
    EXPECT_TRUE(Active("Confetti"));
    EXPECT_TRUE(Active("Rabbit"));
}

TEST_F(RoastingManagerTest, TheBotWinsByTapsAlone) {
    std::unique_ptr<Bot> bot = MakeRoastingBot();
    const size_t mark = engine().events().Mark();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The bot gets its turn each time the condition is asked, and the scene is looked at
            // after it has acted. If the menu is not reached in 90 seconds, its own account of the
            // trouble is printed.
            bot->Act(engine());
            return sceneName() == "Menu";
        },
        90))
        << bot->Trouble();
    EXPECT_EQ(Count("sfx", "chime", mark), 6u);
    EXPECT_EQ(Count("sfx", "hmhm", mark), 0u);
    // Six dishes of seven strokes make 42. A stroke on an empty grill or after the last serve
    // makes no swish, so this counts strokes on food; with no "hmhm" either, no wrong dish was
    // served on the way.
    EXPECT_EQ(Count("sfx", "kipas_swish", mark), 42u) << "seven fan strokes a dish";
    EXPECT_EQ(Count("sfx", "win", mark), 1u);
}

}  // namespace
}  // namespace farm
