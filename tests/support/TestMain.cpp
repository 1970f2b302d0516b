// The main of every GoogleTest program: each test gets a data folder of its own, and a
// program started by hand without the assets says so instead of failing test by test.
#include "support/ScratchDataFolder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace
{

constexpr const char* ASSETS_VARIABLE = "SNOWBOARD_ASSETS";
constexpr int EXIT_MISSING_ASSETS = 2;

// CTest names the assets folder in the environment; the engine reads it from there.
bool HasAssetsFolder()
{
    const char* folder = std::getenv(ASSETS_VARIABLE);
    std::error_code error;
    return folder != nullptr && *folder != '\0' && std::filesystem::is_directory(folder, error);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests without the tests' environment.
    if (!GTEST_FLAG_GET(list_tests) && !HasAssetsFolder())
    {
        std::cerr << "set " << ASSETS_VARIABLE << " to the assets folder or run through ctest\n";
        return EXIT_MISSING_ASSETS;
    }
    const test::TempDir dataRoot;
    testing::UnitTest::GetInstance()->listeners().Append(new test::ScratchDataFolder(dataRoot.Path()));
    return RUN_ALL_TESTS();
}
