#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "rider/SnowboardGrindTrack.h"
#include "tools/TrackCentreLine.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
} // namespace engine

// What a built track scene knows about itself: where it came from, its size, its rails
// for the rider's grind search, and its centre line for placing and reporting. One per
// track scene, on the level info's object; the builder fills it before the scene wakes.
class TrackSceneInfo : public engine::Component
{
    ENGINE_CLASS(TrackSceneInfo)

public:
    struct Summary
    {
        // Along the centre line over the snow, and from its top to its bottom, m.
        float length = 0.0f;
        float drop = 0.0f;
        int triangleCount = 0;
        // Built features by kind, in name order.
        std::map<std::string, int> features;
    };

    void Awake() override;
    void OnDestroy() override;

    // The track info of the loaded scene, or null.
    static TrackSceneInfo* Instance() { return instance.Get(); }

    const std::string& DescriptionFile() const { return m_descriptionFile; }
    const Summary& GetSummary() const { return m_summary; }
    const std::vector<SnowboardGrindTrack>& GrindTracks() const { return m_grindTracks; }
    const TrackCentreLine& CentreLine() const { return m_centreLine; }
    engine::SceneObject* Finish() const { return m_finish.Get(); }

    void Fill(std::string aDescriptionFile, Summary aSummary, TrackCentreLine aCentreLine);
    void AddGrindTrack(SnowboardGrindTrack aTrack) { m_grindTracks.push_back(std::move(aTrack)); }
    void SetFinish(engine::SceneObject* aFinish);

private:
    static const std::vector<SnowboardGrindTrack>* LoadedGrindTracks();

    std::string m_descriptionFile;
    Summary m_summary;
    std::vector<SnowboardGrindTrack> m_grindTracks;
    TrackCentreLine m_centreLine;
    engine::Ref<engine::SceneObject> m_finish;

    static inline engine::Ref<TrackSceneInfo> instance;
};
