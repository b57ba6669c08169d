#include "Confetti.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr int kPieces = 48;
constexpr float kFallSeconds = 3.2f;
constexpr const char* kPieceArt[] = {"confetti_red",   "confetti_yellow", "confetti_blue",
                                     "confetti_green", "confetti_purple", "confetti_pink"};

// A fixed spread, the same on every run and apart from the game's random source. The bits are
// mixed well, so that a piece's place and its moment in the loop do not go together (a piece's
// values with different salts lined the confetti up along a diagonal).
float Spread(int i, int salt) {
    unsigned h = static_cast<unsigned>(i) * 0x9e3779b1u ^ static_cast<unsigned>(salt) * 0x85ebca77u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return static_cast<float>(h % 1000) / 1000.0f;
}

// One piece falls from the top to the bottom once per loop, starting at its own phase, swaying
// sideways and flipping over like paper.
void KeyPiece(AnimationClip& clip, const std::string& path, float x, float top, float bottom, float phase) {
    const float fall = top - bottom;
    const float atBottom = (1 - phase) * kFallSeconds;
    clip.Key(path, Channel::PositionY, 0, top - fall * phase, Ease::Linear)
        .Key(path, Channel::PositionY, atBottom, bottom, Ease::Step)
        .Key(path, Channel::PositionY, atBottom + 0.001f, top, Ease::Linear)
        .Key(path, Channel::PositionY, kFallSeconds, top - fall * phase, Ease::Linear);
    clip.Key(path, Channel::PositionX, 0, x, Ease::InOut)
        .Key(path, Channel::PositionX, kFallSeconds / 2, x + 0.5f, Ease::InOut)
        .Key(path, Channel::PositionX, kFallSeconds, x, Ease::InOut);
    clip.Key(path, Channel::RotationZ, 0, 0, Ease::Linear)
        .Key(path, Channel::RotationZ, kFallSeconds, 720, Ease::Linear);
    // Four flips a loop, each piece at its own moment, so that they never all turn edge-on at once.
    const float quarter = kFallSeconds / 4, shift = phase * quarter;
    const float atStart = -1 + 2 * (1 - phase);  // on its way from the last flip to the first
    clip.Key(path, Channel::ScaleX, 0, atStart, Ease::Linear);
    for (int k = 0; k < 4; ++k)
        clip.Key(path, Channel::ScaleX, shift + k * quarter, k % 2 ? -1 : 1, Ease::Linear);
    clip.Key(path, Channel::ScaleX, kFallSeconds, atStart, Ease::Linear);
}
}  // namespace

Object& BuildConfetti(Scene& scene, Vec2 centre, Vec2 area, int sortingOrder) {
    Object& root = scene.CreateObject("Confetti");
    root.localPosition = centre;
    auto fall = std::make_shared<AnimationClip>(kFallSeconds, true);
    const float top = area.y / 2 + 0.5f, bottom = -area.y / 2 - 0.5f;
    for (int i = 0; i < kPieces; ++i) {
        const std::string name = "Piece" + std::to_string(i);
        Object& piece = scene.CreateObject(name, &root);
        const float size = 0.3f + 0.2f * Spread(i, 1);
        piece.AddComponent<SpriteRenderer>(kPieceArt[i % std::size(kPieceArt)], sortingOrder).size = {size,
                                                                                                      size};
        KeyPiece(*fall, name, (Spread(i, 3) - 0.5f) * area.x, top, bottom, Spread(i, 4));
    }
    root.AddComponent<Animator>().AddState("Fall", fall);
    root.SetActive(false);
    return root;
}

}  // namespace farm
