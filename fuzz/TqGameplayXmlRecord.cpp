// An XML record of the later framework copy holding a masked 64-bit value, read as that
// copy reads it; what reads writes, reads and writes again to the same text.
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/support/TqSecuredLong.h"
#include "framework_later/support/TqXMLSerialization.h"
#include "support/FuzzSupport.h"

#include <cstdlib>
#include <string>

namespace
{

struct LaterRecord
{
    ENGINE_RECORD(LaterRecord)

public:
    std::string playerName;
    std::int32_t sessions = 0;
    TqGameplay::Support::TqSecuredLong points;
};

const engine::ClassInfo& LaterRecord::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<LaterRecord>("LaterRecord")
                                              .Field("playerName", &LaterRecord::playerName)
                                              .Field("sessions", &LaterRecord::sessions)
                                              .Field("points", &LaterRecord::points)
                                              .Build();
    return info;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    using TqGameplay::Support::TqXMLSerialization;
    fuzz::Prepare();
    std::string error;
    const auto loaded = TqXMLSerialization::FromXML<LaterRecord>(std::string(fuzz::Text(aData, aSize)), &error);
    if (!loaded)
    {
        return 0;
    }
    const std::string written = TqXMLSerialization::ToXML(*loaded);
    const auto reread = TqXMLSerialization::FromXML<LaterRecord>(written, &error);
    if (!reread || TqXMLSerialization::ToXML(*reread) != written)
    {
        std::abort();
    }
    return 0;
}
