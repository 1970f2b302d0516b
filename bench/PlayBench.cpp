// The whole game as a player starts it: `snowboard play` in a child process, timed by the
// game's own start-up and summary lines (the virtual clock passes the screens' waits).
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace
{

std::string Play(const test::TempDir& aFolder, const std::string& aArguments)
{
    const std::string out = (aFolder / "out").string();
    const std::string command = std::string("'") + SNOWBOARD_BENCH_GAME + "' --quiet --data '" +
                                (aFolder / "data").string() + "' play " + aArguments + " >'" + out + "'";
    if (std::system(command.c_str()) != 0)
    {
        return {};
    }
    std::ifstream file(out);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

double Match(const std::string& aText, const std::regex& aPattern)
{
    std::smatch match;
    return std::regex_search(aText, match, aPattern) ? std::stod(match[1]) : -1.0;
}

// From "Tq_Intro" to the main menu, in wall milliseconds; goal at most 100.
void BM_StartUpToMainMenu(benchmark::State& aState)
{
    test::TempDir folder;
    const std::string plan = (folder / "plan.json").string();
    std::ofstream(plan) << R"({"steps": [{"waitScene": "main_menu", "timeout": 60}]})";
    for (auto _ : aState)
    {
        const double seconds =
            Match(Play(folder, "--plan '" + plan + "'"), std::regex(R"(\(([0-9.]+) s of wall time\))"));
        if (seconds < 0.0)
        {
            aState.SkipWithError("the start-up did not reach the main menu");
            return;
        }
        aState.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartUpToMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// One whole session of the shipped plan, the median of the runs; goal at least 180 times
// real time.
void BM_WholeSession(benchmark::State& aState)
{
    test::TempDir folder;
    std::vector<double> speeds;
    for (auto _ : aState)
    {
        const double speed = Match(Play(folder, ""), std::regex(R"(\(([0-9.]+)x real time\))"));
        if (speed < 0.0)
        {
            aState.SkipWithError("the session did not play");
            return;
        }
        speeds.push_back(speed);
    }
    std::nth_element(speeds.begin(), speeds.begin() + static_cast<std::ptrdiff_t>(speeds.size() / 2), speeds.end());
    aState.counters["x_real_time"] = speeds[speeds.size() / 2];
}
BENCHMARK(BM_WholeSession)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
