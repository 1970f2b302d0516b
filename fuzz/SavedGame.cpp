// The headless game service's saved game in the data folder: its metadata file, opened,
// read and written again.
#include "engine/storage/DataPaths.h"

#include "platform/TqHeadlessSavedGames.h"
#include "support/FuzzSupport.h"

#include <cstdlib>
#include <fstream>

namespace
{
constexpr const char* PLAYER = "PowderHound";
constexpr const char* NAME = "CLOUD_KEY_LITE.txt";
constexpr std::size_t MAX_BYTES = 4096;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::filesystem::path file = fuzz::WriteScratchFile("meta", fuzz::Text(aData, aSize));
    // Set before the store is asked for its folder, since the metadata file is moved to wherever
    // the store says it keeps its files.
    engine::DataPaths::SetDataFolder(file.parent_path());
    const TqPlugin::TqHeadlessSavedGames store(PLAYER, MAX_BYTES);
    std::filesystem::create_directories(store.Folder());
    std::filesystem::rename(file, store.Folder() / (std::string(NAME) + ".meta"));
    // The temporary stream closes at the end of this statement, so the 14 bytes, well under
    // MAX_BYTES, are on disk before Open.
    std::ofstream(store.Folder() / (std::string(NAME) + ".data"), std::ios::binary) << "<TqCloudSave/>";

    std::shared_ptr<TqPlugin::TqSavedGameMetadata> metadata;
    // Metadata that does not open ends the input quietly; once it opens, the commit and the
    // reopening must both succeed.
    if (store.Open(NAME, metadata) == TqPlugin::TqSavedGameStatus::Success)
    {
        std::string data;
        (void)store.Read(*metadata, data);
        // One second more than the metadata gave: 12.5 becomes 13.5.
        const double played = metadata->totalTimePlayedSeconds + 1.0;
        if (store.Commit(*metadata, played, "2024-07-01 13:05:09", data) != TqPlugin::TqSavedGameStatus::Success)
        {
            std::abort();
        }
        // A second pointer, so that the description checked is the one the reopened game gives,
        // not the object handed to Commit.
        std::shared_ptr<TqPlugin::TqSavedGameMetadata> again;
        if (store.Open(NAME, again) != TqPlugin::TqSavedGameStatus::Success ||
            again->description != "2024-07-01 13:05:09")
        {
            std::abort();
        }
    }
    engine::DataPaths::SetDataFolder({});
    return 0;
}
