#pragma once

namespace engine
{

class InputState;

// A source of device input. The Input facade polls the current backend once per frame,
// before the fixed steps, after the state's one-frame data has been cleared.
class InputBackend
{
public:
    virtual ~InputBackend() = default;
    virtual void Poll(InputState& aState) = 0;
};

} // namespace engine
