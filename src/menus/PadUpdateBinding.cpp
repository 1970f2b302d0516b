/*
 * Subscribes one screen at a time to the input singleton's update event: Bind drops the former
 * subscription first, and a zero token means none is held.
 */
#include "menus/PadUpdateBinding.h"

#include "ui/UIController.h"

using Tq_SnowboardGame::LegacyInput::TqInput_Old;

void PadUpdateBinding::Bind(UIController& aScreen)
{
    Unbind();
    if (TqInput_Old* input = TqInput_Old::Instance())
    {
        m_token = input->BindUpdateEvent([&aScreen] { aScreen.OnXperiaUpdate(); }, &aScreen);
    }
}

void PadUpdateBinding::Unbind()
{
    TqInput_Old* input = TqInput_Old::Instance();
    if (input != nullptr && m_token.value != 0)
    {
        input->UnbindUpdateEvent(m_token);
    }
    m_token = {};
}
