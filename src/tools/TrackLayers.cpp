/*
 * Copies each layer table entry's name into the engine, first while REGISTERED is initialised and
 * again whenever Register is called.
 */
#include "tools/TrackLayers.h"

#include "engine/scene/SceneObject.h"

#include <string>

namespace
{

[[maybe_unused]] const bool REGISTERED = [] {
    TrackLayers::Register();
    return true;
}();

} // namespace

void TrackLayers::Register()
{
    for (const Entry& entry : TABLE)
    {
        engine::SceneObject::SetLayerName(entry.layer, std::string(entry.name));
    }
}
