/*
 * Tests a started shape game against the rules it must keep and returns the first broken one as
 * text, or an empty string when they hold. CheckShapesInvariants looks at the round first, because
 * CheckCart computes from it, then at the pieces, the cart, the length of the throw and the hints.
 * It only reads the state held by ShapesManager and the active scene.
 */
#include "ShapesInvariants.h"

#include <set>

#include "Engine.h"
#include "ShapePiece.h"
#include "ShapeSlot.h"
#include "ShapesManager.h"
#include "ShapesNames.h"
#include "SpriteRenderer.h"
#include "VectorMath.h"

namespace farm {

namespace {
std::string CheckPieces(const ShapesManager& game) {
    std::set<std::string> shapes;
    int live = 0, inBasket = 0;
    for (const auto& handle : game.currPieces()) {
        const ShapePiece* piece = handle.get();
        if (!piece || piece->object().isDestroyed()) continue;
        ++live;
        const ShapeSlot* slot = piece->slot();
        if (!slot) return "a piece has no outline";
        shapes.insert(slot->pieceImage.name);
        if (piece->isPlaced() && !SamePosition(piece->object().position(), slot->object().position()))
            return "a placed piece is off its outline";
        // A sliding piece counts too, because ShapePiece::OnPointerUp shows its fruit before the
        // slide begins.
        inBasket += piece->isPlaced() || piece->isPlacing();
    }
    if (live > ShapesManager::kPiecesPerRound) return "more than three pieces are out";
    // The set drops repeated names, so three live pieces with two distinct pictures give 2 against
    // 3.
    if (static_cast<int>(shapes.size()) != live) return "two pieces of one round have the same shape";
    // While fruit are being thrown, and after the win, the basket need not match the placed
    // pieces.
    if (game.basket && !game.throwing() && !game.isGameOver()) {
        int shown = 0;
        for (const Object* spot : game.basket->children()) shown += spot->activeSelf();
        if (shown != inBasket) return "the basket shows a fruit for no placed piece, or none for one";
    }
    return {};
}

std::string CheckCart(const ShapesManager& game) {
    if (!game.cart) return {};
    int filled = 0;
    bool gap = false;
    for (int i = 0; i < 3 * ShapesManager::kPiecesPerRound; ++i) {
        const Object* spot = game.cart->GetChild(i);
        const auto* picture = spot ? spot->GetComponent<SpriteRenderer>() : nullptr;
        // A missing spot or renderer counts as empty, so a filled spot after it is reported as out
        // of order.
        const bool full = picture && !picture->sprite.empty();
        if (full && gap) return "the cart filled a spot before an earlier one";
        gap = gap || !full;
        filled += full;
    }
    // In round 2 this is 3: the cart must hold exactly 3 fruit, or 3 to 6 while a throw is
    // running.
    const int done = ShapesManager::kPiecesPerRound * (game.round() - 1);
    if (filled < done || filled > done + (game.throwing() ? ShapesManager::kPiecesPerRound : 0))
        return "the cart holds fruit of a round not thrown yet, or lost some";
    return {};
}
}  // namespace

std::string CheckShapesInvariants(const Engine& engine) {
    const ShapesManager* game = ShapesManager::instance.get();
    // A scene just loaded has its manager but not its first round yet.
    if (!game || !game->isStarted()) return {};
    // One past the last round is allowed; at 4, CheckCart expects 3 * 3 = 9 fruit, a full cart.
    if (game->round() < 1 || game->round() > ShapesManager::kRounds + 1) return "the round left 1 to 4";
    if (std::string broken = CheckPieces(*game); !broken.empty()) return broken;
    if (std::string broken = CheckCart(*game); !broken.empty()) return broken;
    // Three fruit tossed a fifth of a second apart, each about a second and a half in the air.
    constexpr double kThrowSeconds = 4;
    if (game->throwing() && engine.time() - game->throwStartedAt() > kThrowSeconds)
        return "the basket's fruit have not all come down in the cart";
    int hints = 0;
    // A destroyed copy may still be listed, so it is left out of the count.
    for (const auto& object : engine.activeScene().objects())
        hints += object->name == shapes::kHintCopyObject && !object->isDestroyed();
    if (hints > 1) return "more than one hint is shown";
    return {};
}

}  // namespace farm
