#include "tools/TrackLayers.h"

#include "engine/scene/SceneObject.h"

#include <string>

void TrackLayers::Register()
{
    for (const Entry& entry : TABLE)
    {
        engine::SceneObject::SetLayerName(entry.layer, std::string(entry.name));
    }
}
