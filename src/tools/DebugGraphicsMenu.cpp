/*
 * Runs a quality menu that typed text opens and closes. Update gathers typed characters and flips
 * between Display and Hide, which share the showing flag and the list of hidden objects; OnGUI
 * draws only while the flag is set. A row finds its table entry by name, reads the level through
 * the getter, passes it to the slider and writes the result back through the setter. Hide then
 * applies the chosen levels.
 */
#include "tools/DebugGraphicsMenu.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImmediateGui.h"

#include "content/SnowboardCheat.h"
#include "foundation/TqUtils.h"
#include "framework/TqQualitySettings.h"
#include "framework/eQualityLevel.h"

#include <cmath>
#include <string_view>

ENGINE_REGISTER_CLASS(DebugGraphicsMenu);

namespace
{

using Tq_GameplayFramework::eQualityLevel;
using Tq_GameplayFramework::TqQualitySettings;

// Ties a row's name to a static getter and setter, so the drawing loop handles every setting
// without code of its own for it.
struct QualityOption
{
    const char* name;
    eQualityLevel (*get)();
    void (*set)(eQualityLevel);
};

// The names are matched exactly against the scene's options, spelling and case included, so
// renaming an entry here drops the row from scenes that use the old name.
constexpr QualityOption QUALITY_OPTIONS[] = {
    {"shadowQuality", TqQualitySettings::ShadowQuality, TqQualitySettings::SetShadowQuality},
    {"fogQuality", TqQualitySettings::FogQuality, TqQualitySettings::SetFogQuality},
    {"environmentShaderQuality", TqQualitySettings::EnvironmentShaderQuality,
     TqQualitySettings::SetEnvironmentShaderQuality},
    {"environmentGeometryQuality", TqQualitySettings::EnvironmentGeometryQuality,
     TqQualitySettings::SetEnvironmentGeometryQuality},
    {"pawnQuality", TqQualitySettings::PawnQuality, TqQualitySettings::SetPawnQuality},
    {"memoryQuality", TqQualitySettings::MemoryQuality, TqQualitySettings::SetMemoryQuality},
    {"particleQuality", TqQualitySettings::ParticleQuality, TqQualitySettings::SetParticleQuality},
    {"effectsQuality", TqQualitySettings::EffectsQuality, TqQualitySettings::SetEffectsQuality},
    {"vegitationQuality", TqQualitySettings::VegitationQuality, TqQualitySettings::SetVegitationQuality},
    {"animatedPropQuality", TqQualitySettings::AnimatedPropQuality, TqQualitySettings::SetAnimatedPropQuality},
    {"levelDrawDistanceQuality", TqQualitySettings::LevelDrawDistanceQuality,
     TqQualitySettings::SetLevelDrawDistanceQuality},
};

// The slider's upper end. DrawOption casts whole numbers from 0 up to this, so the levels must run
// without gaps and end at Ultra.
constexpr int HIGHEST_LEVEL = static_cast<int>(eQualityLevel::Ultra);
constexpr const char* BOX_ID = "DebugGraphicsMenu";
constexpr float BUTTON_HEIGHT = 60.0f;

// The pointer leads into the constant table and stays valid for the whole run; null means no entry
// has that name.
const QualityOption* FindOption(std::string_view aName)
{
    for (const QualityOption& option : QUALITY_OPTIONS)
    {
        if (aName == option.name)
        {
            return &option;
        }
    }
    return nullptr;
}

} // namespace

const engine::ClassInfo& DebugGraphicsMenu::StaticClass()
{
    using Self = DebugGraphicsMenu;
    static const engine::ClassInfo info = engine::ClassBuilder<Self, engine::Component>("DebugGraphicsMenu")
                                              .Field("options", &Self::options)
                                              .Field("closeButton", &Self::closeButton)
                                              .Field("boxHeight", &Self::boxHeight)
                                              .Build();
    return info;
}

