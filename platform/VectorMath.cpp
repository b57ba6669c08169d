/*
 * Steps, compares and blends positions and rotations in pure functions without shared state; Slerp
 * and Lerp pass t through Clamp01, so neither runs past its ends.
 */
#include "VectorMath.h"

#include <algorithm>
#include <cmath>

namespace farm {

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distSq = delta.LengthSquared();
    // The zero test also keeps 0 / 0 out of the division below. A negative maxDistance moves away:
    // from x = 0 towards 10 by -2 gives -2.
    if (distSq == 0 || (maxDistance >= 0 && distSq <= maxDistance * maxDistance)) return target;
    return current + delta / std::sqrt(distSq) * maxDistance;
}

bool SamePosition(Vec3 a, Vec3 b) { return (a - b).LengthSquared() < 1e-10f; }

// The sign counts here: q and -q, though the same rotation, compare as different.
bool SameRotation(const Quat& a, const Quat& b) { return a.Dot(b) > 0.999999f; }

Quat Slerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    float cosTheta = a.Dot(b);
    Quat end = b;
    // The shorter arc: q and -q are the same rotation, so flip the end when they face apart.
    if (cosTheta < 0) {
        end = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa, wb;
    if (cosTheta > 0.9995f) {
        wa = 1 - t, wb = t;  // nearly parallel: linear blend avoids dividing by ~0
    } else {
        const float theta = std::acos(cosTheta);
        const float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    }
    Quat q{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb};
    // The linear blend cuts inside the arc and comes out slightly short, so the result is brought
    // back to unit length.
    const float len = std::sqrt(q.Dot(q));
    return {q.x / len, q.y / len, q.z / len, q.w / len};
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

}  // namespace farm
