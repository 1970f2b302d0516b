/*
 * Gives test screens a shared frame and a stored text size. While enabled, the component is a GUI
 * drawer, and each OnGUI pass draws the text-size buttons, then the subclass's DrawGUI, then QUIT.
 * The size lives only in the stored settings, so a step reads it, changes it and writes it back.
 */
#include "tools/TestManagerBase.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/ImmediateGui.h"

#include "foundation/TqLogHandler.h"
#include "platform/TqApplication.h"

#include <algorithm>

ENGINE_REGISTER_CLASS(TestManagerBase);

const engine::ClassInfo& TestManagerBase::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestManagerBase, engine::Component>("TestManagerBase").Build();
    return info;
}

float TestManagerBase::TextSize()
{
    const float stored = engine::StoredSettings::GetFloat(TEXT_SIZE_KEY, DEFAULT_TEXT_SIZE);
    // An out-of-range value is corrected only here: at 1.0, LARGER TEXT stores 1.01, which reads
    // back as 1.0, so the next SMALLER TEXT stores 0.99.
    return std::clamp(stored, MIN_TEXT_SIZE, MAX_TEXT_SIZE);
}

void TestManagerBase::SetTextSize(float aValue)
{
    engine::StoredSettings::SetFloat(TEXT_SIZE_KEY, aValue);
}

bool TestManagerBase::Button(std::string_view aLabel)
{
    // Worked out on each call, so it follows the screen size: 1080 pixels give 54.
    const float height = GUILAYOUTBUTTONHEIGHT_PERCENT * static_cast<float>(engine::Screen::Height());
    return engine::ImmediateGui::Button(aLabel, height);
}

void TestManagerBase::Awake()
{
    GetSceneObject().AddComponent<TqLogHandler>();
}

void TestManagerBase::OnEnable()
{
    engine::ImmediateGui::AddDrawer(*this);
}

void TestManagerBase::OnDisable()
{
    engine::ImmediateGui::RemoveDrawer(*this);
}

void TestManagerBase::OnGUI()
{
    using engine::ImmediateGui;
    if (ImmediateGui::Button("LARGER TEXT"))
    {
        SetTextSize(TextSize() + TEXT_SIZE_STEP);
    }
    if (ImmediateGui::Button("SMALLER TEXT"))
    {
        SetTextSize(TextSize() - TEXT_SIZE_STEP);
    }
    if (ImmediateGui::Button("RESET TEXT SIZE"))
    {
        SetTextSize(DEFAULT_TEXT_SIZE);
    }
    DrawGUI();
    if (ImmediateGui::Button("QUIT"))
    {
        TqApplication::Quit();
    }
}
