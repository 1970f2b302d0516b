#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// The paged trick list on its own layout, as far as the run shows it: reduced to one
// page, and closing announces itself and removes the list.
class TrickListHandler : public engine::Component
{
    ENGINE_CLASS(TrickListHandler)

public:
    using TrickListEventHandler = engine::Event<>;

    // Shows only the given page, counted from 1.
    void OnlyShowPage(int aPage) { shownPage = aPage; }
    int ShownPage() const { return shownPage; }
    // Raises onTrickListDone and removes the list.
    void OnClose();

    static inline TrickListEventHandler onTrickListDone;

private:
    int shownPage = 0;
};
