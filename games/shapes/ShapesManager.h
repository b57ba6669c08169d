// ShapesManager: the shape game. Each round it lays out three outlines, chosen at random
// from the shapes it has, and their three pieces in shuffled places. Once the child has put
// every piece in its outline the rabbit throws the basket's fruit into the cart; after three
// rounds the cart is full and the game is won. An idle child is shown which piece goes where,
// and the rabbit dozes off meanwhile.
#pragma once

#include <vector>

#include "Assets.h"
#include "Component.h"
#include "IdleWatch.h"
#include "RabbitManager.h"

namespace farm {

class ShapePiece;
class ShapeSlot;

class ShapesManager : public ComponentOf<ShapesManager> {
public:
    static constexpr int kPiecesPerRound = 3;
    static constexpr int kRounds = 3;
    static constexpr double kThrowDelay = 1;
    static inline Handle<ShapesManager> instance;

    std::vector<Handle<ShapeSlot>> slotTemplates;  // one per shape
    Handle<ShapePiece> pieceTemplate;
    Handle<Object> slotPoints, piecePoints, basket, cart;
    Handle<Object> confetti;
    AudioClip win;
    Handle<RabbitManager> rabbit;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    int round() const { return _round; }
    bool throwing() const { return _throwing; }
    double throwStartedAt() const { return _throwStartedAt; }
    bool isGameOver() const { return _isGameOver; }
    bool isShowingHint() const { return _idle.showing(); }
    float idleTime() const { return _idle.idleSeconds(); }
    const std::vector<Handle<ShapePiece>>& currPieces() const { return _currPieces; }

private:
    void Spawn();
    void WatchIdle();
    void WakeIfDozing();
    void RoundLogic();
    // Takes the landed fruit into the cart; false while some fruit is still on its way.
    bool CollectThrownFruit();
    void EndRound();
    ShapePiece* FirstUnplaced() const;
    std::vector<int> RandomOrder(int count);
    Routine DelayThrow();
    void Win();

    int _round = 1;
    IdleWatch _idle;  // the time without any input, and whether the hint is on show
    bool _throwing = false;
    bool _throwPending = false;  // the delayed throw of this round has been started
    double _throwStartedAt = 0;
    bool _isGameOver = false;
    std::vector<Handle<ShapePiece>> _currPieces;
};

}  // namespace farm
