/*
 * Masks a 64-bit value with a key drawn as a 32-bit number.
 */
#include "foundation/SecuredLong.h"

#include "engine/reflection/ClassBuilder.h"

#include "foundation/SecuredKey.h"

const engine::ClassInfo& SecuredLong::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SecuredLong>("SecuredLong")
            .NonSerialized("_data", &SecuredLong::_data, engine::Visibility::Private)
            .NonSerialized("_key", &SecuredLong::_key, engine::Visibility::Private)
            .NonSerialized("_fixedKey", &SecuredLong::_fixedKey, engine::Visibility::Private)
            .Build();
    return info;
}

void SecuredLong::SetData(std::int64_t aValue)
{
    if (!_fixedKey || _key == 0)
    {
        _key = SecuredKey::Draw(0);
    }
    // The drawn key is never negative, so widening it adds only zero bits and no sign bits reach
    // the upper half of the value.
    _data = aValue ^ _key;
}
