// The later framework's saved profile record, read from its XML as a load reads it.
// Whatever reads is written, read again and written again: the second text must be the
// first, so a profile saved once reads back as it was saved.
#include "framework_later/TqPlayerProfileData.h"
#include "support/FuzzSupport.h"

#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    using TqGameplay::TqPlayerProfileData;
    fuzz::Prepare();
    const std::unique_ptr<TqPlayerProfileData> loaded =
        TqSerializable::FromXML<TqPlayerProfileData>(std::string(fuzz::Text(aData, aSize)));
    if (!loaded)
    {
        return 0;
    }
    const std::string written = loaded->ToXML();
    const std::unique_ptr<TqPlayerProfileData> reread = TqSerializable::FromXML<TqPlayerProfileData>(written);
    if (!reread || reread->ToXML() != written)
    {
        std::abort();
    }
    return 0;
}
