// The roasting scene's names as the world sees them: the scene, its objects, animator states,
// clip events and operations, found in the built scene; and the names the game puts together
// while it plays (the move onto the grill, the grill's pictures, the jump to the shelf), seen in
// play. A rename that changes one of them fails here.
#include <string>
#include <vector>

#include "AppFixture.h"
#include "SceneStrings.h"
#include "SpriteRenderer.h"

namespace farm {
namespace {

using testing::AppFixture;
using testing::CollectSceneStrings;
using testing::MissingNames;
using testing::NameKind;
using testing::PinnedName;

// Pins the names that make up the roasting scene and drives the game to see the ones it builds as
// it plays. The table feeds one check of the freshly started scene, while the other two tests tap
// ingredients and the fan, then look for the resulting animations in the engine's event log. Both
// play tests start from the ingredient key cut out of the order's sprite name, since the ordered
// dish decides which taps are right and which are wrong. Each sets a mark in the log before its
// first tap, so only later events count.
const PinnedName kRoastingNames[] = {
    {NameKind::Object, "MG10Manager"},
    {NameKind::Object, "Background"},
    {NameKind::Object, "Game"},
    {NameKind::Object, "Bubble"},
    {NameKind::Object, "Task"},
    {NameKind::Object, "Grill"},
    {NameKind::Object, "Bakaran"},
    {NameKind::Object, "Asap"},
    {NameKind::Object, "Orderan"},
    {NameKind::Object, "Kipas"},
    {NameKind::Object, "Angin"},
    {NameKind::Object, "HintKipas"},
    {NameKind::Object, "HintKipas(Clone)"},
    {NameKind::Object, "HintBahan"},
    {NameKind::Object, "BahanMentah"},
    {NameKind::Object, "roastcorn"},
    {NameKind::Object, "roastfish"},
    {NameKind::Object, "roastsausage"},
    {NameKind::Object, "roastshroom"},
    {NameKind::Object, "HasilMatang"},
    {NameKind::Object, "Hasil_roastcorn"},
    {NameKind::Object, "Hasil_roastfish"},
    {NameKind::Object, "Hasil_roastsausage"},
    {NameKind::Object, "Hasil_roastshroom"},
    {NameKind::Object, "Loncat_roastcorn"},
    {NameKind::Object, "Loncat_roastfish"},
    {NameKind::Object, "Loncat_roastsausage"},
    {NameKind::Object, "Loncat_roastshroom"},
    {NameKind::Object, "Hidangan"},
    {NameKind::Object, "Ending"},
    {NameKind::Object, "Tikar"},
    {NameKind::Object, "Piring"},
    {NameKind::Object, "Sajian1"},
    {NameKind::Object, "Sajian4"},
    {NameKind::Object, "Kilau"},
    {NameKind::Object, "Confetti"},
    {NameKind::Object, "Rabbit"},

    {NameKind::State, "Rabbit10Idle"},
    {NameKind::State, "Rabbit10Happy"},
    {NameKind::State, "Rabbit10Sad"},
    {NameKind::State, "Rabbit10Win"},
    {NameKind::State, "BubbleIdle"},
    {NameKind::State, "AsapMengepul"},
    {NameKind::State, "Asap"},
    {NameKind::State, "MasakDiam"},
    {NameKind::State, "Dikipas"},
    {NameKind::State, "OrderanDiam"},
    {NameKind::State, "OrderanBenarroastcorn"},
    {NameKind::State, "OrderanBenarroastfish"},
    {NameKind::State, "OrderanBenarroastsausage"},
    {NameKind::State, "OrderanBenarroastshroom"},
    {NameKind::State, "KipasDiam"},
    {NameKind::State, "Kipas"},
    {NameKind::State, "AnginTiup"},
    {NameKind::State, "BahanDiam"},
    {NameKind::State, "BahanTolak"},
    {NameKind::State, "Diam"},
    {NameKind::State, "roastcornmatengLoncat"},
    {NameKind::State, "roastfishmatengLoncat"},
    {NameKind::State, "roastsausagematengLoncat"},
    {NameKind::State, "roastshroommatengLoncat"},
    {NameKind::State, "finalIdle"},
    {NameKind::State, "finalAnim"},

    {NameKind::ClipEvent, "AnimasiMasak"},
    {NameKind::ClipEvent, "AnimasiAsap"},

    {NameKind::Operation, "AnimasiMasak"},
    {NameKind::Operation, "AnimasiAsap"},
    {NameKind::Operation, "GiveHintKipas"},
    {NameKind::Operation, "Destroy"},
    {NameKind::Operation, "PlayHappy"},
    {NameKind::Operation, "PlaySad"},
    {NameKind::Operation, "PlayWin"},
};

class RoastingNamesTest : public AppFixture {
protected:
    void SetUp() override {
        StartApp("MiniGame10");
        Run(0.5);
    }
    Object& Find(const std::string& name) {
        Object* o = engine().activeScene().FindObject(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    const SpriteRenderer& Renderer(const std::string& name) {
        return *Find(name).GetComponent<SpriteRenderer>();
    }
    // Gets the ordered ingredient's key by cutting six characters, the length of "mateng", off the
    // sprite name of the order: "roastcornmateng" has 15, so the first 9 remain, "roastcorn". The
    // key is also the name of the raw ingredient's object, which is why the tests can pass it
    // straight to Find.
    std::string Ordered() {
        const std::string dish = Renderer("Task").sprite.name;
        return dish.substr(0, dish.size() - std::string("mateng").size());
    }
    void Fan() { TapWorld(Find("Kipas").position().xy()); }
};

TEST_F(RoastingNamesTest, TheBuiltSceneHasEveryName) {
    EXPECT_EQ(sceneName(), "MiniGame10");
    // MissingNames gives back text, and an empty one means that nothing in the table is missing.
    // Comparing with "" rather than testing a flag puts that text in the failure message.
    EXPECT_EQ(MissingNames(CollectSceneStrings(engine().activeScene()), kRoastingNames), "");
}

// The pictures on the grill are the ingredient's key and a stage, the order is its done picture,
// and the states played along the way are put together from the same names.
TEST_F(RoastingNamesTest, ServingADishPlaysTheNamesItIsMadeOf) {
    const std::string key = Ordered();
    // Ordered cuts by length without looking at what it removes, so this line proves that the
    // removed ending really was "mateng".
    EXPECT_EQ(Renderer("Task").sprite.name, key + "mateng");
    // Set before the ingredient is picked, so the search at the end covers the whole serving, from
    // the pick to the last fan.
    const size_t mark = engine().events().Mark();
    TapWorld(Find(key).position().xy());
    // The food needs time to get onto the grill; its picture there is read only after this second.
    Run(1.0);
    EXPECT_EQ(Renderer("Bakaran").sprite.name, key + "1");
    // One entry for each of the first six fans, holding the picture expected right after it. The
    // first fan leaves stage 1 showing, the third brings stage 2, and the sixth brings the done
    // picture.
    const std::vector<std::string> stages = {key + "1", key + "1", key + "2",
                                             key + "2", key + "2", key + "mateng"};
    for (const std::string& stage : stages) {
        Fan();
        EXPECT_EQ(Renderer("Bakaran").sprite.name, stage);
    }
    // The seventh fan, one more than it takes to show the done picture.
    Fan();
    // Each entry is an object's name, a space and the state it plays, so for roastcorn the jump
    // reads "Loncat_roastcorn roastcornmatengLoncat". The plain literals are wrapped in
    // std::string because a braced list in a range-for must hold a single type, and the joined
    // entries are strings already.
    for (const std::string& shown :
         {"Orderan OrderanBenar" + key, std::string("Kipas Kipas"), std::string("Bakaran Dikipas"),
          std::string("Asap Asap"), "Loncat_" + key + " " + key + "matengLoncat",
          std::string("Rabbit Rabbit10Happy")})
        EXPECT_TRUE(engine().events().Contains("anim", shown, mark)) << shown;
}

TEST_F(RoastingNamesTest, AWrongDishAndARefusedPickPlayTheirStates) {
    const std::string key = Ordered();
    std::vector<std::string> others;
    for (const char* k : {"roastcorn", "roastfish", "roastsausage", "roastshroom"})
        if (k != key) others.emplace_back(k);
    // Two different ingredients, neither of them ordered. With roastcorn ordered, roastfish goes
    // on the grill and roastsausage is the one refused. Both are references into the vector, so it
    // must not grow after this line.
    const std::string &other = others[0], &refused = others[1];
    const size_t mark = engine().events().Mark();
    TapWorld(Find(other).position().xy());
    Run(1.0);
    Fan();
    // Picked while the first ingredient is still on the grill after a single fan, which is what
    // gets it refused.
    TapWorld(Find(refused).position().xy());
    // Six more fans make seven with the one above, the same number that serves the right dish in
    // the test before.
    for (int i = 1; i < 7; ++i) Fan();
    EXPECT_TRUE(engine().events().Contains("anim", refused + " BahanTolak", mark));
    EXPECT_TRUE(engine().events().Contains("anim", "Rabbit Rabbit10Sad", mark));
}

}  // namespace
}  // namespace farm
