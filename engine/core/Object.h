#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

// Identity of a live engine object: a slot index and the generation the slot had when
// the object took it. Index 0 is never used, so a zero id is the null id.
struct ObjectId
{
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsNull() const { return index == 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

// Base of everything a weak handle can point at (scene objects, components, assets).
// Each object registers itself in a slot table on construction and frees its slot on
// destruction, bumping the generation so that old ids read as dead.
class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId GetInstanceId() const { return m_id; }
    // The text form used in log lines.
    virtual std::string ToString() const;

    // The live object with this id, or null once it has been destroyed. Inline, as
    // handle look-ups are the engine's most frequent call.
    static Object* Find(ObjectId aId)
    {
        if (aId.IsNull() || aId.index >= s_slots.size())
        {
            return nullptr;
        }
        const Slot& slot = s_slots[aId.index];
        return slot.generation == aId.generation ? slot.object : nullptr;
    }
    static std::size_t LiveCount();
    // Every live object (assets, scene objects, components), in slot order.
    static std::vector<Object*> LiveObjects();

private:
    struct Slot
    {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Single-threaded like the rest of the engine: objects are made and destroyed on the
    // main thread only. Slot 0 stays empty (the null id); it is made with the first
    // object. Constant initialisation keeps the table alive for as long as any object,
    // and handle look-ups free of a guard.
    static constinit inline std::vector<Slot> s_slots{};

    ObjectId m_id;
};

} // namespace engine
