// The menu's actors through taps: the startled rabbit, the fruit trees, the grown-ups' padlock's
// ring, and the makers' profile behind it, where only a plain account handle is opened.
#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "AppFixture.h"
#include "DrawList.h"
#include "GrownUpsCard.h"
#include "HoldRing.h"
#include "MenuManager.h"
#include "ParentalGate.h"
#include "SkeletonMenuManager.h"
#include "SpriteRenderer.h"
#include "UiImage.h"

namespace farm {
namespace {

using testing::AppFixture;

// Every test begins in the menu with one second already played, so a mark taken in a test body
// comes after the events of starting up.
class MenuActorsTest : public AppFixture {
protected:
    void SetUp() override {
        StartApp("Menu");
        Run(1);
    }
    // The name must belong to an object of the active scene, as the result of the search is used
    // unchecked. The point is the object's own origin, which is why taps on the trees add an
    // offset upwards.
    Vec2 Where(const std::string& name) { return engine().activeScene().FindObject(name)->position().xy(); }
    // Holds a finger on the gated button for that long, then lifts it.
    void HoldProfileButton(double seconds) {
        _finger.DownOnScreen(engine(),
                             *UiCanvas::ScreenPointOf(*engine().activeScene().FindObject("ProfileButton")));
        Run(seconds);
        _finger.Up(engine());
        Frame();
    }
    static constexpr const char* kAddress = "https://www.instagram.com/";

