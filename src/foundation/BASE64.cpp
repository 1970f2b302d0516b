/*
 * Binds the publicKey field for reflection and gives out a copy of its text through a static
 * getter.
 */
#include "foundation/BASE64.h"

#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(BASE64);

const engine::ClassInfo& BASE64::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<BASE64, TqBaseSerializedMembers<BASE64>>("BASE64")
                                              .Field("publicKey", &BASE64::publicKey)
                                              .Build();
    return info;
}

std::string BASE64::Key()
{
    const BASE64* holder = Instance();
    // Without an instance the caller gets an empty text instead of a null dereference.
    return holder ? holder->publicKey : std::string();
}
