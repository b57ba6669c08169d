// The shape game through the whole app and its real input path: fingers that press, drag and
// release pieces at screen positions, as a child's would.
#pragma once

#include <string>
#include <vector>

#include "AppFixture.h"
#include "ShapePiece.h"
#include "ShapeSlot.h"
#include "ShapesManager.h"
#include "SpriteRenderer.h"
#include "ThrowableFruit.h"

namespace farm::testing {

class ShapesFixture : public AppFixture {
protected:
    void SetUp() override {
        StartApp("MatchShape");
        Run(0.5);  // the cut-out has opened
    }

    ShapesManager& game() { return *ShapesManager::instance; }
    std::vector<ShapePiece*> Pieces() {
        std::vector<ShapePiece*> out;
        for (const auto& piece : game().currPieces())
            if (piece && !piece->object().isDestroyed()) out.push_back(piece.get());
        return out;
    }
    static Vec2 At(const Object& o) { return o.position().xy(); }
    static Vec2 SlotAt(const ShapePiece& piece) { return At(piece.slot()->object()); }
    Object& Rabbit() { return game().rabbit->object(); }
    bool RabbitIn(const char* state) { return game().rabbit->_animator->IsInState(state); }
    Object& BasketSpot(int i) { return *game().basket->GetChild(i); }
    std::string CartFruit(int i) {
        return game().cart->GetChild(i)->GetComponent<SpriteRenderer>()->sprite.name;
    }
    int CartFilled() {
        int filled = 0;
        for (int i = 0; i < 9; ++i) filled += !CartFruit(i).empty();
        return filled;
    }

    // Presses the piece in its middle, carries it to `to` a little each frame, and lets go.
    void Drag(const ShapePiece& piece, Vec2 to) {
        Vec2 at = At(piece.object());
        _finger.Down(engine(), at);
        Frame();
        for (int step = 1; step <= 8; ++step) {
            _finger.MoveTo(engine(), at + (to - at) * (step / 8.0f));
            Frame();
        }
        _finger.Up(engine());
        Frame();
    }
    // Drags every piece of the round onto its own outline and waits until each has slid in.
    void PlaceAll() {
        for (ShapePiece* piece : Pieces()) {
            Drag(*piece, SlotAt(*piece));
            ASSERT_TRUE(RunUntil([&] { return piece->isPlaced(); }, 1)) << piece->object().name;
        }
    }
    // Plays a round to its end: every piece placed, thrown, and the next round begun.
    void PlayRound() {
        const int round = game().round();
        PlaceAll();
        ASSERT_TRUE(RunUntil([&] { return game().round() > round; }, 6))
            << "round " << round << " never ended";
    }
};

}  // namespace farm::testing
