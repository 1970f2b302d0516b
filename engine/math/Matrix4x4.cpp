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

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column)
    {
        for (int row = 0; row < 4; ++row)
        {
            result.m(row, column) = a.m(row, 0) * b.m(0, column) + a.m(row, 1) * b.m(1, column) +
                                    a.m(row, 2) * b.m(2, column) + a.m(row, 3) * b.m(3, column);
        }
    }
    return result;
}

} // namespace engine
