/*
 * Converts a vector between floats and scaled whole numbers, using the decimals stored beside
 * them. Changing decimals does not rescale x, y and z, so call SetValue again afterwards.
 */
#include "foundation/TqSerializableVector3.h"

#include "engine/reflection/ClassBuilder.h"

#include "foundation/SerializedScale.h"

const engine::ClassInfo& TqSerializableVector3::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqSerializableVector3>("TqSerializableVector3")
                                              .Field("decimals", &TqSerializableVector3::decimals)
                                              .Field("x", &TqSerializableVector3::x)
                                              .Field("y", &TqSerializableVector3::y)
                                              .Field("z", &TqSerializableVector3::z)
                                              .Build();
    return info;
}

engine::Vector3 TqSerializableVector3::Value() const
{
    const float factor = SerializedScale::Factor(decimals);
    return {SerializedScale::Load(x, factor), SerializedScale::Load(y, factor), SerializedScale::Load(z, factor)};
}

void TqSerializableVector3::SetValue(const engine::Vector3& aValue)
{
    // At the default factor of 30, 0.75 becomes 22.5 and is stored as 22, the even neighbour,
    // which reads back as about 0.733.
    const float factor = SerializedScale::Factor(decimals);
    x = SerializedScale::Store(aValue.x, factor);
    y = SerializedScale::Store(aValue.y, factor);
    z = SerializedScale::Store(aValue.z, factor);
}
