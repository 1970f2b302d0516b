#pragma once

#include "foundation/TqBaseSerializedMembers.h"

#include <string>

// Holds the store's RSA public key in Base64 form, read from the data asset
// Resources/BASE64.json; an empty text until that asset supplies it.
class BASE64 : public TqBaseSerializedMembers<BASE64>
{
    ENGINE_CLASS(BASE64)

public:
    BASE64() = default;

    static std::string Key();

    std::string publicKey;
};
