// Picking up, dropping and placing pieces: the drop distance, the wrong outline, a placed and a
// sliding piece pressed again, and what the basket and the rabbit show.
#include <set>

#include "ShapesFixture.h"

namespace farm {
namespace {

using testing::ShapesFixture;

// Plays single pieces through real presses and releases, then reads the outcome from the piece,
// its outline, the basket and the event log. Most tests take the first piece, whose fruit is
// basket spot 0, and note positions before acting, because placing a piece raises that spot by one
// unit. A mark in the log separates the events under test from those of the setup. Placing is not
// instant: a piece that fits slides into its outline over several frames, so tests wait for it
// with a time limit.
class ShapePieceTest : public ShapesFixture {};

struct DropCase {
    const char* name;
    float distance;  // from the piece's own outline, to its right
    bool fits;
};

class DropDistanceTest : public ShapePieceTest, public ::testing::WithParamInterface<DropCase> {};

// The child has brought the piece this far from its outline; it presses it and lets go in place.
TEST_P(DropDistanceTest, APieceFitsWhenLetGoAtMostOneAndAHalfUnitsFromItsOutline) {
    // Pieces returns a temporary vector of plain pointers. The reference stays good after the
    // vector is gone because the game's own list holds the piece.
    ShapePiece& piece = *Pieces().front();
    const Vec2 slot = SlotAt(piece);
    const Vec2 dropAt = slot + Vec2{GetParam().distance, 0};
    piece.object().SetPosition({dropAt.x, dropAt.y, 0});
    const Vec3 spotHome = BasketSpot(0).position();
    const size_t mark = engine().events().Mark();
    _finger.Down(engine(), dropAt);
    Frame();
    ASSERT_EQ(At(piece.object()), dropAt) << "a press without a move leaves the piece where it is";
    _finger.Up(engine());
    Frame();

    EXPECT_EQ(Count("sfx", "ms_pick", mark), 1u);
    EXPECT_EQ(Count("anim", "Rabbit Rabbit_Hoping", mark), 1u);
    if (GetParam().fits) {
        EXPECT_TRUE(BasketSpot(0).activeSelf()) << "its fruit shows in the basket at once";
        EXPECT_EQ(BasketSpot(0).position(), (spotHome + Vec3{0, 1, 0}));
        // From the furthest distance that fits, 1.5 units, the slide takes 0.15 s at this speed,
        // so half a second leaves ample room.
        ASSERT_TRUE(RunUntil([&] { return piece.isPlaced(); }, 0.5)) << "it slides in at 10 units a second";
        EXPECT_EQ(At(piece.object()), slot);
        EXPECT_EQ(Count("sfx", "ms_fit", mark), 1u);
        EXPECT_EQ(Count("anim", "Rabbit Rabbit_Happyfruit1", mark), 1u)
            << "the rabbit cheers towards the spot";
        EXPECT_EQ(Count("sfx", "plop", mark), 1u);
        EXPECT_FALSE(piece.picture->enabled);
        EXPECT_FALSE(piece.slot()->picture->enabled);
        EXPECT_FALSE(piece.slot()->object().GetChild(0)->GetComponent<SpriteRenderer>()->enabled);
    } else {
        // The piece was moved by hand before the press, so the place it returns to is dropAt and
        // not where the round had laid it out.
        EXPECT_EQ(At(piece.object()), dropAt) << "back where it was picked up";
        EXPECT_FALSE(piece.isDragging());
        EXPECT_FALSE(BasketSpot(0).activeSelf());
        EXPECT_EQ(Count("anim", "Rabbit Rabbit_Sad", mark), 1u);
        EXPECT_EQ(Count("sfx", "hmhm", mark), 1u);
        // A slide over 1.52 units would be finished well within this time, so a piece wrongly
        // accepted would show up as placed.
        Run(0.5);
        EXPECT_FALSE(piece.isPlaced());
    }
}

// The two cases at 1.5 and 1.52 hold the limit between them, with 1.5 itself still fitting. The
// names use an underscore for the decimal point because GoogleTest allows only letters, digits and
// underscores in them.
INSTANTIATE_TEST_SUITE_P(Distances, DropDistanceTest,
                         ::testing::Values(DropCase{"Exactly1_5", 1.5f, true},
                                           DropCase{"Just1_52", 1.52f, false},
                                           DropCase{"OnTheOutline", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShapePieceTest, APieceFollowsTheFingerAndIsLiftedWhileHeld) {
    ShapePiece& piece = *Pieces().front();
    const Vec2 start = At(piece.object());
    const int order = piece.picture->sortingOrder;
    _finger.Down(engine(), start + Vec2{0.5f, 0.25f});  // off its middle: the grip is kept
    Frame();
    // The finger holds the piece 0.5 right of and 0.25 above its middle, so with the finger at (2,
    // 0.25) the middle must be at (1.5, 0).
    _finger.MoveTo(engine(), {2, 0.25f});
    Frame();
    EXPECT_NEAR(At(piece.object()).x, 1.5f, 1e-3f);
    EXPECT_NEAR(At(piece.object()).y, 0, 1e-3f);
    EXPECT_GT(piece.picture->sortingOrder, order) << "over every other piece it passes";
    EXPECT_GT(piece.object().localScale.x, 1);
    _finger.Up(engine());
    Frame();
    EXPECT_EQ(piece.picture->sortingOrder, order);
    EXPECT_EQ(piece.object().localScale.x, 1);
}

TEST_F(ShapePieceTest, APieceDroppedOnAnotherPiecesOutlineGoesBackAndTheRabbitIsSad) {
    std::vector<ShapePiece*> pieces = Pieces();
    ShapePiece& piece = *pieces[0];
    const ShapePiece& other = *pieces[1];
    const Vec2 start = At(piece.object());
    const size_t mark = engine().events().Mark();
    Drag(piece, SlotAt(other));
    EXPECT_EQ(At(piece.object()), start);
    EXPECT_EQ(Count("anim", "Rabbit Rabbit_Sad", mark), 1u);
    // Long enough for a slide begun by mistake to finish before the pieces are checked.
    Run(1);
    EXPECT_FALSE(piece.isPlaced());
    EXPECT_FALSE(other.isPlaced());
    EXPECT_TRUE(other.slot()->picture->enabled) << "the other outline is still waiting for its own piece";
    EXPECT_EQ(Count("sfx", "ms_fit", mark), 0u);
}

TEST_F(ShapePieceTest, PressingAPlacedPieceDoesNothing) {
    ShapePiece& piece = *Pieces().front();
    Drag(piece, SlotAt(piece));
    ASSERT_TRUE(RunUntil([&] { return piece.isPlaced(); }, 1));
    const Vec3 spot = BasketSpot(0).position();
    // Set after the piece is placed, so the pick that placed it is not counted.
    const size_t mark = engine().events().Mark();
    // Three units down is twice the distance that fits. If the piece could still be picked up,
    // this drop would fail and the rabbit would be sad.
    Drag(piece, SlotAt(piece) + Vec2{0, -3});
    EXPECT_EQ(At(piece.object()), SlotAt(piece));
    EXPECT_EQ(Count("sfx", "ms_pick", mark), 0u);
    EXPECT_EQ(Count("anim", "Rabbit Rabbit_Hoping", mark), 0u);
    EXPECT_EQ(Count("anim", "Rabbit Rabbit_Sad", mark), 0u);
    EXPECT_EQ(BasketSpot(0).position(), spot);
}

// A piece on its way into its outline is no longer the child's: pressed and let go again near the
// outline, it neither sounds nor lifts the basket's fruit a second time.
TEST_F(ShapePieceTest, ASlidingPiecePressedAgainKeepsSlidingAndRaisesItsFruitOnce) {
    ShapePiece& piece = *Pieces().front();
    const Vec2 slot = SlotAt(piece);
    const Vec2 near = slot + Vec2{1.5f, 0};
    piece.object().SetPosition({near.x, near.y, 0});
    const Vec3 home = BasketSpot(0).position();
    TapWorld(near);
    // The second press tests something only while the slide is under way, so the test stops here
    // if it is not.
    ASSERT_TRUE(piece.isPlacing());
    const size_t mark = engine().events().Mark();
    // Aims at where the piece is now, since it has already begun to leave the point of the first
    // tap.
    TapWorld(At(piece.object()));
    ASSERT_TRUE(RunUntil([&] { return piece.isPlaced(); }, 0.5));
    EXPECT_EQ(At(piece.object()), slot);
    EXPECT_EQ(Count("sfx", "ms_pick", mark), 0u);
    EXPECT_EQ(Count("anim", "Rabbit Rabbit_Hoping", mark), 0u);
    // The home position was taken before the first tap, so a fruit raised by both taps would stand
    // two units above it.
    EXPECT_EQ(BasketSpot(0).position(), (home + Vec3{0, 1, 0})) << "one unit up, not two";
}

TEST_F(ShapePieceTest, EachRoundShowsThreeDifferentShapesWithTheirOutlinesAndShuffledPlaces) {
    std::set<std::string> seen;
    for (int round = 1; round <= 3; ++round) {
        std::set<std::string> shapes;
        std::set<float> pieceXs;
        for (const ShapePiece* piece : Pieces()) {
            shapes.insert(piece->picture->sprite.name);
            EXPECT_EQ(piece->slot()->picture->sprite.name, piece->picture->sprite.name + "_slot");
            EXPECT_EQ(piece->object().rotation(), Quat{});
            pieceXs.insert(At(piece->object()).x);
        }
        EXPECT_EQ(shapes.size(), 3u) << "round " << round;
        EXPECT_EQ(pieceXs.size(), 3u) << "one piece to a place";
        seen.insert(shapes.begin(), shapes.end());
        // Leads to a new set of pieces, which is why the loop asks for Pieces again each time and
        // keeps only names between rounds.
        PlayRound();
    }
    // Three names in all would mean that every round had shown the same three shapes.
    EXPECT_GT(seen.size(), 3u) << "the rounds draw from all the shapes";
}

}  // namespace
}  // namespace farm
