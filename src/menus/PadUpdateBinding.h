#pragma once

#include "engine/core/Event.h"

class UIController;

// Ties a screen's OnXperiaUpdate to the input singleton's per-frame update, so that the
// item the pad is on stays highlighted whatever else redrew it. A screen binds it in its
// enable step and unbinds it in its disable step.
class PadUpdateBinding
{
public:
    void Bind(UIController& aScreen);
    void Unbind();

private:
    engine::EventToken m_token{};
};
