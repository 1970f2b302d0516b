// A saved profile's document, read as the game reads it; whatever reads is written and
// read again, and from then on the document must stay the same.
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
    if (!reread)
    {
        std::abort();
    }
    const std::string rewritten = TqXMLSerialization::ToXML(*reread);
    const std::unique_ptr<SnowboardPlayerProfile> third =
        TqXMLSerialization::FromXML<SnowboardPlayerProfile>(rewritten);
    if (!third || TqXMLSerialization::ToXML(*third) != rewritten)
    {
        std::abort();
    }
    return 0;
}
