#include "engine/core/Object.h"

#include <vector>

namespace engine
{

namespace
{

struct Slot
{
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// Single-threaded like the rest of the engine: objects are made and destroyed on the
// main thread only.
// Slot 0 stays empty (the null id); it is made with the first object. Constant
// initialisation keeps the table alive for as long as any object, and handle lookups
// free of a guard.
struct Registry
{
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

constinit Registry g_registry;

Registry& GetRegistry()
{
    return g_registry;
}

} // namespace

Object::Object()
{
    Registry& registry = GetRegistry();
    std::uint32_t index;
    if (!registry.freeSlots.empty())
    {
        index = registry.freeSlots.back();
        registry.freeSlots.pop_back();
    }
    else
    {
        if (registry.slots.empty())
        {
            registry.slots.emplace_back();
        }
        index = static_cast<std::uint32_t>(registry.slots.size());
        registry.slots.emplace_back();
    }
    Slot& slot = registry.slots[index];
    slot.object = this;
    m_id = {index, slot.generation};
    ++registry.live;
}

Object::~Object()
{
    Registry& registry = GetRegistry();
    Slot& slot = registry.slots[m_id.index];
    slot.object = nullptr;
    ++slot.generation;
    registry.freeSlots.push_back(m_id.index);
    --registry.live;
}

std::string Object::ToString() const
{
    return "Object#" + std::to_string(m_id.index);
}

Object* Object::Find(ObjectId aId)
{
    const Registry& registry = GetRegistry();
    if (aId.IsNull() || aId.index >= registry.slots.size())
    {
        return nullptr;
    }
    const Slot& slot = registry.slots[aId.index];
    return slot.generation == aId.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount()
{
    return GetRegistry().live;
}

} // namespace engine