    Object* Named(const std::string& name) { return engine().activeScene().FindObject(name); }
    // An object that is absent counts as not shown, and so does one that is switched on under a
    // parent that is off.
    bool CardShown() {
        const Object* card = Named("GrownUpsCard");
        return card && card->activeInHierarchy();
    }
    // The hold, the right sum on the grown-ups' card, and the makers' page key on the parents' card.
    void OpenProfileAsAGrownUp() {
        // The ring test below puts half the hold at 1.5 s, so the whole is 3 s and 3.1 leaves a
        // small margin.
        HoldProfileButton(3.1);
        // A failed ASSERT returns from this helper only; the test that called it carries on.
        ASSERT_TRUE(CardShown());
        // The sum is read from the card's component, not from its digit pictures. For 34 and 25
        // the loop taps Key5, then Key9.
        const GrownUpsCard& sum = *engine().FindAll<GrownUpsCard>().front();
        for (char digit : std::to_string(sum.firstNumber() + sum.secondNumber()))
            TapUi(std::string("Key") + digit);
        TapUi("KeyDone");
        Run(0.4);
        TapUi("MakersPage");
        // Closing the card leaves the padlock free to be held again, which the handle test needs
        // as it comes through here once for each handle.
        TapUi("ParentsClose");
    }
};

// Two frames draw the same when every quad is where it was, looking as it did.
bool SameFrame(const DrawList& a, const DrawList& b) {
    // The size checks come first so that the indexes below hold for both lists. Numbers are
    // compared exactly, since at rest even the smallest movement counts as something new to draw.
    // Of the colour, only the alpha is compared.
    if (a.passes.size() != b.passes.size()) return false;
    for (size_t p = 0; p < a.passes.size(); ++p) {
        const auto &x = a.passes[p].items, &y = b.passes[p].items;
        if (x.size() != y.size()) return false;
        for (size_t i = 0; i < x.size(); ++i) {
            const Affine2 &s = x[i].transform, &t = y[i].transform;
            if (x[i].sprite != y[i].sprite || s.a != t.a || s.b != t.b || s.c != t.c || s.d != t.d ||
                s.tx != t.tx || s.ty != t.ty || x[i].color.a != y[i].color.a)
                return false;
        }
    }
    return true;
}

// A menu nobody touches comes to rest, so a machine left on it has nothing new to draw; a
// touch wakes it at once and the buttons breathe again.
TEST_F(MenuActorsTest, AMenuLeftAloneComesToRestAndATouchWakesIt) {
    Run(3);
    DrawList before = engine().BuildDrawList();
    Frame();
    EXPECT_FALSE(SameFrame(before, engine().BuildDrawList())) << "at first the buttons breathe";
    Run(RestWatch::kQuietSeconds + 3);  // the rest comes at the end of each cycle
    before = engine().BuildDrawList();
    // Each frame is held against the first one, not the one before it, so a slow drift cannot pass
    // as a row of tiny steps.
    for (int i = 0; i < 30; ++i) {
        Frame();
        const DrawList now = engine().BuildDrawList();
        ASSERT_TRUE(SameFrame(before, now)) << "frame " << i << " of a menu at rest drew something new";
    }
    TapWorld({0, 6});  // the sky, where nothing is
    Run(0.5);
    before = engine().BuildDrawList();
    Frame();
    EXPECT_FALSE(SameFrame(before, engine().BuildDrawList())) << "awake again";
}

TEST_F(MenuActorsTest, EveryTapStartlesTheRabbitAgain) {
    const size_t mark = engine().events().Mark();
    TapWorld(Where("MenuRabbit"));
    Run(0.2);
    TapWorld(Where("MenuRabbit"));
    EXPECT_EQ(Count("anim", "MenuRabbit RabbitMM_Kaget", mark), 2u);
    EXPECT_EQ(Count("sfx", "kaget", mark), 2u);
    Run(2);
    EXPECT_TRUE(engine()
                    .activeScene()
                    .FindObject("MenuRabbit")
                    ->GetComponent<Animator>()
                    ->IsInState("RabbitMM_Idle"));
}

TEST_F(MenuActorsTest, ATreeWithFruitShakesAndDropsOneOfItsFruitsForEveryTap) {
    Object& tree = *engine().activeScene().FindObject("MangoTree");
    const std::vector<Sprite> fruits = tree.GetComponent<SkeletonMenuManager>()->buahs;
    const size_t mark = engine().events().Mark();
    TapWorld(Where("MangoTree") + Vec2{0, 2.5f});
    // The second tap comes before the first tap's fruit has fallen, so two falls below mean that
    // each tap keeps its own pending drop.
    TapWorld(Where("MangoTree") + Vec2{0, 2.5f});
    EXPECT_EQ(Count("skeleton", "MangoTree 0 animation", mark), 2u);
    EXPECT_EQ(Count("anim", "MangoTree BuahJatuh", mark), 0u)
        << "the fruit falls half a second after the shake";
    Run(0.5);
    EXPECT_EQ(Count("anim", "MangoTree BuahJatuh", mark), 2u);
    const Sprite dropped = tree.GetChild(0)->GetComponent<SpriteRenderer>()->sprite;
    // Which fruit falls is not fixed, so the test asks only that it is one from the tree's own
    // list.
    EXPECT_NE(std::find(fruits.begin(), fruits.end(), dropped), fruits.end()) << dropped.name;
    EXPECT_TRUE(tree.GetChild(0)->activeSelf()) << "the fruit is falling";
}

TEST_F(MenuActorsTest, EachTreeShowsInItsCrownTheFruitsItDropsAndNoOther) {
    const auto trees = engine().FindAll<SkeletonMenuManager>();
    ASSERT_GE(trees.size(), 2u);
    for (const SkeletonMenuManager* tree : trees) {
        SCOPED_TRACE(tree->object().name);
        std::set<std::string> drops, shown;
        // Sets of names ignore order and repeats: a crown with three pictures of one fruit matches
        // a list that has it once. The comparison works both ways, and a tree with an empty list
        // must show no picture at all.
        for (const Sprite& fruit : tree->buahs) drops.insert(fruit.name);
        Object* crown = tree->object().Find("Crown");
        ASSERT_NE(crown, nullptr);
        for (Object* part : crown->children())
            if (auto* picture = part->GetComponent<SpriteRenderer>(); picture && part->activeInHierarchy())
                shown.insert(picture->sprite.name);
        EXPECT_EQ(shown, drops);
    }
}

TEST_F(MenuActorsTest, AShakenTreeRustlesAndItsFruitBouncesAudiblyOnTheGrass) {
    size_t mark = engine().events().Mark();
    TapWorld(Where("AppleTree") + Vec2{0, 2.5f});
    EXPECT_EQ(Count("sfx", "rustle", mark), 1u);
    // The fruit leaves the tree half a second after the tap and lands within the next half, so the
    // bounce is looked for at about 0.5 s and again at about 1 s.
    Run(0.5);
    EXPECT_EQ(Count("sfx", "boing", mark), 0u) << "still falling";
    Run(0.5);
    EXPECT_EQ(Count("sfx", "boing", mark), 1u) << "landed";

    // A new mark keeps the apple tree's rustle and bounce out of the counts for the young tree.
    mark = engine().events().Mark();
    TapWorld(Where("YoungTree") + Vec2{0, 0.8f});
    // Longer than the second in which the apple tree's fruit landed, so a bounce would have been
    // heard by now.
    Run(1.5);
    EXPECT_EQ(Count("sfx", "rustle", mark), 1u);
    EXPECT_EQ(Count("sfx", "boing", mark), 0u) << "it has no fruit to drop";
}

TEST_F(MenuActorsTest, ATreeWithNoFruitOnlyShakes) {
    const size_t mark = engine().events().Mark();
    TapWorld(Where("YoungTree") + Vec2{0, 0.8f});
    // Outlasts the half second between a shake and its fruit, so a drop would show in the count.
    Run(1);
    EXPECT_EQ(Count("skeleton", "YoungTree 0 animation", mark), 1u);
    EXPECT_EQ(Count("anim", "YoungTree BuahJatuh", mark), 0u);
}

TEST_F(MenuActorsTest, ThePadlocksRingClosesOverTheHoldAndEmptiesWhenLetGoEarly) {
    Object& lock = *engine().activeScene().FindObject("ProfileButton");
    const ParentalGate& gate = *lock.GetComponent<ParentalGate>();
    const HoldRing& ring = gate.ring;
    ASSERT_EQ(ring.dotCount(), 12);
    EXPECT_EQ(ring.litDots(), 0);

    // A copy, because the press changes the scale and the release must bring back exactly this
    // value.
    const Vec3 resting = lock.localScale;
    const size_t mark = engine().events().Mark();
    _finger.DownOnScreen(engine(), *UiCanvas::ScreenPointOf(lock));
    Frame();
    EXPECT_EQ(Count("sfx", "pop", mark), 1u) << "the press is heard at once";
    EXPECT_LT(lock.localScale.x, resting.x) << "and seen";
    int lit = 0;
    // Twelve dots over three seconds is one every 0.25 s, so 1.5 s lights 1.5 / 0.25 = 6. The
    // extra frame spent on the press is far too short to reach the seventh, due at 1.75 s.
    for (double t = 0; t < 1.5; t += kFrame) {
        Frame();
        EXPECT_GE(ring.litDots(), lit) << "the ring only closes while held";
        lit = ring.litDots();
    }
    EXPECT_EQ(lit, 6) << "half the hold, half the ring";
    EXPECT_TRUE(ring.litDots() > 0 && !CardShown());

    _finger.Up(engine());
    Frame();
    EXPECT_EQ(lock.localScale.x, resting.x);
    EXPECT_GT(ring.litDots(), 0) << "it runs back, not off at once";
    Run(0.6);
    EXPECT_EQ(ring.litDots(), 0) << "let go early, the ring empties";

    // A finger that slides off the padlock lets go of it too.
    _finger.DownOnScreen(engine(), *UiCanvas::ScreenPointOf(lock));
    Run(1);
    // The finger stays down, only elsewhere. Had the hold gone on, two seconds would have lit 2 /
    // 0.25 = 8 dots, so an empty ring shows that sliding off ended it.
    _finger.MoveOnScreen(engine(), {10, 10});
    Run(1);
    EXPECT_EQ(ring.litDots(), 0);
    _finger.Up(engine());
    Frame();

    // The whole hold closes the ring, shows the card and leaves the ring empty for next time.
    _finger.DownOnScreen(engine(), *UiCanvas::ScreenPointOf(lock));
    // The eleventh dot is due at 11 x 0.25 = 2.75 s and the hold ends at 3 s, so the card must
    // still be hidden here and appear within the half second that follows.
    ASSERT_TRUE(RunUntil([&] { return ring.litDots() == 11; }, 3));
    EXPECT_FALSE(CardShown());
    ASSERT_TRUE(RunUntil([&] { return CardShown(); }, 0.5));
    // The finger is still down, so it is the card's opening that empties the ring, not the lift.
    EXPECT_EQ(ring.litDots(), 0);
    _finger.Up(engine());
    Frame();
}

TEST_F(MenuActorsTest, AHandleThatIsNotPlainIsRefused) {
    // Most of these carry a character that would change the meaning of a web address or does not
    // belong in a handle. The long dotted one has only letters and dots, which the accepted handle
    // below has too, but runs to 31 characters.
    for (const std::string bad : {"maker&next=http://x", "a/b", "with space", "", "x%2Fy",
                                  "dot.dot.dot.dot.dot.dot.dot.dot", "caf\xc3\xa9", "a#b", "new\nline"}) {
        session().settings().socialHandle = bad;
        // Marked afresh for each handle, so that exactly one refusal is counted for each and none
        // is carried over from the round before.
        const size_t mark = engine().events().Mark();
        OpenProfileAsAGrownUp();
        EXPECT_TRUE(engine().events().Since(mark, "open").empty()) << bad;
        EXPECT_EQ(Count("log", "Profile not opened: the account handle is not a plain handle", mark), 1u)
            << bad;
    }
    // The counterpart of the refusals: letters, an underscore, a dot and a digit pass, and the
    // same steps now open the page, with the handle and a closing slash added to the address.
    session().settings().socialHandle = "farm_friends.2";
    OpenProfileAsAGrownUp();
    EXPECT_EQ(Count("open", std::string(kAddress) + "farm_friends.2/"), 1u);
}

}  // namespace
}  // namespace farm
