#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/Reflected.h"

#include "ui/UIController.h"
#include "ui/UISound.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class SnowboardPlayerProfile;

namespace engine
{
class SceneObject;
} // namespace engine

// What the options, achievements, leaderboard and extras screens share: the profile
// header, the input and popup listeners, the highlight kept while a popup shows, the
// tab toggles' looks ("HOVER" + "ON"/"OFF") and lookups by layout name.
class MenuScreen : public UIController
{
    ENGINE_CLASS(MenuScreen)

public:
    static constexpr const char* PROFILE_INFO = "PROFILE_INFO";
    static constexpr float FIRST_FOCUS_DELAY = 0.3f;
    static constexpr const char* TOGGLE_ON = "ON";
    static constexpr const char* TOGGLE_OFF = "OFF";

    // The base's start, then the kit's input is let go: the scene switch that led here
    // locked it, and the kit outlives the scene that locked it.
    void Start() override;
    void UpdateProfileExpInfo(int exp) override;
    void ChangeNameText(std::string nameText) override;
    void EnableImpl() override;
    void DisableImpl() override;
    void SetUIControlState(engine::SceneObject* target, bool active) override;
    void OnGamePadClose() override;

    virtual void OnBack() {}
    virtual void OnControllerBack(InputEvent& evt);
    // Has a toggle button call the screen's method of that name; offered to layouts.
    void SetToggleAction(engine::SceneObject* go, const std::string& callBack);

    // The main player's saved profile, or null.
    static SnowboardPlayerProfile* MainProfile();
    static std::string Text(std::string_view aKey);
    // The main player's name and its profile's.
    static void RenameMainPlayer(const std::string& aName);
    // The localised text of the key with {0} filled.
    static std::string Format(std::string_view aKey, const std::string& aValue);

protected:
    // A tab toggle shows "HOVER" + "ON"/"OFF" and keeps its look when the pad leaves.
    virtual bool IsTab(const engine::SceneObject* /*aObject*/) const { return false; }
    virtual bool IsCurrentTab(const engine::SceneObject* /*aObject*/) const { return false; }
    // Whether the controller's back leaves the screen now.
    virtual bool BackAllowed() const { return true; }

    engine::SceneObject* Layout() const { return templateGO.Get(); }
    // A descendant of aParent (the layout when null) by name or by "A/B" path.
    engine::SceneObject* Child(std::string_view aName, engine::SceneObject* aParent = nullptr,
                               bool aIncludeInactive = false) const;
    void SetLabel(engine::SceneObject* aParent, std::string_view aName, const std::string& aText) const;
    static void SetLabel(engine::SceneObject* aObject, const std::string& aText);
    static void SetHidden(engine::SceneObject* aObject, bool aHidden);
    static void SetToggle(engine::SceneObject* aObject, const std::string& aState);
    void Bind(engine::SceneObject* aParent, std::string_view aName, std::string_view aMethod,
              engine::Vector3 aTouchScale = {1.0f, 1.0f, 1.0f});
    // One navigation record; candidates are objects (null ones are dropped).
    void AddNav(engine::SceneObject* aOwner, std::initializer_list<engine::SceneObject*> aLeft,
                std::initializer_list<engine::SceneObject*> aRight, std::initializer_list<engine::SceneObject*> aUp,
                std::initializer_list<engine::SceneObject*> aDown, std::string aCallBack);
    // "NAME" and "PTS" from the profile, "EXP" hidden.
    void ConfigProfileHeader();
    void RefreshExperience();
    void SwitchTo(const std::string& aScene);
    // On a TV with an overscan margin: the group of layout paths is moved inside it by the
    // members that must be inside, then the title and the bottom bar are fitted.
    void FitForTV(const std::vector<std::string>& aGroup, const std::vector<std::string>& aInside);
    static void Sound(UISound aSound);

private:
    engine::EventToken m_cancelToken{};
    engine::EventToken m_deviceBackToken{};
};
