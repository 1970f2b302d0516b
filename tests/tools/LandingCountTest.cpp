#include "tools/RideReporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A rider's contacts with the snow: it leaves the snow ('L') or touches it ('T') at a time.
struct Contact
{
    char what;
    float at;
};

struct LandingCase
{
    const char* name;
    std::vector<Contact> contacts;
    int landings;
};

class LandingCountTest : public ::testing::TestWithParam<LandingCase>
{
};

TEST_P(LandingCountTest, CountsOneLandingPerReturnToTheSnow)
{
    LandingCount count;
    int landings = 0;
    for (const Contact& contact : GetParam().contacts)
    {
        if (contact.what == 'L')
        {
            count.LeaveSnow(contact.at);
        }
        else
        {
            landings += count.TouchSnow(contact.at) ? 1 : 0;
        }
    }
    EXPECT_EQ(landings, GetParam().landings);
}

INSTANTIATE_TEST_SUITE_P(
    Rides, LandingCountTest,
    ::testing::Values(LandingCase{"OneJump", {{'L', 1.0f}, {'T', 2.5f}}, 1},
                      // Off the landing 0.1 s after it and down again: still the one landing.
                      LandingCase{"BounceOffTheLanding", {{'L', 1.0f}, {'T', 2.5f}, {'L', 2.6f}, {'T', 2.9f}}, 1},
                      LandingCase{"ChatterOnTheLanding",
                                  {{'L', 1.0f}, {'T', 2.5f}, {'L', 2.55f}, {'T', 2.6f}, {'L', 2.65f}, {'T', 2.7f}},
                                  1},
                      // Ridden away from the landing before the next air: two landings.
                      LandingCase{"TwoAirs", {{'L', 1.0f}, {'T', 2.0f}, {'L', 2.3f}, {'T', 3.0f}}, 2},
                      LandingCase{"StandAtTheStart", {{'L', 0.0f}, {'T', 0.02f}}, 1}),
    [](const ::testing::TestParamInfo<LandingCase>& aInfo) { return std::string(aInfo.param.name); });

} // namespace
