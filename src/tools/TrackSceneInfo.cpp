#include "tools/TrackSceneInfo.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_CLASS(TrackSceneInfo);

const engine::ClassInfo& TrackSceneInfo::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TrackSceneInfo, engine::Component>("TrackSceneInfo").Build();
    return info;
}

// No level info of the game holds the rails yet, so the track's own list answers the
// rider's rail search while this track scene is loaded.
void TrackSceneInfo::Awake()
{
    instance = this;
    SnowboardGrindTrack::SetLevelTracksSource(&TrackSceneInfo::LoadedGrindTracks);
}

void TrackSceneInfo::OnDestroy()
{
    if (instance.Get() == this)
    {
        instance = nullptr;
    }
}

const std::vector<SnowboardGrindTrack>* TrackSceneInfo::LoadedGrindTracks()
{
    const TrackSceneInfo* loaded = Instance();
    return loaded ? &loaded->m_grindTracks : nullptr;
}

void TrackSceneInfo::Fill(std::string aDescriptionFile, Summary aSummary, TrackCentreLine aCentreLine)
{
    m_descriptionFile = std::move(aDescriptionFile);
    m_summary = std::move(aSummary);
    m_centreLine = std::move(aCentreLine);
}

void TrackSceneInfo::SetFinish(engine::SceneObject* aFinish)
{
    m_finish = aFinish;
}
