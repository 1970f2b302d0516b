/*
 * Stores the navigation candidates and actions of one control and works out which handler name to
 * call for it.
 */
#include "ui/UIButtonNavigation.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/KitButton.h"

UIButtonNavigation::UIButtonNavigation(engine::SceneObject* aOwner, Candidates aLeft, Candidates aRight, Candidates aUp,
                                       Candidates aDown, std::optional<std::string> aCallBack,
                                       NavigationAction aSelectionAction, NavigationAction aDeSelectionAction)
    : owner(aOwner)
    , leftNav(std::move(aLeft))
    , rigthNav(std::move(aRight))
    , upNav(std::move(aUp))
    , downNav(std::move(aDown))
    , selectionAction(aSelectionAction)
    , deSelectionAction(aDeSelectionAction)
    , callBack(std::move(aCallBack))
{
}

std::string UIButtonNavigation::CallBack() const
{
    // A name that was set wins even if it is an empty string; only an unset optional falls through
    // to the button.
    if (callBack)
    {
        return *callBack;
    }
    if (const engine::SceneObject* object = owner.Get())
    {
        if (const auto* button = object->GetComponent<engine::KitButton>())
        {
            // Read on each call, so a later change of the button's method is picked up.
            return button->methodToInvoke;
        }
    }
    engine::Log::Error("Call Back can't be null!");
    return {};
}
