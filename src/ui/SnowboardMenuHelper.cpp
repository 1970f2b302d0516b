/*
 * Holds the previous and current scene keys and the start and stop times of a recording in a
 * component that survives scene loads. Instance builds the holder object on first use and hands
 * out the same helper for as long as it exists.
 */
#include "ui/SnowboardMenuHelper.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardConst.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(SnowboardMenuHelper);

const engine::ClassInfo& SnowboardMenuHelper::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<SnowboardMenuHelper, engine::Component>("SnowboardMenuHelper")
            .NonSerialized("KEY_PREV_SCENE", &SnowboardMenuHelper::KEY_PREV_SCENE)
            .NonSerialized("KEY_CURRENT_SCENE", &SnowboardMenuHelper::KEY_CURRENT_SCENE)
            .NonSerialized("RecordingStartTime", &SnowboardMenuHelper::RecordingStartTime)
            .NonSerialized("RecordingStopTime", &SnowboardMenuHelper::RecordingStopTime)
            .Build();
    return info;
}

SnowboardMenuHelper& SnowboardMenuHelper::Instance()
{
    if (SnowboardMenuHelper* current = s_instance.Get())
    {
        return *current;
    }
    engine::SceneObject* holder = engine::SceneObject::Create("SnowboardMenuHelper");
    engine::DontDestroyOnLoad(holder);
    auto* helper = holder->AddComponent<SnowboardMenuHelper>();
    s_instance = helper;
    return *helper;
}

void SnowboardMenuHelper::Awake()
{
    // Both keys start at the main menu, so a reader gets a valid scene before any switch has been
    // recorded.
    KEY_PREV_SCENE = SnowboardConst::MAIN_MENU;
    KEY_CURRENT_SCENE = SnowboardConst::MAIN_MENU;
}

float SnowboardMenuHelper::TotalRecordingTime() const
{
    // A start of 12 and a stop of 20 give 8. While a new recording runs, the stop time may still
    // be the older one, and the negative difference becomes 0.
    return std::max(RecordingStopTime - RecordingStartTime, 0.0f);
}
