// A saved profile's document, read as the game reads it. Whatever reads is written, read
// again and written again: the second document must be the first, so that a profile
// saved once reads back as it was saved and every later save writes the same text.
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqXMLSerialization.h"
#include "support/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    using Tq_GameplayFramework::Support::TqXMLSerialization;
    fuzz::Prepare();
    const std::unique_ptr<SnowboardPlayerProfile> loaded =
        TqXMLSerialization::FromXML<SnowboardPlayerProfile>(std::string(fuzz::Text(aData, aSize)));
    if (!loaded)
    {
        return 0;
    }
    const std::string written = TqXMLSerialization::ToXML(*loaded);
    const std::unique_ptr<SnowboardPlayerProfile> reread = TqXMLSerialization::FromXML<SnowboardPlayerProfile>(written);
    if (!reread || TqXMLSerialization::ToXML(*reread) != written)
    {
        std::abort();
    }
    return 0;
}
