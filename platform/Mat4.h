// Mat4: column-major affine transform, composed parent-first into world matrices.
// The renderer projects it onto x and y, which is how a half turn about y mirrors a sprite.
#pragma once

#include "Quat.h"
#include "Vec3.h"

namespace farm {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 TRS(Vec3 t, const Quat& r, Vec3 s) {
        Mat4 out;
        const Vec3 ax = r.Rotate({1, 0, 0}) * s.x;
        const Vec3 ay = r.Rotate({0, 1, 0}) * s.y;
        const Vec3 az = r.Rotate({0, 0, 1}) * s.z;
        out.m[0] = ax.x, out.m[1] = ax.y, out.m[2] = ax.z;
        out.m[4] = ay.x, out.m[5] = ay.y, out.m[6] = ay.z;
        out.m[8] = az.x, out.m[9] = az.y, out.m[10] = az.z;
        out.m[12] = t.x, out.m[13] = t.y, out.m[14] = t.z;
        return out;
    }

    Mat4 operator*(const Mat4& b) const {
        Mat4 out;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += m[k * 4 + r] * b.m[c * 4 + k];
                out.m[c * 4 + r] = sum;
            }
        return out;
    }

    Vec3 TransformPoint(Vec3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    Vec3 TransformVector(Vec3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    Vec3 Translation() const { return {m[12], m[13], m[14]}; }
};

}  // namespace farm
