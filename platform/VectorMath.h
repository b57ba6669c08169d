// VectorMath: the vector and rotation rules the games share. The tolerances are part of
// the games' behaviour (a drag hint "arrives" by these tests), so keep them exact.
#pragma once

#include "Quat.h"
#include "Vec3.h"

namespace farm {

// Moves `current` towards `target` by at most `maxDistance`; a closer target is reached exactly.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

// Positions count as equal when their squared distance is below 1e-10.
bool SamePosition(Vec3 a, Vec3 b);

// Rotations count as equal when the dot product of their quaternions exceeds 0.999999.
bool SameRotation(const Quat& a, const Quat& b);

// Spherical interpolation along the shorter arc; t is clamped to [0, 1].
Quat Slerp(const Quat& a, const Quat& b, float t);

float Clamp01(float v);
float Lerp(float a, float b, float t);

}  // namespace farm
