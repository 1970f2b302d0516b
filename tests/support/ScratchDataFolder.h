#pragma once

#include <gtest/gtest.h>

#include <filesystem>

namespace test
{

// Gives every test a fresh, empty data folder of its own ($SNOWBOARD_DATA_DIR, which the
// game prefers over the user's folder), so that no test reads what another stored and
// none writes where a player keeps a profile. The folders are made under aRoot, which the
// test program removes when it ends: a class-wide store opened in one test may still hold
// its folder in the next.
class ScratchDataFolder final : public testing::EmptyTestEventListener
{
public:
    explicit ScratchDataFolder(std::filesystem::path aRoot);

    void OnTestStart(const testing::TestInfo& aTest) override;

private:
    std::filesystem::path m_root;
    int m_testCount = 0;
};

} // namespace test
