/*
 * Numbers the tests from 1, makes a folder of that number under the root and sets the environment
 * variable to it before the test's fixture is constructed.
 */
#include "support/ScratchDataFolder.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace test
{

namespace
{

constexpr const char* DATA_DIR_VARIABLE = "SNOWBOARD_DATA_DIR";

} // namespace

ScratchDataFolder::ScratchDataFolder(std::filesystem::path aRoot)
    : m_root(std::move(aRoot))
{
}

void ScratchDataFolder::OnTestStart(const testing::TestInfo& /*aTest*/)
{
    const std::filesystem::path folder = m_root / std::to_string(++m_testCount);
    std::filesystem::create_directories(folder);
    ::setenv(DATA_DIR_VARIABLE, folder.c_str(), 1);
}

} // namespace test
