/*
 * Masks a value anew on writing, so that the same XOR in Data() gives it back.
 */
#include "foundation/SecuredInt.h"

#include "engine/reflection/ClassBuilder.h"

#include "foundation/SecuredKey.h"

const engine::ClassInfo& SecuredInt::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SecuredInt>("SecuredInt")
            .NonSerialized("_data", &SecuredInt::_data, engine::Visibility::Private)
            .NonSerialized("_key", &SecuredInt::_key, engine::Visibility::Private)
            .NonSerialized("_fixedKey", &SecuredInt::_fixedKey, engine::Visibility::Private)
            .Build();
    return info;
}

void SecuredInt::SetData(std::int32_t aValue)
{
    // With a fixed key, zero means that no mask has been kept yet.
    if (!_fixedKey || _key == 0)
    {
        _key = SecuredKey::Draw(0);
    }
    // With key 3, the value 5 is stored as 6, and 6 ^ 3 reads as 5.
    _data = aValue ^ _key;
}
