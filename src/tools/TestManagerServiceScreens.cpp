/*
 * Draws four service test screens, each as one layout box with its buttons, labels and a way back
 * to the main test scene. The GUI is immediate: a button is drawn and its press reported by the
 * same call, so DrawGUI rebuilds the whole screen at each pass and keeps results only in members.
 * Services taken from the plugins object may be null, which the screens that use them check before
 * calling them. BeginLayoutBox and EndLayoutBox have to stay paired on every path.
 */
#include "tools/TestManagerServiceScreens.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/text/Culture.h"
#include "engine/text/DateText.h"
#include "engine/ui/ImmediateGui.h"

#include "foundation/TqUtils.h"
#include "platform/TqApplication.h"
#include "platform/TqPlugins.h"
#include "platform/TqServicePlugins.h"
#include "platform/TqTime.h"
#include "tools/TestManager.h"

#include <chrono>
#include <string>

ENGINE_REGISTER_CLASS(TestManagerAnalytics);
ENGINE_REGISTER_CLASS(TestManagerDailyReward);
ENGINE_REGISTER_CLASS(TestManagerRecording);
ENGINE_REGISTER_CLASS(TestManagerShaders);

namespace
{

using engine::ImmediateGui;

constexpr float BOX_HEIGHT = 0.5f;
constexpr float GROUP_GAP = 10.0f;

// Ends a screen's box content: a gap, then a button that leaves for the main test scene. Callers
// place it last, just before EndLayoutBox.
void BackTo(const char* aLabel)
{
    ImmediateGui::Space(GROUP_GAP);
    if (ImmediateGui::Button(aLabel))
    {
        TqApplication::LoadScene(TestManager::MAIN_TEST_SCENE);
    }
}

const char* BoolText(bool aValue)
{
    return aValue ? "True" : "False";
}

// The date part, as the device writes short dates; an unset date shows as the first day.
std::string ShortDate(TqPlugin::TqDateTime aDate)
{
    // A default-constructed LocalDate serves for the unset date, so INVALID_TIME is not put
    // through the calendar conversion.
    engine::LocalDate local;
    if (aDate != TqPlugin::TqTime::INVALID_TIME)
    {
        // Flooring to whole days drops the time of day and rounds towards the earlier date, so
        // 23:59 still shows the same day. Month and day convert explicitly to unsigned only, hence
        // the double casts.
        const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(aDate)};
        local = {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                 static_cast<int>(static_cast<unsigned>(day.day()))};
    }
    return engine::DateText::ShortDate(engine::Culture::Current(), local);
}

} // namespace

const engine::ClassInfo& TestManagerAnalytics::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestManagerAnalytics, TestManagerBase>("TestManagerAnalytics").Build();
    return info;
}

void TestManagerAnalytics::DrawGUI()
{
    TqUtils::BeginLayoutBox("ANALYTICS", TqUtils::eLayoutBoxPosition::left_of_screen, BOX_HEIGHT);
    if (ImmediateGui::Button("Test analytics"))
    {
        TqUtils::TryLogAnalytics("TestEventName", "TestParameterName", "TestParameterValue");
    }
    BackTo("Back");
    TqUtils::EndLayoutBox();
}

const engine::ClassInfo& TestManagerDailyReward::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestManagerDailyReward, TestManagerBase>("TestManagerDailyReward").Build();
    return info;
}

