#pragma once

#include "engine/core/Event.h"

// The paged trick list as the run's rules open it once for TV-remote players. The list
// lives above the rules and derives from this; the rules find it on the layout they show.
class SnowboardRunTrickList
{
public:
    // Raised once when the list is closed.
    static inline engine::Event<> onTrickListDone;

    virtual ~SnowboardRunTrickList() = default;

    // Keeps only the pages whose name holds the page number (1 is the first); called
    // before the list starts.
    virtual void OnlyShowPage(int page) = 0;
};
