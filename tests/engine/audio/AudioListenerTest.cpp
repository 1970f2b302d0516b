/*
 * Reads the listener's spectrum first without a provider, then with one that writes a single bin.
 */
#include "engine/audio/AudioListener.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <array>

TEST(AudioListener, SpectrumIsSilentWithoutProviderAndFilledByOne)
{
    test::TestWorld world;
    std::array<float, 64> bins{};
    // A non-zero fill shows that the call itself writes the silence.
    bins.fill(9.0f);
    engine::AudioListener::GetSpectrumData(bins, 0, engine::FFTWindow::Rectangular);
    EXPECT_FLOAT_EQ(bins[0], 0.0f);

    engine::AudioListener::SetSpectrumProvider([](std::span<float> aBins, int aChannel, engine::FFTWindow) {
        aBins[1] = 0.25f + static_cast<float>(aChannel);
    });
    engine::AudioListener::GetSpectrumData(bins, 1, engine::FFTWindow::BlackmanHarris);
    // 0.25 plus channel 1 gives 1.25.
    EXPECT_FLOAT_EQ(bins[1], 1.25f);
    EXPECT_FLOAT_EQ(bins[2], 0.0f);
}
