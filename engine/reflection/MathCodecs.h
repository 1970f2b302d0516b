#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflection/FieldCodec.h"

namespace engine
{

namespace detail
{
// The math types read and write as records of their components (x, y, z, w or r, g, b,
// a), which is also how the text formats lay them out.
template <class M>
struct MathRecordCodec
{
    static Value Get(const M& aValue) { return GetRecordMembers(*FieldCodec<M>::Type().classInfo, &aValue); }
    static bool Set(M& aTarget, const Value& aValue)
    {
        M result = aTarget;
        if (!SetRecordMembers(*FieldCodec<M>::Type().classInfo, &result, aValue))
        {
            return false;
        }
        aTarget = result;
        return true;
    }
};
} // namespace detail

template <>
struct FieldCodec<Vector2> : detail::MathRecordCodec<Vector2>
{
    static const TypeInfo& Type();
};

template <>
struct FieldCodec<Vector3> : detail::MathRecordCodec<Vector3>
{
    static const TypeInfo& Type();
};

template <>
struct FieldCodec<Vector4> : detail::MathRecordCodec<Vector4>
{
    static const TypeInfo& Type();
};

template <>
struct FieldCodec<Quaternion> : detail::MathRecordCodec<Quaternion>
{
    static const TypeInfo& Type();
};

template <>
struct FieldCodec<Color> : detail::MathRecordCodec<Color>
{
    static const TypeInfo& Type();
};

// A keyed curve is a record with its list of keys, each a record of time, value and the
// two tangents; a key that leaves a tangent out gets zero.
template <>
struct FieldCodec<Keyframe> : detail::MathRecordCodec<Keyframe>
{
    static const TypeInfo& Type();
};

template <>
struct FieldCodec<AnimationCurve> : detail::MathRecordCodec<AnimationCurve>
{
    static const TypeInfo& Type();
};

} // namespace engine
