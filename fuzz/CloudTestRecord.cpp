// The cloud test screen's stand-in for a local save, as stored settings give it back:
// read, shown, written and read again (it must then stay the same).
#include "engine/ui/ImmediateGui.h"

#include "support/FuzzSupport.h"
#include "tools/TestManagerCloud.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    using Record = TestManagerCloud::TestCloudData;
    const std::string text(fuzz::Text(aData, aSize));
    std::unique_ptr<Record> record = TqSerializable::FromXML<Record>(text);
    if (!record)
    {
        return 0;
    }
    (void)record->GetGameProgress();
    (void)record->GetCurrentGUID();
    record->DrawDebugGUI();
    engine::ImmediateGui::ClearButtons();
    const std::string written = record->ToXML();
    const std::unique_ptr<Record> again = TqSerializable::FromXML<Record>(written);
    if (!again || again->ToXML() != written)
    {
        std::abort();
    }
    return 0;
}
