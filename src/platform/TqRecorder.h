#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

// The screen-video recorder plugin. This platform has no recorder: it is never
// supported, so callers that test IsSupported record nothing.
class TqRecorder : public engine::Component
{
    ENGINE_CLASS(TqRecorder)

public:
    virtual bool IsSupported() const { return false; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool aEnabled) { enabled = aEnabled; }
    virtual void StartRecording() {}
    virtual void StopRecording() {}

private:
    bool enabled = false;
};
