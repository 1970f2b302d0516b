// A cloud save record as it comes down from cloud storage: read, written and read again
// (it must then stay the same), and compared with a local save by the cloud plugin.
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

#include "platform/TqCloud.h"
#include "support/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::string text(fuzz::Text(aData, aSize));
    if (std::unique_ptr<TqPlugin::TqCloudSave> record = TqPlugin::TqCloudSave::Read(text))
    {
        (void)record->GetCurrentGUID();
        const std::string written = record->ToXML();
        const std::unique_ptr<TqPlugin::TqCloudSave> again = TqPlugin::TqCloudSave::Read(written);
        // The second text is compared with the first written one, not with the input, whose layout
        // may differ. A written record that cannot be read back also counts as a failure.
        if (!again || again->ToXML() != written)
        {
            std::abort();
        }
    }

    const std::unique_ptr<engine::Engine> engine = fuzz::MakeEngine();
    using TqPlugin::TqCloud;
    TqCloud* cloud = engine::SceneObject::Create("Cloud")->AddComponent<TqCloud>();
    cloud->isDebug = true;
    TqCloud::s_debugSimulation.download = [](const std::string&) {};
    // Turns any request for a local save during this run into a crash, so the sync paths below
    // must complete without making one.
    TqCloud::PerformLocalSaveWithGUID = [](const std::string&) { std::abort(); };
    // Together these hooks describe one fixed local save: it has progress, and its history knows
    // no other GUID, so a downloaded record never appears as an ancestor of it.
    TqCloud::GetLocalSaveGUID = [] { return std::string("0f8fad5b-d9cb-469f-a165-70867728950e"); };
    TqCloud::GetLocalSaveHasUserProgress = [] { return true; };
    TqCloud::DoesLocalSaveHistoryContainGuid = [](const std::string&) { return false; };
    const engine::EventToken downloaded =
        TqCloud::OnCloudSaveDownloaded.Add([](TqCloud::eTqCloudSaveState, TqPlugin::TqCloudSave*) {});
    const engine::EventToken failed =
        TqCloud::OnCloudSaveDownloadError.Add([](TqCloud::eTqCloudSaveDownloadError, const std::string&) {});
    // The same text is delivered once in each mode, with a Reset after each round so that the
    // second does not start from the state of the first.
    for (TqCloud::eTqCloudMode mode : {TqCloud::eTqCloudMode::synchronizing, TqCloud::eTqCloudMode::ingame_synched})
    {
        if (cloud->LoadData(1.0f))
        {
            cloud->SetMode(mode);
            cloud->DEBUG_OnSyncComplete(text);
        }
        cloud->Reset();
    }
    // The events and hooks are static and outlive this call, while the fuzzer runs many inputs in
    // one process. Left in place, handlers would pile up and the aborting save hook would still be
    // set for the next input.
    TqCloud::OnCloudSaveDownloaded.Remove(downloaded);
    TqCloud::OnCloudSaveDownloadError.Remove(failed);
    TqCloud::PerformLocalSaveWithGUID = nullptr;
    TqCloud::GetLocalSaveGUID = nullptr;
    TqCloud::GetLocalSaveHasUserProgress = nullptr;
    TqCloud::DoesLocalSaveHistoryContainGuid = nullptr;
    TqCloud::s_debugSimulation = {};
    return 0;
}
