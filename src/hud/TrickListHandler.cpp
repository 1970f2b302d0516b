#include "hud/TrickListHandler.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_CLASS(TrickListHandler);

const engine::ClassInfo& TrickListHandler::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TrickListHandler, engine::Component>("TrickListHandler")
                                              .Method("OnClose", &TrickListHandler::OnClose)
                                              .Build();
    return info;
}

void TrickListHandler::OnClose()
{
    onTrickListDone.Raise();
    engine::Destroy(&GetSceneObject());
}