void DebugGraphicsMenu::OnEnable()
{
    // The callback captures this component, so OnDisable has to take the cheat out again or the
    // registry would keep a dangling pointer.
    SnowboardCheat::AddCheat(CHEAT_NAME, [this] { Display(); });
    engine::ImmediateGui::AddDrawer(*this);
    // Unknown names are reported here, once per enabling, because OnGUI skips them silently on
    // every pass.
    for (const std::string& name : options)
    {
        if (FindOption(name) == nullptr)
        {
            engine::Log::Warning("DebugGraphicsMenu: no quality level named \"" + name + "\"; the row is left out");
        }
    }
}

void DebugGraphicsMenu::Update()
{
    const std::string_view cheat = CHEAT_NAME;
    m_typed += engine::Input::InputString();
    // Only the newest characters are kept, so stray typing before the name does no harm:
    // "XGRAPHICS" is nine long, loses its first character and matches.
    if (m_typed.size() > cheat.size())
    {
        m_typed.erase(0, m_typed.size() - cheat.size());
    }
    if (m_typed != cheat)
    {
        return;
    }
    // Without this the text would still match on the next frame, and the menu would flip again
    // with no key pressed.
    m_typed.clear();
    if (showing)
    {
        Hide();
    }
    else
    {
        Display();
    }
}

void DebugGraphicsMenu::OnGUI()
{
    if (!showing)
    {
        return;
    }
    TqUtils::BeginLayoutBox(BOX_ID, TqUtils::eLayoutBoxPosition::left_of_screen, boxHeight);
    for (const std::string& name : options)
    {
        if (const QualityOption* option = FindOption(name))
        {
            // The setter runs on each pass, even when the slider has not moved; the level is then
            // simply written back.
            option->set(static_cast<eQualityLevel>(DrawOption(static_cast<int>(option->get()), name)));
        }
    }
    const bool close = engine::ImmediateGui::Button(closeButton, BUTTON_HEIGHT);
    TqUtils::EndLayoutBox();
    // Acted on only after the layout box has ended, so the box is complete before the menu closes.
    if (close)
    {
        Hide();
    }
}

void DebugGraphicsMenu::OnDisable()
{
    SnowboardCheat::RemoveCheat(CHEAT_NAME);
    engine::ImmediateGui::RemoveDrawer(*this);
}

void DebugGraphicsMenu::Display()
{
    // Taken whole first: hiding a parent must not keep its children off the list.
    for (engine::Transform* part : engine::FindObjectsOfType<engine::Transform>())
    {
        // The marker may stand anywhere in the name, not just at its start.
        if (part->GetName().find(HIDDEN_NAME_PART) != std::string::npos)
        {
            mainmenuParts.emplace_back(part);
            part->GetSceneObject().SetActive(false);
        }
    }
    showing = true;
    engine::Log::Info("DebugGraphicsMenu: open, hidden objects: " + std::to_string(mainmenuParts.size()));
}

void DebugGraphicsMenu::Hide()
{
    for (const engine::Ref<engine::Transform>& part : mainmenuParts)
    {
        // An object may have gone while the menu was open; its reference then gives null and is
        // passed over.
        if (engine::Transform* shown = part.Get())
        {
            shown->GetSceneObject().SetActive(true);
        }
    }
    TqQualitySettings::ApplyQualitySettings();
    showing = false;
    engine::Log::Info("DebugGraphicsMenu: closed, quality settings applied");
}

int DebugGraphicsMenu::DrawOption(int aCurrentLevel, const std::string& aLabel)
{
    engine::ImmediateGui::BeginHorizontal();
    engine::ImmediateGui::Label(aLabel);
    engine::ImmediateGui::Label(engine::EnumName(static_cast<eQualityLevel>(aCurrentLevel)));
    engine::ImmediateGui::EndHorizontal();
    // The slider works in floats, so its result lies between levels until rounded: 1.4 gives level
    // 1, 1.6 gives level 2.
    const float value = engine::ImmediateGui::HorizontalSlider(static_cast<float>(aCurrentLevel), 0.0f,
                                                               static_cast<float>(HIGHEST_LEVEL));
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    return static_cast<int>(std::nearbyint(value));
}
