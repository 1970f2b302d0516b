#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine
{
class Engine;
}

// Shared pieces of the fuzz targets: the input as text, a quiet log, a scratch folder for
// targets that read files, and a fresh engine for targets that build objects.
namespace fuzz
{

inline std::string_view Text(const std::uint8_t* aData, std::size_t aSize)
{
    return {reinterpret_cast<const char*>(aData), aSize};
}

// Points the engine and the text tables at the project's assets.
void UseProjectAssets();

// UseProjectAssets, and drops every log line: the inputs are meant to be bad, and printing
// them costs most of a run. Cheap after the first call.
void Prepare();

// An empty folder of this process, emptied again by each call.
const std::filesystem::path& ScratchFolder();

// Writes the input as aName (which may name folders inside) in the emptied scratch folder
// and gives its path.
std::filesystem::path WriteScratchFile(std::string_view aName, std::string_view aContents);

// Points the resources at the scratch folder, as the assets root of a target whose input
// is one asset file written there by WriteScratchFile.
void UseScratchAssets();

// Writes the input as the headless platform's script Resources/Platform/<aName> in the
// emptied scratch folder, beside the project's plugin configuration; points the resources
// and the stored settings at that folder and gives it.
std::filesystem::path StagePlatformScript(std::string_view aName, std::string_view aContents);

// A new engine on a virtual clock, for one input.
std::unique_ptr<engine::Engine> MakeEngine();

} // namespace fuzz
