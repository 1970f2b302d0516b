#include "engine/math/Matrix4x4.h"

#include <glm/matrix.hpp>

namespace engine
{

Matrix4x4 Matrix4x4::TRS(Vector3 aPosition, Quaternion aRotation, Vector3 aScale)
{
    const Quaternion::Matrix3 r = aRotation.ToMatrix3();
    const float scale[3] = {aScale.x, aScale.y, aScale.z};
    Matrix4x4 result;
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            result.m(row, column) = r[row][column] * scale[column];
        }
    }
    result.m(0, 3) = aPosition.x;
    result.m(1, 3) = aPosition.y;
    result.m(2, 3) = aPosition.z;
    result.m(3, 3) = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Inverse() const
{
    glm::mat4 matrix = ToGlm();
    if (glm::determinant(matrix) == 0.0f)
    {
        return Zero();
    }
    return FromGlm(glm::inverse(matrix));
}

Matrix4x4 Matrix4x4::Transpose() const
{
    return FromGlm(glm::transpose(ToGlm()));
}

float Matrix4x4::Determinant() const
{
    return glm::determinant(ToGlm());
}

Vector3 Matrix4x4::LossyScale() const
{
    Vector3 xAxis = GetColumn(0);
    Vector3 yAxis = GetColumn(1);
    Vector3 zAxis = GetColumn(2);
    Vector3 scale{xAxis.Magnitude(), yAxis.Magnitude(), zAxis.Magnitude()};
    if (Vector3::Dot(Vector3::Cross(xAxis, yAxis), zAxis) < 0.0f)
    {
        scale.x = -scale.x;
    }
    return scale;
}

Quaternion Matrix4x4::Rotation() const
{
    Vector3 scale = LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f)
    {
        return Quaternion::Identity();
    }
    Vector3 xAxis = Vector3(GetColumn(0)) / scale.x;
    Vector3 yAxis = Vector3(GetColumn(1)) / scale.y;
    Vector3 zAxis = Vector3(GetColumn(2)) / scale.z;
    return Quaternion::FromBasis(xAxis, yAxis, zAxis);
}

// Each column of the result is the four columns of a weighted by that column of b, summed
// in order. The columns of a are read once into locals: writing the result could alias
// them as far as the compiler knows, and it would read them again for every column.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    const Vector4 a0 = a.GetColumn(0);
    const Vector4 a1 = a.GetColumn(1);
    const Vector4 a2 = a.GetColumn(2);
    const Vector4 a3 = a.GetColumn(3);
    const auto column = [&](int aIndex) {
        const Vector4 w = b.GetColumn(aIndex);
        return Vector4(
            a0.x * w.x + a1.x * w.y + a2.x * w.z + a3.x * w.w, a0.y * w.x + a1.y * w.y + a2.y * w.z + a3.y * w.w,
            a0.z * w.x + a1.z * w.y + a2.z * w.z + a3.z * w.w, a0.w * w.x + a1.w * w.y + a2.w * w.z + a3.w * w.w);
    };
    return {column(0), column(1), column(2), column(3)};
}

} // namespace engine
