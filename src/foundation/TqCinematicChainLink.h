#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace TqShared
{

// One link of a chain of cinematic viewpoints, shared by both framework copies: when its
// move ends it hands each manager viewing it on to the next viewpoint, or, as the last
// link, announces the end of the chain on the static event of its class (Chain, so each
// viewpoint class has an event of its own). A last link whose move has ended stays shown
// and announces the end again on every step that asks.
template <class Chain>
class TqCinematicChainLink
{
public:
    using CinematicViewpointDelegate = engine::Event<>;

    bool IsLastCinematicViewpoint() const { return m_isLastCinematicViewpoint; }
    void SetIsLastCinematicViewpoint(bool aValue) { m_isLastCinematicViewpoint = aValue; }

    static inline CinematicViewpointDelegate OnLastCinematicViewpointEnd;

protected:
    // aViewers is taken as a copy: moving a viewer on ends this viewpoint's view and so
    // changes its list.
    template <class Viewer>
    void EndCinematicLink(std::vector<Viewer> aViewers) const
    {
        if (m_isLastCinematicViewpoint)
        {
            OnLastCinematicViewpointEnd.Raise();
            return;
        }
        for (const Viewer& viewer : aViewers)
        {
            if (auto* manager = ManagerOf(viewer))
            {
                manager->GoToNextViewpoint();
            }
        }
    }

    bool m_isLastCinematicViewpoint = false;

private:
    template <class Manager>
    static Manager* ManagerOf(Manager* aViewer)
    {
        return aViewer;
    }
    template <class Manager>
    static Manager* ManagerOf(const engine::Ref<Manager>& aViewer)
    {
        return aViewer.Get();
    }
};

} // namespace TqShared
