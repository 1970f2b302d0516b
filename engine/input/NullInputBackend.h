#pragma once

#include "engine/input/InputBackend.h"

namespace engine
{

// The default backend: no device, so nothing is ever pressed or touched.
class NullInputBackend final : public InputBackend
{
public:
    void Poll(InputState&) override {}
};

} // namespace engine
