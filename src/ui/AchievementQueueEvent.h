#pragma once

#include "engine/core/Event.h"

// The achievement queue's end: raised once its last popup has closed, with the experience
// its popups summed. The queue stands above the screen framework, so the event lives here
// where every screen can hear it.
struct AchievementQueueEvent
{
    static inline engine::Event<int> OnComplete;
};
