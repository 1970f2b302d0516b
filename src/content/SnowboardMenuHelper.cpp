/*
 * Provides one component that survives scene loads and carries menu state between scenes. The
 * first access creates its holder object, and later accesses return the same component while the
 * stored reference still resolves. The track record picks its newly unlocked entry by the global
 * game mode at the moment of each call.
 */
#include "content/SnowboardMenuHelper.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

#include "content/SnowboardConst.h"

#include <algorithm>
#include <utility>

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

int TrackSelectionHandlerHelper::ModeIndex()
{
    // The enum value itself is the index into arrays of four, so each mode listed here must have a
    // value from 0 to 3. Listing another mode means checking its value and the array sizes.
    switch (SnowboardConst::GAME_MODE)
    {
        case eSnowboardGameMode::Freestyle:
        case eSnowboardGameMode::BigAir:
        case eSnowboardGameMode::Halfpipe:
        case eSnowboardGameMode::Boardercross:
            return static_cast<int>(SnowboardConst::GAME_MODE);
        default:
            engine::Log::Warning("INVALID GAME MODE");
            return static_cast<int>(eSnowboardGameMode::Freestyle);
    }
}

const std::string& TrackSelectionHandlerHelper::NEW_UNLOCKED_TRACK() const
{
    return unlockedTrackIds[ModeIndex()];
}

void TrackSelectionHandlerHelper::SetNEW_UNLOCKED_TRACK(std::string aTrackId)
{
    unlockedTrackIds[ModeIndex()] = std::move(aTrackId);
}

SnowboardMenuHelper& SnowboardMenuHelper::Instance()
{
    if (SnowboardMenuHelper* current = s_instance.Get())
    {
        return *current;
    }
    engine::SceneObject* holder = engine::SceneObject::Create("SnowboardMenuHelper");
    // Without this the holder would be destroyed with the scene it was created in, and the next
    // access would start with a new component and lose the state.
    engine::DontDestroyOnLoad(holder);
    auto* helper = holder->AddComponent<SnowboardMenuHelper>();
    s_instance = helper;
    return *helper;
}

void SnowboardMenuHelper::Awake()
{
    KEY_PREV_SCENE = SnowboardConst::MAIN_MENU;
    KEY_CURRENT_SCENE = SnowboardConst::MAIN_MENU;
}

float SnowboardMenuHelper::TotalRecordingTime() const
{
    // A start of 12 with a stop still at 0 gives 0 rather than -12.
    return std::max(RecordingStopTime - RecordingStartTime, 0.0f);
}
