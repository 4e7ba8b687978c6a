#pragma once
// 4x4 float matrices acting on column vectors (m[row][column]).

#include "engine/maths/Quaternion.h"

namespace korv::engine {

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    // Scale, then rotate, then translate.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // The general inverse; the zero matrix when singular.
    Matrix4x4 inverse() const;
};

}  // namespace korv::engine
