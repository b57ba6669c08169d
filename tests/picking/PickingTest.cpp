/*
 * Plays the fruit picking by finger and checks its rules: what pulls a fruit off, where it flies,
 * how a landing is judged, how rounds and the win follow, and what the idle hint shows. A press
 * and a long enough drag start a flight, and only the landing fills an order or counts as wrong,
 * so the tests let time pass between a pick and its result. Sets depend on the seed, and tests
 * that need a special one search for it. Event marks are taken before an action so that earlier
 * events don't count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "GloveSight.h"
#include "PickingFixture.h"

namespace farm {
namespace {

class PickingTest : public testing::PickingFixture {
protected:
    // The first seed from 1 whose first set satisfies `wanted`, with the scene open on it.
    uint64_t OpenSeedWhere(const std::function<bool()>& wanted, int slots = 3) {
        // The condition runs after each opening, so it reads the new set through the fixture.
        // Pointers it keeps from a rejected seed belong to a scene that has been replaced.
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            OpenPicking(seed, slots);
            if (wanted()) return seed;
        }
        // The test carries on after this, with the scene of the last seed open, so callers assert
        // what they need before using it.
        ADD_FAILURE() << "no seed up to 200 gives that set";
        return 0;
    }
    int Count(const std::vector<std::string>& list, const std::string& name) {
        return static_cast<int>(std::count(list.begin(), list.end(), name));
    }
};

TEST_F(PickingTest, EverySetHangsTwelveFruitsAndAFruitForEveryOrder) {
    for (uint64_t seed : {1, 2, 3, 7, 11, 42}) {
        OpenPicking(seed);
        ASSERT_EQ(manager().fruits().size(), 12u);
        std::vector<std::string> hanging;
        for (PickableFruit* fruit : Hanging()) hanging.push_back(fruit->Picture().name);
        for (const std::string& order : Orders()) {
            ASSERT_FALSE(order.empty());
            // Counted per kind: if two of the orders show the same fruit, at least two of it must
            // hang, or the round could not be finished.
            EXPECT_GE(Count(hanging, order), Count(Orders(), order)) << "seed " << seed << ": " << order;
        }
        // The total alone would also be right with two fruits on one point and none on another.
        for (int spot = 1; spot <= 12; ++spot)
            EXPECT_EQ(Find("PaprikaPoint" + std::to_string(spot))->childCount(), 1) << spot;
    }
}

TEST_F(PickingTest, AFruitComesOffOnlyWhenDraggedMoreThanTwoUnitsAnyWay) {
    struct Case {
        Vec2 drag;
        bool exactly, picked;
    };
    // The exact cases sit on both sides of the limit: 2 units must hold and 2.0625 must pick. The
    // diagonals show that length counts, not either axis: 1.5 by 1.5 is about 2.12 and picks,
    // while 1.2 by 1.2 is about 1.70 and holds. Those two are far enough from the limit to need no
    // exact grip.
    const Case cases[] = {
        {{2, 0}, true, false},         {{-2, 0}, true, false},      {{0, 2}, true, false},
        {{0, -2}, true, false},        {{2.0625f, 0}, true, true},  {{0, 2.0625f}, true, true},
        {{-2.0625f, 0}, true, true},   {{0, -2.0625f}, true, true}, {{1.5f, -1.5f}, false, true},
        {{-1.2f, 1.2f}, false, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh scene, since a picked fruit can't be used again.
        OpenPicking(1);
        PickableFruit* fruit = Hanging().front();
        const std::string name = fruit->object().name;
        const size_t mark = events().Mark();
        TakeAndDrag(*fruit, c.drag, c.exactly);
        Frames(1);
        const std::string what = std::to_string(c.drag.x) + "," + std::to_string(c.drag.y);
        EXPECT_EQ(fruit->isHarvesting, c.picked) << what;
        EXPECT_TRUE(events().Contains("sfx", "mg3_grab", mark)) << what << ": the leaves rustle at the press";
        EXPECT_EQ(events().Contains("sfx", "mg3_snap", mark), c.picked) << what;
        EXPECT_EQ(fruit->GetComponent<Animator>()->IsInState("Buah_Goyang"), !c.picked)
            << what << ": held fruits wobble";
        // Letting go ends the wobble, so the held state has to be checked before this.
        Release();
        if (!c.picked) {
            EXPECT_TRUE(fruit->GetComponent<Animator>()->IsInState("Buah_Idle")) << what;
        }
    }
}

TEST_F(PickingTest, AFruitKeepsToTheFingerThatTookItWhateverOtherFingersDo) {
    OpenPicking(1);
    PickableFruit* fruit = Hanging().front();
    const Vec2 from = At(*fruit);
    Press(from);
    Finger other(5);
    other.Down(engine(), from + Vec2{-4, -3});  // a second hand, far away
    Frames(2);
    // The second finger is now well over two units from the fruit and has moved since it went
    // down. If the fruit listened to any finger, it would come off here.
    other.MoveTo(engine(), from + Vec2{-5, -3});
    Frames(1);
    EXPECT_FALSE(fruit->isHarvesting) << "the other finger does not pull it";
    // The fruit's own finger has now moved 2.5 units, enough to pick it.
    MoveTo(from + Vec2{1.5f, -2});
    EXPECT_TRUE(fruit->isHarvesting);
    Release();
    other.Up(engine());
    Run(0.5);
    EXPECT_NEAR((At(*fruit) - (from + Vec2{1.5f, -2})).Length(), 0, 1e-3f) << "to where its own finger was";
}

TEST_F(PickingTest, APickedFruitFliesToTheFingerAndDisappearsThere) {
    OpenPicking(1);
    PickableFruit* fruit = HangingOf(Order(1));
    ASSERT_TRUE(fruit);
    const Vec2 from = At(*fruit), to = from + Vec2{-1.5f, -2.0f};
    // The drag is 2.5 units long, so the fruit comes off within this one movement and its target
    // is fixed at that point.
    TakeAndDrag(*fruit, to - from);
    // The finger goes on; the fruit still makes for where the finger was when it came off.
    DragTo(from + Vec2{-4, -3}, 3);
    Release();
    // The flight of 2.5 units takes longer than this tenth of a second but is over after the
    // further 0.2, so the two checks fall on either side of the landing.
    Run(0.1);
    EXPECT_TRUE(fruit->isHarvesting);
    EXPECT_FALSE(fruit->Picture().empty());
    Run(0.2);
    EXPECT_FALSE(fruit->isHarvesting);
    EXPECT_NEAR((At(*fruit) - to).Length(), 0, 1e-4);
    EXPECT_TRUE(fruit->Picture().empty()) << "gone from view";
}

TEST_F(PickingTest, RightPicksMoveTheOrderIntoTheBasketSlotBySlot) {
    OpenPicking(1);
    const auto orders = Orders();
    // Stops at two of the three orders: the third would end the round, which empties the basket
    // and brings new orders.
    for (int i = 1; i <= 2; ++i) {
        const size_t mark = events().Mark();
        FillAnOrder();
        EXPECT_EQ(Order(i), "") << "the first open order is filled first";
        // Slots are numbered from 1 and the saved list from 0. The list was copied before the
        // first pick because filling an order clears its picture.
        EXPECT_EQ(Basket(i), orders[i - 1]);
        EXPECT_EQ(Basket(i + 1), "");
        EXPECT_EQ(events().Count("sfx", "chime", mark), 1u);
        EXPECT_TRUE(events().Contains("anim", "Rabbit Rabbit_HappyDropMG3fruit" + std::to_string(i), mark));
        EXPECT_EQ(manager().round(), 1);
    }
}

TEST_F(PickingTest, AKindOrderedTwiceFillsOneOrderPerPickAndAThirdIsWrong) {
    std::string twice;
    // A kind ordered exactly twice needs at least three fruits hanging: two to fill the orders and
    // a third to be the wrong pick. The accepted kind is kept for the rest of the test.
    OpenSeedWhere([&] {
        const auto orders = Orders();
        for (const std::string& kind : orders)
            if (Count(orders, kind) == 2 && Hanging(kind).size() >= 3) {
                twice = kind;
                return true;
            }
        return false;
    });
    ASSERT_FALSE(twice.empty());
    const auto before = Orders();
    PickAndLand(*HangingOf(twice));
    EXPECT_EQ(Count(Orders(), twice), 1) << "one order per pick";
    // The fruit is looked up again for every pick, as the one before has lost its picture and no
    // longer counts as hanging.
    PickAndLand(*HangingOf(twice));
    EXPECT_EQ(Count(Orders(), twice), 0);
    EXPECT_EQ(Count(BasketPictures(), twice), 2);

    // Taken after the two right picks, so the comparison below shows what the third one alone
    // changes.
    const auto orders = Orders(), basket = BasketPictures();
    const size_t mark = events().Mark();
    PickAndLand(*HangingOf(twice));
    EXPECT_TRUE(events().Contains("sfx", "hmhm", mark));
    EXPECT_FALSE(events().Contains("sfx", "chime", mark));
    EXPECT_TRUE(InState("Rabbit", "Rabbit_Sad"));
    EXPECT_EQ(Orders(), orders);
    EXPECT_EQ(BasketPictures(), basket);
    EXPECT_EQ(manager().round(), 1);
}

TEST_F(PickingTest, AWrongPickLosesTheFruitAndChangesNothingElse) {
    OpenSeedWhere([&] { return Unordered() != nullptr; });
    PickableFruit* wrong = Unordered();
    ASSERT_TRUE(wrong);
    const std::string kind = wrong->Picture().name;
    const auto orders = Orders(), basket = BasketPictures();
    const size_t hanging = Hanging().size();
    const size_t mark = events().Mark();
    PickAndLand(*wrong);
    EXPECT_TRUE(wrong->Picture().empty()) << "the fruit is lost";
    EXPECT_EQ(Hanging().size(), hanging - 1);
    EXPECT_EQ(Orders(), orders);
    EXPECT_EQ(BasketPictures(), basket);
    EXPECT_EQ(manager().round(), 1);
    EXPECT_EQ(events().Count("sfx", "hmhm", mark), 1u);
    EXPECT_EQ(events().Count("log", "MG3: no open order shows " + kind, mark), 1u);
    EXPECT_TRUE(InState("Rabbit", "Rabbit_Sad"));

    // A picked fruit stays out of play.
    const size_t again = events().Mark();
    // The fruit keeps the position where it landed, so this press goes to that spot and not to the
    // plant.
    TakeAndDrag(*wrong, {0, -3});
    Release();
    Run(1);
    EXPECT_FALSE(events().Contains("sfx", "mg3_grab", again));
    EXPECT_FALSE(events().Contains("sfx", "mg3_snap", again));
    EXPECT_FALSE(events().Contains("anim", wrong->object().name + " Buah_Goyang", again));
}

TEST_F(PickingTest, APickedFruitLandingOnAnotherDoesNotHideItFromTheFinger) {
    OpenPicking(1);
    const std::vector<PickableFruit*> hanging = Hanging();
    PickableFruit *picked = nullptr, *below = nullptr;
    // Takes the first pair more than 2.5 units apart. The drag from one to the other is then past
    // the picking distance of 2, and the first fruit lands exactly on the second.
    for (PickableFruit* a : hanging)
        for (PickableFruit* b : hanging)
            if (!picked && a != b && (At(*b) - At(*a)).Length() > 2.5f) picked = a, below = b;
    ASSERT_TRUE(picked && below);
    PickAndLand(*picked, At(*below) - At(*picked));
    ASSERT_TRUE(picked->Picture().empty());
    const size_t mark = events().Mark();
    // Both fruits now lie under the finger, and the one with a picture has to get the press.
    Pick(*below, {2.5f, 0});
    EXPECT_TRUE(below->isHarvesting) << "the landed, invisible fruit took the press";
    EXPECT_TRUE(events().Contains("sfx", "mg3_snap", mark));
}

TEST_F(PickingTest, WithTwoSlotsTwoPicksEndARoundAndTwoMoreWin) {
    OpenPicking(3, 2);
    ASSERT_EQ(Orders().size(), 2u);
    FillAnOrder();
    EXPECT_EQ(manager().round(), 1);
    // Handles are kept because they can be tested after their objects are destroyed, when they
    // read as empty. Plain pointers to the old fruits could not be used that way.
    const std::vector<Handle<Object>> firstSet = [&] {
        std::vector<Handle<Object>> out;
        for (const auto& f : manager().fruits()) out.emplace_back(&f->object());
        return out;
    }();
    FillAnOrder();
    EXPECT_EQ(manager().round(), 2);
    EXPECT_EQ(BasketPictures(), (std::vector<std::string>{"", ""})) << "the full basket is emptied";
    for (const std::string& order : Orders()) EXPECT_FALSE(order.empty()) << "new orders";
    ASSERT_EQ(manager().fruits().size(), 12u);
    for (const auto& fruit : manager().fruits())
        for (const Handle<Object>& old : firstSet) EXPECT_NE(old.get(), &fruit->object()) << "a new set";
    // The old fruits are checked a frame later, when their destruction has gone through.
    Frames(1);
    for (const Handle<Object>& old : firstSet) EXPECT_FALSE(old) << "the first set is gone";

    // With two slots a round is two picks, so this third one is the first of round two and must
    // not win yet.
    FillAnOrder();
    EXPECT_FALSE(manager().isGameOver);
    const size_t mark = events().Mark();
    FillAnOrder();
    EXPECT_TRUE(manager().isGameOver);
    EXPECT_TRUE(events().Contains("sfx", "win", mark));
    EXPECT_TRUE(InState("Rabbit", "Rabbit_Win"));
    EXPECT_TRUE(Find("Confetti") && Find("Confetti")->activeInHierarchy());
    ASSERT_TRUE(manager().bubble);
    EXPECT_FALSE(manager().bubble->activeInHierarchy()) << "the empty bubble goes";
    const std::vector<std::string> full = BasketPictures();
    for (const std::string& picture : full) EXPECT_FALSE(picture.empty()) << "the full basket stays";
    // Two checks bracket the celebration: after 2.5 seconds the scene is still open with its full
    // basket, and after 5 the menu has replaced it.
    Run(2.5);
    EXPECT_EQ(BasketPictures(), full) << "through the confetti";
    EXPECT_TRUE(Find("Basket")->activeInHierarchy());
    EXPECT_EQ(engine().activeScene().name(), "MiniGame3");
    Run(2.5);
    EXPECT_EQ(engine().activeScene().name(), "Menu");
}

TEST_F(PickingTest, OnceWonFruitsCannotBePressedButOneInFlightStillArrives) {
    // Three of the four picks that win with two slots, which leaves a single order open.
    OpenPicking(3, 2);
    FillAnOrder();
    FillAnOrder();
    FillAnOrder();
    // The last order's fruit, and right behind it another fruit on a longer flight.
    PickableFruit* last = HangingOf(Orders()[1].empty() ? Orders()[0] : Orders()[1]);
    ASSERT_TRUE(last);
    Pick(*last, {0, -2.5f});
    PickableFruit* late = nullptr;
    for (PickableFruit* fruit : Hanging())
        if (fruit != last) late = fruit;
    ASSERT_TRUE(late);
    const size_t mark = events().Mark();
    Pick(*late, Vec2{0, 0} - At(*late));  // to the middle of the screen, farther away
    ASSERT_TRUE(late->isHarvesting);
    // Long enough for the last order's fruit to cover its 2.5 units and win, but too short for the
    // later one, which is still flying when the game ends.
    Run(0.3);
    ASSERT_TRUE(manager().isGameOver);
    EXPECT_TRUE(late->isHarvesting) << "still on its way";
    Run(1.0);
    EXPECT_FALSE(late->isHarvesting);
    EXPECT_TRUE(late->Picture().empty());
    EXPECT_TRUE(events().Contains("sfx", "hmhm", mark)) << "judged on arrival: no order is open any more";

    // A fruit that was still hanging at the win: neither the press nor the pull may get any
    // answer.
    PickableFruit* still = Hanging().front();
    const size_t pressed = events().Mark();
    TakeAndDrag(*still, {0, -3});
    Release();
    EXPECT_FALSE(still->isHarvesting);
    EXPECT_FALSE(events().Contains("anim", still->object().name + " Buah_Goyang", pressed));
    EXPECT_FALSE(events().Contains("sfx", "mg3_snap", pressed));
    EXPECT_FALSE(events().Contains("sfx", "mg3_grab", pressed));
}

TEST_F(PickingTest, AfterFiveIdleSecondsTheHintMarksAFruitOfTheFirstOpenOrder) {
    OpenPicking(1);
    FillAnOrder();  // the first order is filled: the hint goes to the next one
    const std::string wanted = Order(2);
    // The first match in set order is the one the hint should choose. The fruit already picked has
    // an empty picture, so it can't match even if both orders show the same kind.
    PickableFruit* expected = nullptr;
    for (const auto& fruit : manager().fruits())
        if (!expected && fruit->Picture().name == wanted) expected = fruit.get();
    ASSERT_TRUE(expected);

    Tap({-7, 4});  // on nothing: the idle count starts over
    // This wait and the next end at 4.9 and 5.1 seconds after the tap, on either side of the
    // five-second limit.
    Run(4.9);
    EXPECT_FALSE(manager().isShowingHint);
    const size_t mark = events().Mark();
    Run(0.2);
    EXPECT_TRUE(manager().isShowingHint);
    EXPECT_TRUE(events().Contains("anim", "Rabbit Rabbit_StartSleep", mark));
    ASSERT_TRUE(expected->isShowingHint);
    Object* marker = expected->shownHint();
    ASSERT_TRUE(marker);
    for (const auto& fruit : manager().fruits())
        if (fruit.get() != expected) {
            EXPECT_FALSE(fruit->isShowingHint);
        }

    // The glove's fingertip (the hint's origin) starts on the fruit and goes into the basket at
    // 2 units a second, rests a quarter second at the end and starts again. Its way is longer
    // than a pick's pull: a finger going as far as the glove picks the fruit.
    const Vec3 fruitAt = expected->object().position();
    const Vec3 end = Find("Opening")->position();
    const Vec3 way = end - fruitAt;
    EXPECT_GT(way.Length(), PickableFruit::kPickDistance);
    const Vec3 start = fruitAt;
    // The glove needs half the distance in seconds, so 6 units take 3. It set off about 0.1
    // seconds before this wait, which leaves it some 0.4 units short of the end. The next 0.3
    // seconds bring it there and about 0.1 into its rest.
    Run(way.Length() / 2 - 0.3);
    EXPECT_GT((marker->position() - end).Length(), 0.1f) << "still on its way";
    Run(0.3);
    EXPECT_NEAR((marker->position() - end).Length(), 0, 1e-4) << "at the end";
    bool wentBack = false;
    // Looks at every frame because the glove leaves the start at once. It moves about 0.03 units a
    // frame, so the 0.05 tolerance can't be stepped over.
    for (int i = 0; i < 24 && !wentBack; ++i) {
        Frames(1);
        wentBack = (marker->position() - start).Length() < 0.05f;
    }
    EXPECT_TRUE(wentBack) << "back at the start within 0.4 s";

    // Any touch takes it away and starts the count again.
    Press({-7, 4});
    Release();
    EXPECT_FALSE(manager().isShowingHint);
    EXPECT_FALSE(expected->isShowingHint);
    // The flags drop at the touch, but the marker itself is checked a frame later.
    Frames(1);
    EXPECT_EQ(expected->shownHint(), nullptr);
    // Short of five seconds from the touch, so a hint here would mean that the old idle count had
    // gone on.
    Run(4.5);
    EXPECT_FALSE(manager().isShowingHint);
}

// A finger that does what the glove shows, as the child sees it drawn: it watches one whole
// stroke, then presses where the stroke began and drags along it.
TEST_F(PickingTest, TheGloveDragsTheOrderedFruitIntoTheBasket) {
    for (uint64_t seed : {1, 2, 3, 5, 8}) {
        OpenPicking(seed);
        FillAnOrder();  // from the second order on, too
        const std::string wanted = Orders()[1];
        Tap({-7, 4});
        Run(5.1);
        ASSERT_TRUE(manager().isShowingHint) << "seed " << seed;

        std::vector<Vec2> stroke;
        // Records for at most three seconds of frames. A step of more than 1 unit is the glove
        // jumping back to its start, since its normal step is about 0.03, and that ends the
        // stroke. Frames without a visible glove are skipped, and so are those where it rests,
        // which would only repeat the last point.
        for (int i = 0; i < 60 * 3; ++i) {
            const std::optional<Vec2> tip = testing::GloveTip(engine());
            if (tip && !stroke.empty() && (*tip - stroke.back()).Length() > 1) break;  // jumped back
            if (tip && (stroke.empty() || (*tip - stroke.back()).Length() > 1e-4f)) stroke.push_back(*tip);
            Frames(1);
        }
        ASSERT_GE(stroke.size(), 2u) << "seed " << seed;

        const Object* basket = Find("Basket");
        ASSERT_TRUE(basket);
        const Vec2 rim = basket->position().xy();
        const Vec2 end = stroke.back();
        EXPECT_LT(std::fabs(end.x - rim.x), 2.0f) << "seed " << seed << ": the stroke ends over the basket";
        EXPECT_LT(std::fabs(end.y - rim.y), 1.4f) << "seed " << seed << ": the stroke ends over the basket";

        const size_t mark = events().Mark();
        Press(stroke.front());
        // Every fourth point keeps to the path with fewer movements. The loop can miss the last
        // point, so the finger is moved there separately before it lets go.
        for (size_t i = 1; i < stroke.size(); i += 4) MoveTo(stroke[i]);
        MoveTo(end);
        Release();
        Run(1.5);
        EXPECT_EQ(events().Count("sfx", "chime", mark), 1u) << "seed " << seed << ": the ordered fruit";
        EXPECT_FALSE(events().Contains("sfx", "hmhm", mark)) << "seed " << seed;
        // The first order was filled before the hint, so this fruit belongs in the second slot.
        EXPECT_EQ(Basket(2), wanted) << "seed " << seed;
    }
}

TEST_F(PickingTest, AMarkerGoesWithItsFruitWhenANewSetReplacesIt) {
    OpenPicking(1);
    Run(5.2);
    ASSERT_TRUE(manager().isShowingHint);
    // An object that is marked destroyed but still in the scene's list doesn't count as a marker.
    auto count = [&] {
        int markers = 0;
        for (const auto& o : engine().activeScene().objects())
            markers += o->name == "MG3Hint(Clone)" && !o->isDestroyed();
        return markers;
    };
    ASSERT_EQ(count(), 1);
    manager().Spawn();  // a scene binding may bring a new set at any time
    Frames(1);
    EXPECT_EQ(count(), 0) << "no marker left pointing at nothing";
}

}  // namespace
}  // namespace farm
