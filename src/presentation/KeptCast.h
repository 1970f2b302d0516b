#pragma once

#include "engine/core/Ref.h"

// A dynamic cast kept for as long as its source is the same live object (an object's
// type never changes), for the cameras' per-frame ways to the rider and its controller.
template <class From, class To>
class KeptCast
{
public:
    To* operator()(From* aSource) const
    {
        if (!aSource)
        {
            return nullptr;
        }
        if (m_source.Get() != aSource)
        {
            m_source = aSource;
            m_target = dynamic_cast<To*>(aSource);
        }
        return m_target;
    }

private:
    mutable engine::Ref<From> m_source;
    mutable To* m_target = nullptr;
};
