#pragma once

// Declarations a reflected class puts in its body; the table itself is built in the
// class's source file with ClassBuilder (ClassBuilder.h).

namespace engine
{
class ClassInfo;
} // namespace engine

// A class whose base declares the virtual GetClass() (components and their bases).
#define ENGINE_CLASS(T)                                                                                                \
public:                                                                                                                \
    static const ::engine::ClassInfo& StaticClass();                                                                   \
    const ::engine::ClassInfo& GetClass() const override                                                               \
    {                                                                                                                  \
        return StaticClass();                                                                                          \
    }

// The first class of a hierarchy that reports its most derived class.
#define ENGINE_ROOT_CLASS(T)                                                                                           \
public:                                                                                                                \
    static const ::engine::ClassInfo& StaticClass();                                                                   \
    virtual const ::engine::ClassInfo& GetClass() const                                                                \
    {                                                                                                                  \
        return StaticClass();                                                                                          \
    }

// A plain record (no virtual class query).
#define ENGINE_RECORD(T)                                                                                               \
public:                                                                                                                \
    static const ::engine::ClassInfo& StaticClass();
