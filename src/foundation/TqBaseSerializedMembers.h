#pragma once

#include "engine/core/Ref.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Resources.h"

// Base of a settings asset T that loads itself on first use from the resource named
// after T's full class name (Resources/<full name>.json). A missing resource is looked
// for again on every access. The resource cache owns the asset.
template <class T>
class TqBaseSerializedMembers : public engine::Asset
{
    ENGINE_CLASS(TqBaseSerializedMembers)

public:
    // Null while the resource is missing.
    static T* Instance()
    {
        ValidateExistance();
        return instance.Get();
    }

    static void ValidateExistance()
    {
        if (instance.Get() == nullptr && engine::Engine::HasInstance())
        {
            instance = engine::Resources::Load<T>(T::StaticClass().FullName());
        }
    }

protected:
    TqBaseSerializedMembers() = default;

private:
    static inline engine::Ref<T> instance;
};

template <class T>
const engine::ClassInfo& TqBaseSerializedMembers<T>::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqBaseSerializedMembers<T>, engine::Asset>("TqBaseSerializedMembers").Abstract().Build();
    return info;
}
