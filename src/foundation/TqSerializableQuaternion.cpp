/*
 * Converts a rotation between floats and scaled whole numbers, with the scale taken from the
 * record's own decimals field. SetValue and Value both derive the factor at the time of the call,
 * so decimals must not change between them, or the stored numbers are read at the wrong scale.
 */
#include "foundation/TqSerializableQuaternion.h"

#include "engine/reflection/ClassBuilder.h"

#include "foundation/SerializedScale.h"

const engine::ClassInfo& TqSerializableQuaternion::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqSerializableQuaternion>("TqSerializableQuaternion")
                                              .Field("decimals", &TqSerializableQuaternion::decimals)
                                              .Field("x", &TqSerializableQuaternion::x)
                                              .Field("y", &TqSerializableQuaternion::y)
                                              .Field("z", &TqSerializableQuaternion::z)
                                              .Field("w", &TqSerializableQuaternion::w)
                                              .Build();
    return info;
}

float TqSerializableQuaternion::Factor() const
{
    return SerializedScale::Factor(decimals);
}

engine::Quaternion TqSerializableQuaternion::Value() const
{
    const float factor = Factor();
    return {SerializedScale::Load(x, factor), SerializedScale::Load(y, factor), SerializedScale::Load(z, factor),
            SerializedScale::Load(w, factor)};
}

void TqSerializableQuaternion::SetValue(const engine::Quaternion& aValue)
{
    // With the default decimals of 3 the factor is 30: a component of 0.25 becomes 7.5, is stored
    // as 8 and reads back as about 0.267.
    const float factor = Factor();
    x = SerializedScale::Store(aValue.x, factor);
    y = SerializedScale::Store(aValue.y, factor);
    z = SerializedScale::Store(aValue.z, factor);
    w = SerializedScale::Store(aValue.w, factor);
}
