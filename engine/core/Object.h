#pragma once

#include <cstdint>
#include <string>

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

    // The live object with this id, or null once it has been destroyed.
    static Object* Find(ObjectId aId);
    static std::size_t LiveCount();

private:
    ObjectId m_id;
};

} // namespace engine