void TestManagerDailyReward::DrawGUI()
{
    const TqPlugins* plugins = TqPlugins::Instance();
    const TqPlugin::TqTime* time = plugins != nullptr ? plugins->Time() : nullptr;
    ::TqDailyReward* reward = plugins != nullptr ? plugins->DailyReward() : nullptr;
    // Returns before the box is opened, so no BeginLayoutBox is left without its end.
    if (time == nullptr || reward == nullptr)
    {
        return;
    }
    TqUtils::BeginLayoutBox("DAILYREWARDS", TqUtils::eLayoutBoxPosition::left_of_screen, BOX_HEIGHT);
    ImmediateGui::Label("Current Date = " + ShortDate(time->GetCurrentDate()));
    ImmediateGui::Label("Initial Date = " + ShortDate(reward->GetInitialDate()));
    ImmediateGui::Label("Last Consume Date = " + ShortDate(reward->GetLastConsumeDate()));
    ImmediateGui::Label("Consecutive consume days = " + std::to_string(reward->GetConsecutiveConsumeDays()));
    // Read once per draw, so the label and the button agree; after a press the label changes at
    // the next draw.
    const bool available = reward->IsRewardAvailable();
    ImmediateGui::Label(std::string("Is reward available = ") + BoolText(available));
    if (available && ImmediateGui::Button("Consume reward"))
    {
        // The result lives in a member because the press is reported in one draw only, while the
        // labels below are drawn again each time.
        m_consumeResult = reward->ConsumeReward(m_consumeConsecutiveDays);
    }
    ImmediateGui::Label("Consume result = " + engine::EnumName(m_consumeResult));
    if (m_consumeResult == TqDailyReward::eConsumeResult::Consumed)
    {
        ImmediateGui::Label("You have consumed the reward for {" + std::to_string(m_consumeConsecutiveDays) +
                            "} consecutive days.");
    }
    BackTo("Back");
    TqUtils::EndLayoutBox();
}

const engine::ClassInfo& TestManagerRecording::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestManagerRecording, TestManagerBase>("TestManagerRecording").Build();
    return info;
}

void TestManagerRecording::DrawGUI()
{
    const TqPlugins* plugins = TqPlugins::Instance();
    TqPlugin::TqRecorder* recorder = plugins != nullptr ? plugins->Recorder() : nullptr;
    TqUtils::BeginLayoutBox("TestManagerRecording", TqUtils::eLayoutBoxPosition::left_of_screen, BOX_HEIGHT);
    // The button call comes first in the condition: swapped, a missing recorder would
    // short-circuit it and the button would not be drawn at all.
    if (ImmediateGui::Button("Start recording") && recorder != nullptr)
    {
        recorder->StartRecording();
    }
    if (ImmediateGui::Button("Stop recording") && recorder != nullptr)
    {
        recorder->StopRecording();
    }
    if (ImmediateGui::Button("Show sharing modal") && recorder != nullptr)
    {
        recorder->ShowSharingModal();
    }
    BackTo("Back to MainTestScene");
    TqUtils::EndLayoutBox();
}

const engine::ClassInfo& TestManagerShaders::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TestManagerShaders, TestManagerBase>("TestManagerShaders")
            .Field("m_materials", &TestManagerShaders::m_materials)
            .Field("m_renderer", &TestManagerShaders::m_renderer)
            .Build();
    return info;
}

void TestManagerShaders::DrawGUI()
{
    TqUtils::BeginLayoutBox("TestManagerShaders", TqUtils::eLayoutBoxPosition::left_of_screen, BOX_HEIGHT);
    engine::MeshRenderer* renderer = m_renderer.Get();
    // The two messages tell an empty material list from an unset renderer, the list being checked
    // first.
    if (m_materials.empty())
    {
        ImmediateGui::Label("m_materials is empty!!!");
    }
    else if (renderer == nullptr)
    {
        ImmediateGui::Label("MeshRenderer is null!!!");
    }
    else
    {
        for (const engine::Ref<engine::Material>& ref : m_materials)
        {
            engine::Material* material = ref.Get();
            const engine::Shader* shader = material != nullptr ? material->GetShader() : nullptr;
            // A material without a shader gets a button with an empty label that still applies it;
            // an empty material slot gets one that does nothing when pressed.
            if (ImmediateGui::Button(shader != nullptr ? shader->GetName() : std::string()) && material != nullptr)
            {
                renderer->SetMaterial(material);
            }
        }
    }
    BackTo("Back to MainTestScene");
    TqUtils::EndLayoutBox();
}
