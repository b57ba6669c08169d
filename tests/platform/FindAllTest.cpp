// Finding all components of a type: the engine's lists by type give the same answer a scan of
// every component would, in creation order, across derived types, without the destroyed and,
// unless asked, without the inactive.
#include <gtest/gtest.h>

#include "TestEngine.h"

namespace farm {
namespace {

using testing::RunFor;
using testing::ScenesOf;

class Critter : public ComponentOf<Critter> {
public:
    int id = 0;
};
class Hen : public ComponentOf<Hen, Critter> {};
class Duck : public ComponentOf<Duck, Critter> {};
class Bantam : public ComponentOf<Bantam, Hen> {};  // a kind of a kind
class Fence : public ComponentOf<Fence> {};

std::vector<int> Ids(const std::vector<Critter*>& critters) {
    std::vector<int> ids;
    for (const Critter* c : critters) ids.push_back(c->id);
    return ids;
}

TEST(FindAllTest, EveryKindInCreationOrderWithoutTheGoneAndTheHidden) {
    std::vector<Handle<Object>> objects;
    Engine engine(ScenesOf({{"Yard", [&](Scene& s) {
                                 int id = 0;
                                 for (int kind : {0, 1, 2, 1, 0, 2}) {
                                     Object& o = s.CreateObject("Critter " + std::to_string(id));
                                     Critter& c = kind == 0   ? o.AddComponent<Critter>()
                                                  : kind == 1 ? static_cast<Critter&>(o.AddComponent<Hen>())
                                                              : static_cast<Critter&>(o.AddComponent<Duck>());
                                     c.id = id++;
                                     objects.emplace_back(&o);
                                 }
                             }}}));
    engine.Start();
    EXPECT_EQ(Ids(engine.FindAll<Critter>()), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(engine.FindAll<Hen>().size(), 2u);

    engine.Destroy(*objects[1]);
    objects[2]->SetActive(false);
    Object& late = engine.CreateObject("Late");
    late.AddComponent<Hen>().id = 6;
    RunFor(engine, 0.1);
    EXPECT_EQ(Ids(engine.FindAll<Critter>()), (std::vector<int>{0, 3, 4, 5, 6}));
    EXPECT_EQ(Ids(engine.FindAll<Critter>(true)), (std::vector<int>{0, 2, 3, 4, 5, 6}));
    EXPECT_EQ(engine.FindAll<Duck>(true).size(), 2u);
}

// An object's own components asked for by a base type: the first that is one, however far
// down the derivation, and never a sibling type or an unrelated one.
TEST(FindAllTest, AnObjectFindsItsComponentsByAnyTypeTheyDeriveFrom) {
    Handle<Object> coopHandle;
    Engine engine(ScenesOf({{"Yard", [&](Scene& s) {
                                 Object& coop = s.CreateObject("Coop");
                                 coop.AddComponent<Fence>();
                                 coop.AddComponent<Bantam>().id = 1;
                                 coop.AddComponent<Duck>().id = 2;
                                 s.CreateObject("Chick", &coop).AddComponent<Bantam>().id = 3;
                                 coopHandle = Handle<Object>(&coop);
                             }}}));
    engine.Start();
    Object& coop = *coopHandle;
    EXPECT_EQ(coop.GetComponent<Critter>()->id, 1);
    EXPECT_EQ(coop.GetComponent<Hen>()->id, 1);
    EXPECT_EQ(coop.GetComponent<Bantam>()->id, 1);
    EXPECT_EQ(coop.GetComponent<Duck>()->id, 2);
    EXPECT_EQ(coop.GetComponent<Component>(), coop.GetComponent<Fence>());
    EXPECT_EQ(Ids(coop.GetComponentsInChildren<Critter>()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(coop.GetComponentsInChildren<Hen>().size(), 2u);
    EXPECT_EQ(Ids(engine.FindAll<Critter>()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(engine.FindAll<Hen>().size(), 2u);

    Object& pond = engine.CreateObject("Pond");
    pond.AddComponent<Duck>();
    EXPECT_EQ(pond.GetComponent<Hen>(), nullptr);
    EXPECT_EQ(pond.GetComponent<Fence>(), nullptr);
}

}  // namespace
}  // namespace farm
