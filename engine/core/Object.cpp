/*
 * Gives each object a slot in the table that Object::Find reads, and takes the slot back on
 * destruction. Freed slots are reused last in, first out, and the generation tells the new
 * occupant from the old one.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine
{

namespace
{

struct Registry
{
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

constinit Registry g_registry;

} // namespace

Object::Object()
{
    Registry& registry = g_registry;
    std::vector<Slot>& slots = s_slots;
    std::uint32_t index;
    if (!registry.freeSlots.empty())
    {
        index = registry.freeSlots.back();
        registry.freeSlots.pop_back();
    }
    else
    {
        if (slots.empty())
        {
            // Uses up index 0, so the first object gets id {1, 1}; if it dies, the next one gets
            // {1, 2}.
            slots.emplace_back();
        }
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    // Taken after the table has grown, since growth may move the slots.
    Slot& slot = slots[index];
    slot.object = this;
    m_id = {index, slot.generation};
    ++registry.live;
}

Object::~Object()
{
    Registry& registry = g_registry;
    Slot& slot = s_slots[m_id.index];
    slot.object = nullptr;
    ++slot.generation;
    registry.freeSlots.push_back(m_id.index);
    --registry.live;
}

std::string Object::ToString() const
{
    return "Object#" + std::to_string(m_id.index);
}

std::size_t Object::LiveCount()
{
    return g_registry.live;
}

std::vector<Object*> Object::LiveObjects()
{
    std::vector<Object*> live;
    live.reserve(g_registry.live);
    for (const Slot& slot : s_slots)
    {
        if (slot.object != nullptr)
        {
            live.push_back(slot.object);
        }
    }
    return live;
}

} // namespace engine
