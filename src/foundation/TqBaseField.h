#pragma once

#include "engine/reflection/ClassBuilder.h"

#include <type_traits>

namespace TqShared
{

// A base class's data member as a member of Derived. A class's field table names its
// fields through the class itself, so a field a shared base declares is registered as
// BaseField<Derived>(&Base::member).
template <class Derived, class F, class Base>
requires std::is_base_of_v<Base, Derived>
constexpr F Derived::*BaseField(F Base::*aMember)
{
    return aMember;
}

// The class a field-table builder builds.
template <class Builder>
struct TqBuiltClass;

template <class T, class Base>
struct TqBuiltClass<engine::ClassBuilder<T, Base>>
{
    using type = T;
};

template <class Builder>
using TqBuiltClassOf = typename TqBuiltClass<std::remove_cvref_t<Builder>>::type;

} // namespace TqShared
