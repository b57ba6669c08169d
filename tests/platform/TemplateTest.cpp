// Template copies: names, deep copies of the subtree, handles remapped into the copy (and
// left alone when they point outside it), fields read straight from the template.
#include <gtest/gtest.h>

#include "SpriteRenderer.h"
#include "TestEngine.h"

namespace farm {
namespace {

using testing::ScenesOf;

// Has one handle for each case the copying must tell apart. A copy should point part, self and
// picture at its own objects, keep outside as it is and leave nothing empty.
class Piece : public ComponentOf<Piece> {
public:
    Handle<Object> part;        // inside the template's subtree
    Handle<Object> outside;     // somewhere in the scene
    Handle<Piece> self;
    Handle<SpriteRenderer> picture;
    Handle<Object> nothing;     // empty on purpose
    int value = 0;
    // Shows whether the component came to life: it stays false in the template and turns true in a
    // copy.
    bool created = false;
    void OnCreate() override { created = true; }
};

// The scene's builder fills the handles through `this` when the constructor starts the engine.
// They are declared before the engine, so they exist by then and are destroyed after it. The
// builder keeps the address, so a Fixture must stay where it was made.
struct Fixture {
    Handle<Object> templ, part, board;
    Handle<Piece> piece;
    Engine engine{ScenesOf({{"A", [this](Scene& s) {
                                 board = &s.CreateObject("Board");
                                 Object& t = s.CreateTemplate("Carrot");
                                 Object& leaf = s.CreateTemplate("Leaf", &t);
                                 // A copy placed at y = 3 should therefore have its leaf at 3.5.
                                 leaf.localPosition = {0, 0.5f};
                                 Piece& p = t.AddComponent<Piece>();
                                 p.part = &leaf;
                                 p.outside = board.get();
                                 p.self = &p;
                                 p.picture = &leaf.AddComponent<SpriteRenderer>("carrot");
                                 p.value = 7;
                                 templ = &t, part = &leaf, piece = &p;
                             }}})};
    Fixture() { engine.Start(); }
};

TEST(TemplateTest, CopyIsNamedAfterTheTemplateAndRemapsInsideReferences) {
    Fixture f;
    Object& copy = f.engine.Instantiate(*f.templ, f.board.get());
    EXPECT_EQ(copy.name, "Carrot(Clone)");
    ASSERT_EQ(copy.childCount(), 1);
    EXPECT_EQ(copy.GetChild(0)->name, "Leaf");
    EXPECT_EQ(copy.parent(), f.board.get());

    Piece* p = copy.GetComponent<Piece>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->part.get(), copy.GetChild(0)) << "points into the copy, not the template";
    EXPECT_EQ(p->self.get(), p);
    EXPECT_EQ(p->picture.get(), copy.GetChild(0)->GetComponent<SpriteRenderer>());
    EXPECT_EQ(p->outside.get(), f.board.get()) << "references outside the subtree stay";
    EXPECT_FALSE(p->nothing) << "an empty reference stays empty";
    EXPECT_EQ(p->value, 7);
    EXPECT_TRUE(p->created) << "a copy comes to life at once";
}

TEST(TemplateTest, TemplatesTakeNoPartAndKeepTheirFields) {
    Fixture f;
    // The template's OnCreate has not run, and the search below does not find its component
    // either.
    EXPECT_FALSE(f.piece->created);
    EXPECT_EQ(f.engine.FindAll<Piece>().size(), 0u);
    Object& copy = f.engine.Instantiate(*f.templ, Vec3{2, 3, 0});
    EXPECT_EQ(copy.position(), (Vec3{2, 3, 0}));
    EXPECT_EQ(copy.GetChild(0)->position(), (Vec3{2, 3.5f, 0})) << "the child keeps its local placement";
    // Changing the copy must not reach back into the template, or later copies would start with
    // the wrong value.
    copy.GetComponent<Piece>()->value = 99;
    EXPECT_EQ(f.piece->value, 7) << "the template is a separate object, readable by the games";
    EXPECT_EQ(f.engine.FindAll<Piece>().size(), 1u);
}

TEST(TemplateTest, DestroyingACopyLeavesTheTemplate) {
    Fixture f;
    Object& copy = f.engine.Instantiate(*f.templ, f.board.get());
    Handle<Object> h = &copy;
    f.engine.Destroy(copy);
    // The checks come after a frame, by which time the destroyed copy must be gone from the board
    // and its handle empty.
    f.engine.Frame(1.0 / 60);
    EXPECT_FALSE(h);
    EXPECT_TRUE(f.templ);
    EXPECT_EQ(f.board->childCount(), 0);
    // A second copy shows that the first one's end left the template's subtree and handles whole,
    // so they can be remapped again.
    Object& again = f.engine.Instantiate(*f.templ, f.board.get());
    EXPECT_EQ(again.GetComponent<Piece>()->part.get(), again.GetChild(0));
}

}  // namespace
}  // namespace farm
