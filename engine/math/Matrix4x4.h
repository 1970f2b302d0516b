/*
 * Keeps a transform as sixteen floats and applies it to points, directions and four-component
 * vectors. Translate, Rotate, Scale and SetTRS all go through TRS, while Rotation and LossyScale
 * take such a matrix apart again, the first relying on the signed lengths of the second. Inverse,
 * Transpose and Determinant hand the work to glm through ToGlm, and the first two come back
 * through FromGlm. Products read right to left: (a * b) * v applies b first.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <glm/mat4x4.hpp>

#include <cstring>
#include <stdexcept>

namespace engine
{

// 4x4 matrix acting on column vectors (M * v), stored column-major as glm::mat4:
// data[col * 4 + row]. Default-constructed it is all zero. TRS builds
// translate * rotate * scale. No projection or look-at helpers: glm's are right-handed.
struct Matrix4x4
{
    // The index runs down a column before moving to the next, so the y translation at row 1,
    // column 3 is data[3 * 4 + 1] = data[13].
    float data[16] = {};

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(Vector4 aColumn0, Vector4 aColumn1, Vector4 aColumn2, Vector4 aColumn3)
        : data{aColumn0.x, aColumn0.y, aColumn0.z, aColumn0.w, aColumn1.x, aColumn1.y, aColumn1.z, aColumn1.w,
               aColumn2.x, aColumn2.y, aColumn2.z, aColumn2.w, aColumn3.x, aColumn3.y, aColumn3.z, aColumn3.w}
    {
    }

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity()
    {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }
    // Each scale factor multiplies a whole column of the rotation, so scaling happens along the
    // local axes before turning: a scale of (2, 1, 1) doubles column 0 alone. The bottom row
    // becomes 0, 0, 0, 1.
    static Matrix4x4 TRS(Vector3 aPosition, Quaternion aRotation, Vector3 aScale);
    static Matrix4x4 Translate(Vector3 aPosition) { return TRS(aPosition, Quaternion::Identity(), Vector3::One()); }
    static Matrix4x4 Rotate(Quaternion aRotation) { return TRS(Vector3::Zero(), aRotation, Vector3::One()); }
    static Matrix4x4 Scale(Vector3 aScale) { return TRS(Vector3::Zero(), Quaternion::Identity(), aScale); }
    void SetTRS(Vector3 aPosition, Quaternion aRotation, Vector3 aScale) { *this = TRS(aPosition, aRotation, aScale); }

    // Element at (row, col), as m<row><col>.
    constexpr float& m(int aRow, int aColumn) { return data[aColumn * 4 + aRow]; }
    constexpr float m(int aRow, int aColumn) const { return data[aColumn * 4 + aRow]; }
    // Takes the flat storage index, so 4 is row 0 of column 1, not row 1 of column 0. The range is
    // checked here, unlike in m, GetColumn and GetRow, where the caller must keep indices within
    // 0..3.
    float& operator[](int aIndex)
    {
        if (aIndex < 0 || aIndex >= 16)
        {
            throw std::out_of_range("Invalid matrix index");
        }
        return data[aIndex];
    }
    // Borrows the range check of the non-const overload; the cast is harmless because the element
    // is just read and returned by value.
    float operator[](int aIndex) const { return const_cast<Matrix4x4&>(*this)[aIndex]; }

    constexpr Vector4 GetColumn(int aIndex) const
    {
        return {data[aIndex * 4], data[aIndex * 4 + 1], data[aIndex * 4 + 2], data[aIndex * 4 + 3]};
    }
    constexpr Vector4 GetRow(int aIndex) const
    {
        // Neighbours in a row lie four floats apart: row 1 is data[1], data[5], data[9] and
        // data[13].
        return {data[aIndex], data[4 + aIndex], data[8 + aIndex], data[12 + aIndex]};
    }
    constexpr void SetColumn(int aIndex, Vector4 v)
    {
        data[aIndex * 4] = v.x;
        data[aIndex * 4 + 1] = v.y;
        data[aIndex * 4 + 2] = v.z;
        data[aIndex * 4 + 3] = v.w;
    }
    constexpr void SetRow(int aIndex, Vector4 v)
    {
        data[aIndex] = v.x;
        data[4 + aIndex] = v.y;
        data[8 + aIndex] = v.z;
        data[12 + aIndex] = v.w;
    }
    // Reads the top of column 3 as it stands, with no division by the element at (3, 3).
    constexpr Vector3 GetPosition() const { return {data[12], data[13], data[14]}; }

    // The general inverse; the zero matrix when singular.
    Matrix4x4 Inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& aMatrix) { return aMatrix.Inverse(); }
    Matrix4x4 Transpose() const;
    static Matrix4x4 Transpose(const Matrix4x4& aMatrix) { return aMatrix.Transpose(); }
    // For a TRS matrix this is the product of the scale factors, up to rounding: a scale of (2, 3,
    // 4) gives 24, and one negated factor makes it negative.
    float Determinant() const;
    constexpr bool IsIdentity() const
    {
        for (int i = 0; i < 16; ++i)
        {
            // The diagonal sits at 0, 5, 10 and 15, the multiples of 5. The comparison is exact,
            // so a matrix that is off by rounding is not identity here, though == may still accept
            // it.
            if (data[i] != (i % 5 == 0 ? 1.0f : 0.0f))
            {
                return false;
            }
        }
        return true;
    }
    // The rotation of the upper 3x3 once its scale is taken out.
    Quaternion Rotation() const;
    // Column lengths; x is negative when the 3x3 part mirrors.
    Vector3 LossyScale() const;

    // Full projective transform (divides by w).
    constexpr Vector3 MultiplyPoint(Vector3 p) const
    {
        Vector3 v = MultiplyPoint3x4(p);
        // The bottom row gives w. With 0, 0, 0, 1 there, w is 1 and the result equals
        // MultiplyPoint3x4; with w = 2 each coordinate is halved.
        float w = m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3);
        w = 1.0f / w;
        return {v.x * w, v.y * w, v.z * w};
    }
    // Affine transform (translation applied, no projective divide).
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const
    {
        return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
                m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
                m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
    }
    // Direction transform (3x3 part only).
    constexpr Vector3 MultiplyVector(Vector3 v) const
    {
        return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
                m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
    }

    glm::mat4 ToGlm() const
    {
        glm::mat4 result;
        // Both sides hold sixteen floats column by column, so a straight copy needs no transpose.
        // Changing the layout of data would break this and FromGlm together.
        std::memcpy(&result[0][0], data, sizeof data);
        return result;
    }
    static Matrix4x4 FromGlm(const glm::mat4& aMatrix)
    {
        Matrix4x4 result;
        std::memcpy(result.data, &aMatrix[0][0], sizeof result.data);
        return result;
    }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    // The caller's w decides how much translation is added: 1 treats v as a point, 0 as a
    // direction. The resulting w is returned undivided.
    friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v)
    {
        return {a.m(0, 0) * v.x + a.m(0, 1) * v.y + a.m(0, 2) * v.z + a.m(0, 3) * v.w,
                a.m(1, 0) * v.x + a.m(1, 1) * v.y + a.m(1, 2) * v.z + a.m(1, 3) * v.w,
                a.m(2, 0) * v.x + a.m(2, 1) * v.y + a.m(2, 2) * v.z + a.m(2, 3) * v.w,
                a.m(3, 0) * v.x + a.m(3, 1) * v.y + a.m(3, 2) * v.z + a.m(3, 3) * v.w};
    }
    // Column by column with Vector4's approximate ==.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b)
    {
        return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) &&
               a.GetColumn(2) == b.GetColumn(2) && a.GetColumn(3) == b.GetColumn(3);
    }
    friend constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

} // namespace engine
