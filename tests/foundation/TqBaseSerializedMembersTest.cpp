#include "foundation/TqBaseSerializedMembers.h"

#include "engine/reflection/ClassRegistry.h"

#include "foundation/EncriptionSettings.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class MissingSettings : public TqBaseSerializedMembers<MissingSettings>
{
    ENGINE_CLASS(MissingSettings)

public:
    MissingSettings() = default;
    int value = 0;
};

const engine::ClassInfo& MissingSettings::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<MissingSettings, TqBaseSerializedMembers<MissingSettings>>("Tests.MissingSettings")
            .Field("value", &MissingSettings::value)
            .Build();
    return info;
}

TEST(TqBaseSerializedMembers, LoadsTheAssetNamedAfterTheClassOnce)
{
    test::TestWorld world;
    engine::Resources::SetAssetsRoot(SNOWBOARD_TEST_ASSETS);
    EncriptionSettings* settings = EncriptionSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(EncriptionSettings::Instance(), settings);
    EXPECT_EQ(settings->COMMON_IV.size(), 8u);
}

TEST(TqBaseSerializedMembers, MissingAssetIsLookedForOnEveryAccess)
{
    test::TestWorld world;
    EXPECT_EQ(MissingSettings::Instance(), nullptr);
    EXPECT_EQ(MissingSettings::Instance(), nullptr);

    auto supplied = std::make_unique<MissingSettings>();
    supplied->value = 4;
    engine::Resources::Register("Tests.MissingSettings", std::move(supplied));
    ASSERT_NE(MissingSettings::Instance(), nullptr);
    EXPECT_EQ(MissingSettings::Instance()->value, 4);
}

} // namespace
