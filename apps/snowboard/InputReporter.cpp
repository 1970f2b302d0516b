/*
 * Prints menu events as they happen and changes of the current controller as they are noticed.
 * Configure sets the stream and can bind the menu handlers, OnDestroy unbinds them, and Update
 * polls the controller and compares its name and availability with those of the last frame. Both
 * paths end in Print, which stays silent until a stream is set.
 */
#include "InputReporter.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Time.h"

#include "input/TqControllerAmazon.h"
#include "input/TqControllerBase.h"
#include "input/TqInput_Old.h"
#include "tools/ReportTimestamp.h"

#include <cstdio>

using Tq_SnowboardGame::LegacyInput::eInputEvent;
using Tq_SnowboardGame::LegacyInput::TqControllerBase;
using Tq_SnowboardGame::LegacyInput::TqInput_Old;

ENGINE_REGISTER_CLASS(InputReporter);

const engine::ClassInfo& InputReporter::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<InputReporter, engine::Component>("InputReporter").Build();
    return info;
}

void InputReporter::Configure(std::ostream* aOut, bool aMenuEvents)
{
    m_out = aOut;
    // The token list doubles as the mark that the handlers are bound, so calling again does not
    // bind twice. A later call with false changes the stream but leaves the handlers in place.
    if (aMenuEvents && m_tokens.empty())
    {
        ListenToMenuEvents();
    }
}

void InputReporter::ListenToMenuEvents()
{
    // Makes one handler per name. The inner lambda keeps the bare pointer, so the names must
    // outlive it, as string literals do.
    const auto menu = [this](const char* aName) {
        return [this, aName](eInputEvent& aEvent) {
            Print(std::string("menu ") + aName + " (" + engine::EnumName(aEvent.controllerType) + ")");
        };
    };
    // Each token is stored with the function that undoes it, so OnDestroy needs no list of event
    // kinds.
    m_tokens = {
        {&TqInput_Old::UnbindOkEvent, TqInput_Old::BindOkEvent(menu("ok"), this)},
        {&TqInput_Old::UnbindCancelEvent, TqInput_Old::BindCancelEvent(menu("cancel"), this)},
        {&TqInput_Old::UnbindStartEvent, TqInput_Old::BindStartEvent(menu("start"), this)},
        {&TqInput_Old::UnbindSelectEvent, TqInput_Old::BindSelectEvent(menu("select"), this)},
        {&TqInput_Old::UnbindDeviceBackEvent, TqInput_Old::BindDeviceBackEvent(menu("back"), this)},
        {&TqInput_Old::UnbindActiveEvent, TqInput_Old::BindActiveEvent(menu("device active"), this)},
        {&TqInput_Old::UnbindInactiveEvent, TqInput_Old::BindInactiveEvent(menu("device inactive"), this)},
        {&TqInput_Old::UnbindNavigateEvent, TqInput_Old::BindNavigateEvent(
                                                [this](TqInput_Old::eInputNavigation aDirection, eInputEvent& aEvent) {
                                                    Print("menu " + engine::EnumName(aDirection) + " (" +
                                                          engine::EnumName(aEvent.controllerType) + ")");
                                                },
                                                this)},
    };
}

void InputReporter::OnDestroy()
{
    // The handlers hold this and must not outlive the component.
    for (const auto& [unbind, token] : m_tokens)
    {
        unbind(token);
    }
    m_tokens.clear();
}

namespace
{

// What a player would call the device.
std::string Describe(const TqControllerBase& aController)
{
    using namespace Tq_SnowboardGame::LegacyInput;
    // Asked before Type(), so the class wins whatever type it reports; the pointer form of the
    // cast gives null on a mismatch.
    if (dynamic_cast<const TqControllerAmazon*>(&aController))
    {
        return "TV stick and remote";
    }
    switch (aController.Type())
    {
        case eControllerType::HID:
        case eControllerType::Joystick:
            return "game pad";
        case eControllerType::Xperia:
            return "slide-out pad";
        case eControllerType::Keyboard:
            return "keyboard";
        default:
            return engine::EnumName(aController.Type());
    }
}

} // namespace

void InputReporter::Update()
{
    const TqInput_Old* input = TqInput_Old::Instance();
    const TqControllerBase* current = input ? input->CurrentController() : nullptr;
    const std::string name = current ? current->Name() : std::string();
    const bool available = current && current->IsAvailable();
    // A new name wins: if availability changes in the same frame, just the active line prints.
    // Losing the controller prints nothing but stores an empty name, so the same one coming back
    // is announced as active again.
    if (name != m_controller && current)
    {
        Print("controller " + name + " (" + Describe(*current) + ") is active");
    }
    else if (available != m_available && current)
    {
        Print("controller " + name + (available ? " is back" : " is gone: its input reads neutral"));
    }
    m_controller = name;
    m_available = available;
}

void InputReporter::Print(const std::string& aWhat) const
{
    if (!m_out)
    {
        return;
    }
    char line[256];
    std::snprintf(line, sizeof line, "%s  %s\n", ReportTimestamp().c_str(), aWhat.c_str());
    *m_out << line;
}
