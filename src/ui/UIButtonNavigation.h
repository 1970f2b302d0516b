#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
}

enum class NavigationAction
{
    HighLightItem = 0,
    SelectItem = 1,
    DoNathing = 2,
    qty = 3,
};
ENGINE_ENUM(NavigationAction, "NavigationAction", HighLightItem, SelectItem, DoNathing, qty)

// The game-pad navigation record of one control: the candidates in each direction, in
// order of preference, and the handler called by name when the control is chosen.
class UIButtonNavigation
{
public:
    using Candidates = std::vector<engine::Ref<engine::SceneObject>>;

    UIButtonNavigation(engine::SceneObject* aOwner, Candidates aLeft, Candidates aRight, Candidates aUp,
                       Candidates aDown, std::optional<std::string> aCallBack, NavigationAction aSelectionAction,
                       NavigationAction aDeSelectionAction);

    // The record's own name, else the method of the owner's kit button, else empty
    // (with an error line).
    std::string CallBack() const;
    void SetCallBack(std::optional<std::string> aCallBack) { callBack = std::move(aCallBack); }

    engine::Ref<engine::SceneObject> owner;
    Candidates leftNav;
    Candidates rigthNav;
    Candidates upNav;
    Candidates downNav;
    NavigationAction selectionAction = NavigationAction::HighLightItem;
    NavigationAction deSelectionAction = NavigationAction::HighLightItem;
    std::optional<std::string> callBack;
};
