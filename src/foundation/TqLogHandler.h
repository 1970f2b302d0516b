#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include "foundation/TqStateMachine.h"

#include <cstdint>
#include <deque>
#include <string>

// The on-screen log console of development builds: keeps the newest log messages with
// their stack traces while enabled. At most MAX_LOGS - 1 are kept: the 500th message
// pushes out the oldest at once.
class TqLogHandler : public engine::Component
{
    ENGINE_CLASS(TqLogHandler)

public:
    enum class eState : std::int32_t
    {
        hidden = 0,
        showAll = 1,
        showStack = 2,
    };

    static constexpr std::size_t MAX_LOGS = 500;

    void OnEnable() override;
    void OnDisable() override;

    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);
    void HandleException(const std::string& sender, const std::string& message, bool isTerminating);

    eState State() const { return m_stateMachine.State(); }
    // The console's buttons: "Show Logs", "Hide" and a message's "Show Stack".
    void ShowLogs() { m_stateMachine.SetState(eState::showAll); }
    void Hide() { m_stateMachine.SetState(eState::hidden); }
    void ShowStack(std::size_t aIndexFromNewest);

    // The rows of the list, newest first.
    std::deque<std::string> Rows() const { return {m_logs.rbegin(), m_logs.rend()}; }
    const std::string& DrawnStack() const { return m_drawnStack; }

private:
    TqPlugin::TqPattern::TqStateMachine<eState> m_stateMachine;
    std::deque<std::string> m_logs;
    std::deque<std::string> m_stack;
    std::string m_drawnStack;
    engine::EventToken m_logToken;
    engine::EventToken m_exceptionToken;
};

ENGINE_ENUM(TqLogHandler::eState, "TqLogHandler+eState", hidden, showAll, showStack)
