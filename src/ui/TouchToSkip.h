#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class SceneObject;
}

// Sends its message on every frame the player touches the screen or holds any key.
class TouchToSkip : public engine::Component
{
    ENGINE_CLASS(TouchToSkip)

public:
    void Update() override;
    void Skip();

    engine::Ref<engine::SceneObject> targetListener;
    std::string targetMessage;
};

// Shows one of its children, chosen at random when it starts.
class UIShowRandomChild : public engine::Component
{
    ENGINE_CLASS(UIShowRandomChild)

public:
    void Start() override { OnlyShowOneChild(); }
    void OnlyShowOneChild();
};

// A comparer of list records that keeps their order: every pair compares equal.
class RecordListSorter
{
public:
    template <class Record>
    int Compare(const Record& /*a*/, const Record& /*b*/) const
    {
        return 0;
    }
};
