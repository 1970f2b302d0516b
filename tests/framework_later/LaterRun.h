#pragma once

#include "engine/reflection/Value.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

#include "framework_later/TqPlayerProfile.h"
#include "framework_later/TqPlayerState.h"
#include "support/TestWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace TqGameplay
{
class TqGame;
class TqWorldInfo;
} // namespace TqGameplay

namespace laterrun
{

// What the framework events of a run reached, in order.
std::vector<std::string>& Events();

class RunPlayerState : public TqGameplay::TqPlayerState
{
    ENGINE_CLASS(RunPlayerState)

public:
    std::unique_ptr<TqGameplay::TqPlayerResults> CreatePlayerResults() const override;
};

// A concrete profile over the base data record.
class RunProfile : public TqGameplay::TqPlayerProfile
{
public:
    RunProfile();
    float Progress() const override { return 0.5f; }
    TqGameplay::TqPlayerProfileData* Data() const override { return m_data.get(); }
    void SetData(std::unique_ptr<TqGameplay::TqPlayerProfileData> aData) override { m_data = std::move(aData); }

private:
    std::unique_ptr<TqGameplay::TqPlayerProfileData> m_data;
};

void SetField(engine::Component& aComponent, const std::string& aName, const engine::Value& aValue);

// A rules-object template "Rules" with all its templates in the game database, and a
// track scene "Track" with a level info and a spawn point "start_A".
class LaterRun
{
public:
    static constexpr const char* TEMPLATE_NAME = "Rules";
    static constexpr const char* TRACK_SCENE = "Track";

    LaterRun();

    template <class T>
    T* MakeTemplate(const std::string& aName)
    {
        engine::Engine& engine = world.Engine();
        return engine.CreateObject(aName, &engine.GetTemplateScene())->template AddComponent<T>();
    }
    static engine::Value Id(const engine::Object* aObject) { return engine::Value(aObject->GetInstanceId()); }

    test::TestWorld world;
    TqGameplay::TqGame* rulesTemplate = nullptr;
};

} // namespace laterrun
