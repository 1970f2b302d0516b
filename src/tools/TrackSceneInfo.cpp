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

void TrackSceneInfo::Awake()
{
    instance = this;
}

void TrackSceneInfo::OnDestroy()
{
    if (instance.Get() == this)
    {
        instance = nullptr;
    }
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
