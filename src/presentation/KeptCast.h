#pragma once

#include "engine/core/Object.h"

// A dynamic cast kept for as long as its source is the same live object (an object's
// type never changes, and a live object's id is its own), for the cameras' per-frame
// ways to the rider, its controller and the level.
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
        const engine::ObjectId id = static_cast<const engine::Object*>(aSource)->GetInstanceId();
        if (id != m_source)
        {
            m_source = id;
            m_target = dynamic_cast<To*>(aSource);
        }
        return m_target;
    }

private:
    mutable engine::ObjectId m_source;
    mutable To* m_target = nullptr;
};
