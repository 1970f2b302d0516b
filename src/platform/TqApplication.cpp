#include "platform/TqApplication.h"

#include "engine/scene/Application.h"

bool TqApplication::isPlaying()
{
    return engine::Application::IsPlaying();
}
