// Quat: rotations as unit quaternions. Sprites live in the x-y plane, so most rotations
// are about z; a half turn about y mirrors a sprite, which is how characters face left.
#pragma once

#include <cmath>

#include "Vec3.h"

namespace farm {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat Identity() { return {}; }

    static Quat AxisAngle(Vec3 unitAxis, float degrees) {
        const float half = degrees * 3.14159265358979f / 360.0f;
        const float s = std::sin(half);
        return {unitAxis.x * s, unitAxis.y * s, unitAxis.z * s, std::cos(half)};
    }

    // Euler angles in degrees, applied z first, then x, then y.
    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        return AxisAngle({0, 1, 0}, yDeg) * AxisAngle({1, 0, 0}, xDeg) * AxisAngle({0, 0, 1}, zDeg);
    }

    constexpr Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    constexpr Vec3 Rotate(Vec3 v) const {
        // v' = v + 2w(q x v) + 2 q x (q x v)
        const Vec3 q{x, y, z};
        const Vec3 t = Cross(q, v) * 2.0f;
        return v + t * w + Cross(q, t);
    }

    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    constexpr float Dot(const Quat& q) const { return x * q.x + y * q.y + z * q.z + w * q.w; }
    constexpr bool operator==(const Quat&) const = default;

    // The angle about z, in degrees, that a 2-D reader of this rotation sees.
    float ZAngleDegrees() const {
        const Vec3 up = Rotate({0, 1, 0});
        return std::atan2(-up.x, up.y) * 57.29577951308232f;
    }

private:
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};

}  // namespace farm
