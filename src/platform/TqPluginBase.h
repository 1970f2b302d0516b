#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace TqPlugin
{

// Base of every service plugin. A kind's base class answers each call with the
// not-supported line and a neutral value; the platform implementation derives from it.
// A subclass that overrides Awake must call this one, or the registry rejects it.
class TqPluginBase : public engine::Component
{
    ENGINE_CLASS(TqPluginBase)

public:
    static constexpr const char* NOT_SUPPORTED = "This functionality is not supported by this platform.";
    static constexpr const char* VALIDATION_ERROR =
        "Plugin did not validate dependencies. Possible because Awake has been overloaded by child class.";

    void Awake() override;
    virtual bool IsImplemented() const { return false; }
    // Full class names of the plugins this one needs; nothing evaluates them.
    virtual std::vector<std::string> GetDependencies() const { return {}; }

    static void EmptyMethod();
    void ValidateDependencies() { m_hasValidatedDependencies = true; }
    // Logs and throws std::logic_error when the creation step skipped the base one.
    void CheckValidateDependencies() const;
    bool HasValidatedDependencies() const { return m_hasValidatedDependencies; }

protected:
    bool m_hasValidatedDependencies = false;
};

} // namespace TqPlugin
