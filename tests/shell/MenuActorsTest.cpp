// The menu's actors through taps: the startled rabbit, the fruit trees, and the grown-ups' gated
// button to the makers' profile: a hold, then a sum on the grown-ups' card, and only a plain
// account handle is opened.
#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "AppFixture.h"
#include "SkeletonMenuManager.h"
#include "SpriteRenderer.h"
#include "UiImage.h"

namespace farm {
namespace {

using testing::AppFixture;

class MenuActorsTest : public AppFixture {
protected:
    void SetUp() override {
        StartApp("Menu");
        Run(1);
    }
    Vec2 Where(const std::string& name) { return engine().activeScene().FindObject(name)->position().xy(); }
    // Holds a finger on the gated button for that long, then lifts it.
    void HoldProfileButton(double seconds) {
        finger_.DownOnScreen(engine(),
                             *UiCanvas::ScreenPointOf(*engine().activeScene().FindObject("ProfileButton")));
        Run(seconds);
        finger_.Up(engine());
        Frame();
    }
    static constexpr const char* kAddress = "https://www.instagram.com/";

    Object* Named(const std::string& name) { return engine().activeScene().FindObject(name); }
    bool CardShown() {
        const Object* card = Named("GrownUpsCard");
        return card && card->activeInHierarchy();
    }
    // The number the digit pictures under an object show, as a grown-up reads it; -1 if none.
    int NumberShown(const std::string& name) {
        const Object* holder = Named(name);
        int number = -1;
        std::function<void(const Object&)> read = [&](const Object& o) {
            if (!o.activeSelf()) return;
            const UiImage* image = o.GetComponent<UiImage>();
            if (image && image->sprite.name.rfind("digit_", 0) == 0)
                number = std::max(number, 0) * 10 + (image->sprite.name.back() - '0');
            for (const Object* child : o.children()) read(*child);
        };
        if (holder) read(*holder);
        return number;
    }
    std::pair<int, int> TaskShown() { return {NumberShown("TaskFirst"), NumberShown("TaskSecond")}; }
    // The answer button that shows this number; "" when none does.
    std::string AnswerShowing(int number) {
        for (const char* answer : {"Answer0", "Answer1", "Answer2"})
            if (NumberShown(answer) == number) return answer;
        return "";
    }
    std::string WrongAnswer() {
        const auto [a, b] = TaskShown();
        for (const char* answer : {"Answer0", "Answer1", "Answer2"})
            if (NumberShown(answer) != a + b) return answer;
        return "";
    }
    // The hold, then the right answer on the card.
    void OpenProfileAsAGrownUp() {
        HoldProfileButton(3.1);
        ASSERT_TRUE(CardShown());
        const auto [a, b] = TaskShown();
        const std::string right = AnswerShowing(a + b);
        ASSERT_NE(right, "") << a << " + " << b;
        TapUi(right);
    }
};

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
    TapWorld(Where("MangoTree") + Vec2{0, 2.5f});
    EXPECT_EQ(Count("skeleton", "MangoTree 0 animation", mark), 2u);
    EXPECT_EQ(Count("anim", "MangoTree BuahJatuh", mark), 0u)
        << "the fruit falls half a second after the shake";
    Run(0.5);
    EXPECT_EQ(Count("anim", "MangoTree BuahJatuh", mark), 2u);
    const Sprite dropped = tree.GetChild(0)->GetComponent<SpriteRenderer>()->sprite;
    EXPECT_NE(std::find(fruits.begin(), fruits.end(), dropped), fruits.end()) << dropped.name;
    EXPECT_TRUE(tree.GetChild(0)->activeSelf()) << "the fruit is falling";
}

TEST_F(MenuActorsTest, ATreeWithNoFruitOnlyShakes) {
    const size_t mark = engine().events().Mark();
    TapWorld(Where("YoungTree") + Vec2{0, 0.8f});
    Run(1);
    EXPECT_EQ(Count("skeleton", "YoungTree 0 animation", mark), 1u);
    EXPECT_EQ(Count("anim", "YoungTree BuahJatuh", mark), 0u);
}

TEST_F(MenuActorsTest, TheHoldOnlyShowsTheGrownUpsCardAndItsRightAnswerOpensTheProfilePage) {
    const size_t mark = engine().events().Mark();
    HoldProfileButton(2.5);
    Run(1);
    EXPECT_FALSE(CardShown()) << "a child's tap or short press shows nothing";
    HoldProfileButton(3.1);
    ASSERT_TRUE(CardShown());
    EXPECT_TRUE(engine().events().Since(mark, "open").empty()) << "the hold alone opens nothing";

    // A small sum a grown-up does at once, with three different answers of which one is right.
    const auto [a, b] = TaskShown();
    EXPECT_GE(a, 10);
    EXPECT_GE(b, 1);
    std::set<int> answers;
    for (const char* answer : {"Answer0", "Answer1", "Answer2"}) answers.insert(NumberShown(answer));
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers.count(a + b), 1u);
    EXPECT_FALSE(answers.count(-1));

    Run(5);
    EXPECT_TRUE(CardShown()) << "the card waits for the grown-up";
    TapUi(AnswerShowing(a + b));
    EXPECT_FALSE(CardShown());
    const auto opened = engine().events().Since(mark, "open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, kAddress + session().settings().socialHandle + "/") << "a web address";
}

TEST_F(MenuActorsTest, AWrongAnswerOrATapBesideTheCardClosesItAndEveryCardAsksAnewSum) {
    const size_t mark = engine().events().Mark();
    std::set<std::pair<int, int>> tasks;
    std::pair<int, int> previous{};
    for (int round = 0; round < 6; ++round) {
        HoldProfileButton(3.1);
        ASSERT_TRUE(CardShown()) << round;
        const std::pair<int, int> task = TaskShown();
        EXPECT_NE(task, previous) << "a new sum each time, round " << round;
        previous = task;
        tasks.insert(task);
        if (round % 2 == 0) {
            TapUi(WrongAnswer());
        } else {
            // Beside the card, near the screen's corner.
            finger_.DownOnScreen(engine(), {20, 20});
            Frame();
            finger_.Up(engine());
            Frame();
        }
        EXPECT_FALSE(CardShown()) << round;
    }
    EXPECT_GE(tasks.size(), 5u);
    EXPECT_TRUE(engine().events().Since(mark, "open").empty()) << "nothing opens without the right answer";

    // A tap on the card itself, beside the answers, leaves it up.
    HoldProfileButton(3.1);
    TapUi("GrownUpsPanel");
    EXPECT_TRUE(CardShown());
}

TEST_F(MenuActorsTest, AHandleThatIsNotPlainIsRefused) {
    for (const std::string bad : {"maker&next=http://x", "a/b", "with space", "", "x%2Fy",
                                  "dot.dot.dot.dot.dot.dot.dot.dot", "caf\xc3\xa9", "a#b", "new\nline"}) {
        session().settings().socialHandle = bad;
        const size_t mark = engine().events().Mark();
        OpenProfileAsAGrownUp();
        EXPECT_TRUE(engine().events().Since(mark, "open").empty()) << bad;
        EXPECT_EQ(Count("log", "Profile not opened: the account handle is not a plain handle", mark), 1u)
            << bad;
    }
    session().settings().socialHandle = "farm_friends.2";
    OpenProfileAsAGrownUp();
    EXPECT_EQ(Count("open", std::string(kAddress) + "farm_friends.2/"), 1u);
}

}  // namespace
}  // namespace farm
