#pragma once

#include "engine/core/Object.h"

// A dynamic_cast kept for the last object that passed it. Per-frame look-ups cast the
// same object frame after frame, and a live object keeps its class. Matched by instance id, so a new object at a
// reused address is cast afresh; a failed cast is not kept (a base class's constructor
// fails the cast its finished object passes). Not for an object inside its destructor.
template <class To>
class CastCache
{
public:
    // Const so that a const look-up can keep its cast: the cache is not the owner's state.
    template <class From>
    To* operator()(From* aObject) const
    {
        if (aObject == nullptr)
        {
            return nullptr;
        }
        const engine::ObjectId id = aObject->GetInstanceId();
        if (id != m_id)
        {
            To* cast = dynamic_cast<To*>(aObject);
            if (cast == nullptr)
            {
                return nullptr;
            }
            m_id = id;
            m_cast = cast;
        }
        return m_cast;
    }

private:
    mutable engine::ObjectId m_id;
    mutable To* m_cast = nullptr;
};
