/*
 * Steps the bounced picture along an arc each frame, spinning and fading it, and destroys its own
 * object once its age reaches kSeconds.
 */
#include "BouncedDurian.h"

#include "Engine.h"
#include "SpriteRenderer.h"

namespace farm {

void BouncedDurian::OnStart() {
    _velocity = {kLaunch.x * away, kLaunch.y};
    _age = 0;
    _turn = 0;
}

void BouncedDurian::Update() {
    const auto dt = static_cast<float>(engine().deltaTime());
    _age += dt;
    _velocity.y -= kGravity * dt;
    object().SetPosition(object().position() + Vec3(_velocity * dt));
    _turn -= kSpin * away * dt;
    object().SetRotation(Quat::Euler(0, 0, _turn));
    // The fade is linear: at age 0.575 alpha is 1 - 0.125 / 0.25 = 0.5.
    if (auto* picture = GetComponent<SpriteRenderer>(); picture && _age > kFadeFrom)
        picture->color.a = std::max(0.0f, 1 - (_age - kFadeFrom) / (kSeconds - kFadeFrom));
    if (_age >= kSeconds) engine().Destroy(object());
}

}  // namespace farm
