/*
 * Loads a stored JSON script holding a number outside the double range and expects an empty input
 * backend and one logged error, with no exception reaching the caller.
 */
#include "engine/input/ScriptedInputBackend.h"

#include "support/LogCapture.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{

std::string ReadFile(const std::filesystem::path& aFile)
{
    std::ifstream stream(aFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A number past the double range used to escape the loader as an exception and abort.
TEST(ScriptedInputHostile, NumberOutOfRangeRefusesTheWholeFileWithOneLine)
{
    test::TestWorld world;
    const std::filesystem::path file =
        std::filesystem::path(SNOWBOARD_TEST_SOURCES) / "../fuzz/regressions/InputScript/number_out_of_range.json";
    const std::string text = ReadFile(file);
    // An unopened file reads as an empty string, so this stops the test before a lost fixture
    // could pass for a refused script.
    ASSERT_FALSE(text.empty());

    const auto backend = engine::ScriptedInputBackend::FromText(text, "huge.json");

    EXPECT_EQ(backend->EventCount(), 0u);
    EXPECT_EQ(world.Logs().Count(engine::LogType::Error, "huge.json is not valid JSON"), 1) << world.Logs().Dump();
}

} // namespace
