/*
 * Measures a round trip of one 50 KB entry through an encrypted store kept in a temporary folder.
 * Opening the store, setting the key and building the text come before the timed loop and closing
 * comes after it, so the figure holds the set, save and get calls alone.
 */
#include "engine/storage/EncryptedStore.h"

#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace
{

constexpr std::size_t PROFILE_SIZE = 50 * 1024;
constexpr int ALPHABET_SIZE = 26;
constexpr const char* KEY = "9a1f6c3e-2b7d-4e80-a5c9-d4e0f1b27368";
constexpr const char* PROFILE = "PROFILES";
constexpr const char* MISSING = "null";

std::string ProfileText()
{
    std::string text = "<Profile>";
    while (text.size() < PROFILE_SIZE)
    {
        // The letter follows from the current length: the opening tag has 9 characters, so the
        // first one added is 'j', and the text ends at exactly 51,200 characters.
        text += static_cast<char>('a' + text.size() % ALPHABET_SIZE);
    }
    return text;
}

// One profile save (encipher, commit to disk) and one load (read, decipher) of a 50 KB entry.
void SaveAndLoadProfile(benchmark::State& aState)
{
    test::TempDir folder;
    engine::EncryptedStore::Open(folder.Path());
    engine::EncryptedStore::SetKey(KEY);
    const std::string profile = ProfileText();
    for (auto _ : aState)
    {
        engine::EncryptedStore::SetString(PROFILE, profile);
        if (!engine::EncryptedStore::Save())
        {
            aState.SkipWithError("save failed");
            break;
        }
        std::string loaded = engine::EncryptedStore::GetString(PROFILE, MISSING);
        benchmark::DoNotOptimize(loaded);
    }
    // Also reached after a failed save, which leaves the loop by break, and still ahead of the
    // folder's destructor.
    engine::EncryptedStore::Close();
    aState.SetBytesProcessed(static_cast<std::int64_t>(aState.iterations() * PROFILE_SIZE));
}

BENCHMARK(SaveAndLoadProfile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int aArgc, char** aArgv)
{
    benchmark::Initialize(&aArgc, aArgv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::cout << "Goal: save plus load of a 50 KB profile entry under 2 ms (SaveAndLoadProfile, Time column)\n";
    return 0;
}
