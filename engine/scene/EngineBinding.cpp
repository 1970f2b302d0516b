#include "engine/scene/EngineBinding.h"

#include <memory>

namespace engine
{

namespace
{

// Shared by the binding's hooks; the engine frees them when it goes, and with the last
// one this guard, which unbinds.
class Guard
{
public:
    Guard(bool& aBound, std::function<void()> aOnGone)
        : m_bound(aBound)
        , m_onGone(std::move(aOnGone))
    {
    }
    ~Guard()
    {
        m_bound = false;
        if (m_onGone)
        {
            m_onGone();
        }
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    bool& m_bound;
    std::function<void()> m_onGone;
};

} // namespace

bool EngineBinding::Bind(std::initializer_list<Hook> aHooks, std::function<void()> aOnEngineGone)
{
    if (m_bound || !Engine::HasInstance())
    {
        return false;
    }
    m_bound = true;
    const auto guard = std::make_shared<Guard>(m_bound, std::move(aOnEngineGone));
    for (const Hook& hook : aHooks)
    {
        Engine::Instance().AddPhaseHook(hook.first, [guard, run = hook.second]() { run(); });
    }
    return true;
}

} // namespace engine
