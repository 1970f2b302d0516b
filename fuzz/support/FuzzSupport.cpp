/*
 * Keeps the process-wide state that fuzz targets share: the log sink, the assets root, the tables
 * folder and one scratch folder per process. A target calls Prepare first, which does its work
 * once, then may write its input to the scratch folder and point the resources there. That
 * redirection outlasts the input, since a later Prepare does not undo it; UseProjectAssets does.
 */
#include "support/FuzzSupport.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StoredSettings.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzz
{

namespace
{

constexpr double FRAME_SECONDS = 1.0 / 60.0;

class SilentSink final : public engine::LogSink
{
public:
    void Write(engine::LogType, const std::string&) override {}
};

std::filesystem::path MakeScratchFolder()
{
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::string pattern = (base / "snowboard-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name, unique to
    // this process even when several run side by side.
    if (mkdtemp(pattern.data()) == nullptr)
    {
        std::abort();
    }
    const std::filesystem::path folder = pattern;
    // Left behind only when the process is killed.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(ScratchFolder(), ignored);
    });
    return folder;
}

} // namespace

void UseProjectAssets()
{
    engine::Resources::SetAssetsRoot(SNOWBOARD_FUZZ_ASSETS);
    engine::Localization::Instance().SetTablesFolder(std::filesystem::path(SNOWBOARD_FUZZ_ASSETS) / "Localization");
}

void Prepare()
{
    static const bool prepared = [] {
        // Static because the log is given its address and writes to it after this lambda has
        // returned.
        static SilentSink sink;
        engine::Log::SetSink(&sink);
        UseProjectAssets();
        return true;
    }();
    (void)prepared;
}

const std::filesystem::path& ScratchFolder()
{
    static const std::filesystem::path folder = MakeScratchFolder();
    return folder;
}

std::filesystem::path WriteScratchFile(std::string_view aName, std::string_view aContents)
{
    const std::filesystem::path& folder = ScratchFolder();
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error))
    {
        // Only the entries go, not the folder, because ScratchFolder hands out the same path for
        // the whole process.
        std::filesystem::remove_all(entry.path(), error);
    }
    // aName must be relative: an absolute path would replace the folder in this join.
    // "data/.start" makes the subfolder data first.
    const std::filesystem::path file = folder / aName;
    std::filesystem::create_directories(file.parent_path(), error);
    // The temporary stream closes at the end of this statement, so the file can be read once the
    // path is returned.
    std::ofstream(file, std::ios::binary).write(aContents.data(), static_cast<std::streamsize>(aContents.size()));
    return file;
}

void UseScratchAssets()
{
    engine::Resources::SetAssetsRoot(ScratchFolder());
}

std::filesystem::path StagePlatformScript(std::string_view aName, std::string_view aContents)
{
    const std::filesystem::path file = WriteScratchFile("Resources/Platform/" + std::string(aName), aContents);
    const std::filesystem::path& root = ScratchFolder();
    // Has to follow WriteScratchFile, which would delete the copied configuration. These overloads
    // throw, so a missing configuration is not passed over silently.
    std::filesystem::create_directories(root / "Resources/PluginDatabase");
    std::filesystem::copy_file(
        std::filesystem::path(SNOWBOARD_FUZZ_ASSETS) / "Resources/PluginDatabase/PluginDatabase.json",
        root / "Resources/PluginDatabase/PluginDatabase.json", std::filesystem::copy_options::overwrite_existing);
    engine::Resources::SetAssetsRoot(root);
    engine::StoredSettings::Open(root);
    return root;
}

std::unique_ptr<engine::Engine> MakeEngine()
{
    return std::make_unique<engine::Engine>(std::make_unique<engine::VirtualClock>(FRAME_SECONDS));
}

} // namespace fuzz
