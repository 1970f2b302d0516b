#include "TrackFixture.h"
#include "support/LogCapture.h"
#include "tools/TrackBuilder.h"
#include "tools/TrackDescription.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class TrackDescriptionBounds : public TrackFixture
{
protected:
    static std::string Trees(const std::string& aFrom, const std::string& aTo, const std::string& aSpacing)
    {
        return R"({"kind": "trees", "from": )" + aFrom + R"(, "to": )" + aTo + R"(, "spacing": )" + aSpacing +
               R"(, "offset": 25, "height": 9, "radius": 0.5})";
    }

    static std::string WithStep(const std::string& aStep)
    {
        std::string text = Describe("");
        const std::string from = R"("step": 10)";
        text.replace(text.find(from), from.size(), R"("step": )" + aStep);
        return text;
    }

    test::LogCapture m_log;
};

struct RowCase
{
    const char* from;
    const char* to;
    const char* spacing;
    const char* bound;
};

// Rows of trees closer than half a float step of their start never advanced (endless, out
// of memory); rows out to 1e30 m had no end either. Each is refused, naming its bound.
TEST_F(TrackDescriptionBounds, TreeRowsOutsideTheBoundsAreSkippedNamingTheBound)
{
    for (const RowCase& c : {RowCase{"100", "110", "0.00001", "'spacing' must be a number from 1 m to 10000 m"},
                             RowCase{"0", "1e30", "1", "'to' must be a number from 0 m to 10000 m"},
                             RowCase{"1e30", "2e30", "1", "'from' must be a number from 0 m to 10000 m"}})
    {
        m_log.Clear();
        const TrackDescription track = Parse(Describe(Trees(c.from, c.to, c.spacing)));
        EXPECT_TRUE(track.features.empty()) << c.spacing;
        EXPECT_EQ(m_log.Count(c.bound), 1) << m_log.Dump();
    }
    const TrackDescription densest = Parse(Describe(Trees("10", "190", "1")));
    EXPECT_EQ(densest.features.size(), 1u);
}

// A tiny step allocated centre-line samples without bound, and 1e-30 overflowed the
// float-to-int sample count: the step has a floor, and the slope a length.
TEST_F(TrackDescriptionBounds, SlopeStepAndLengthAreBoundedAndNamed)
{
    for (const char* step : {"1e-30", "0.0001", "0.49"})
    {
        m_log.Clear();
        EXPECT_FALSE(TrackDescription::Parse(WithStep(step), TEST_FILE).has_value()) << step;
        EXPECT_TRUE(m_log.Contains("'step' must be a number from 0.5 m to 10000 m")) << m_log.Dump();
    }
    EXPECT_TRUE(TrackDescription::Parse(WithStep("0.5"), TEST_FILE).has_value());

    m_log.Clear();
    const TrackDescription track = Parse(Describe("", R"({"length": 6000, "gradient": 10, "width": 30},
                                                          {"length": 4000, "gradient": 12, "width": 30},
                                                          {"length": 1e30, "gradient": 10, "width": 30})"));
    EXPECT_EQ(track.slope.sections.size(), 2u);
    EXPECT_EQ(m_log.Count("slope section 2: the sections add up to more than 10000 m"), 1) << m_log.Dump();
    EXPECT_FALSE(TrackDescription::Parse(Describe("", R"({"length": 1e30, "gradient": 10, "width": 30})"), TEST_FILE)
                     .has_value());
}

} // namespace
