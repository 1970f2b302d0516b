/*
 * Registers a component whose Start loads TestManager::MAIN_TEST_SCENE, so its own scene is left
 * as soon as it starts.
 */
#include "tools/TestEntry.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include "platform/TqApplication.h"
#include "tools/TestManager.h"

ENGINE_REGISTER_CLASS(TestEntry);

const engine::ClassInfo& TestEntry::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TestEntry, engine::Component>("TestEntry").Build();
    return info;
}

void TestEntry::Start()
{
    TqApplication::LoadScene(TestManager::MAIN_TEST_SCENE);
}
