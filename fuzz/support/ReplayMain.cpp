// The main of every fuzz target in ordinary builds: runs each file named on the command
// line, or each file inside a named folder, through the target once. A missing folder is
// skipped (a target may have no reproducers yet); a crash or a sanitizer report fails.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize);

namespace
{

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& aPath)
{
    std::vector<std::filesystem::path> inputs;
    std::error_code error;
    if (std::filesystem::is_regular_file(aPath, error))
    {
        inputs.push_back(aPath);
    }
    else if (std::filesystem::is_directory(aPath, error))
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(aPath, error))
        {
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
            {
                inputs.push_back(entry.path());
            }
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i)
    {
        for (const std::filesystem::path& input : InputsOf(argv[i]))
        {
            std::ifstream file(input, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            std::fprintf(stderr, "replaying %s (%zu bytes)\n", input.string().c_str(), bytes.size());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::printf("replayed %zu inputs\n", replayed);
    // A target whose corpus went missing would otherwise pass by testing nothing.
    return replayed > 0 ? 0 : 1;
}
