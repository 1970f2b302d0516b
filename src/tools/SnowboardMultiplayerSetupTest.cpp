/*
 * Registers two components that add no behaviour to their bases and builds each one's class
 * description on first request.
 */
#include "tools/SnowboardMultiplayerSetupTest.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(SnowboardMultiplayerSetupTest);
ENGINE_REGISTER_CLASS(TqMarketingScreenshots);

const engine::ClassInfo& SnowboardMultiplayerSetupTest::StaticClass()
{
    // Built once, on the first call; later calls return the same object, so the reference stays
    // valid.
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardMultiplayerSetupTest, Tq_GameplayFramework::TqFrameworkBehaviour>(
            "SnowboardMultiplayerSetupTest")
            .Build();
    return info;
}

const engine::ClassInfo& TqMarketingScreenshots::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqMarketingScreenshots, engine::Component>("TqMarketingScreenshots").Build();
    return info;
}
