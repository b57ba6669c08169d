#include "Confetti.h"

#include <memory>
#include <string>

#include "Animator.h"
#include "SpriteRenderer.h"

namespace farm {

namespace {
constexpr int kPieces = 36;
constexpr float kFallSeconds = 3.2f;
constexpr Color kColors[] = {Color::Hex(0xff5a5f), Color::Hex(0xffc93c), Color::Hex(0x5ac8fa),
                             Color::Hex(0x7ed957), Color::Hex(0xc77dff), Color::Hex(0xff8fb0)};

// A fixed spread, the same on every run and apart from the game's random source.
float Spread(int i, int salt) {
    const unsigned h = static_cast<unsigned>(i * 2654435761u + salt * 40503u);
    return static_cast<float>((h >> 8) % 1000) / 1000.0f;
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
    clip.Key(path, Channel::ScaleX, 0, 1, Ease::InOut)
        .Key(path, Channel::ScaleX, kFallSeconds / 4, -1, Ease::InOut)
        .Key(path, Channel::ScaleX, kFallSeconds / 2, 1, Ease::InOut)
        .Key(path, Channel::ScaleX, 3 * kFallSeconds / 4, -1, Ease::InOut)
        .Key(path, Channel::ScaleX, kFallSeconds, 1, Ease::InOut);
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
        SpriteRenderer& r = piece.AddComponent<SpriteRenderer>("confetti", sortingOrder);
        r.color = kColors[i % std::size(kColors)];
        r.size = {0.22f + 0.12f * Spread(i, 1), 0.34f + 0.12f * Spread(i, 2)};
        KeyPiece(*fall, name, (Spread(i, 3) - 0.5f) * area.x, top, bottom, Spread(i, 4));
    }
    root.AddComponent<Animator>().AddState("Fall", fall);
    root.SetActive(false);
    return root;
}

}  // namespace farm
