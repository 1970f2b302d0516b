#include "foundation/TqLogHandler.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

ENGINE_REGISTER_CLASS(TqLogHandler);

const engine::ClassInfo& TqLogHandler::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqLogHandler, engine::Component>("TqLogHandler").Build();
    return info;
}

void TqLogHandler::OnEnable()
{
    using TqPlugin::TqPattern::TqState;
    m_stateMachine.AddState(eState::hidden, TqState());
    m_stateMachine.AddState(eState::showAll, TqState());
    m_stateMachine.AddState(eState::showStack, TqState());
    m_stateMachine.SetState(eState::hidden);
    m_logToken = engine::Log::MessageReceived().Add([this](const std::string& aText, const std::string& aStack,
                                                           engine::LogType aType) { HandleLog(aText, aStack, aType); },
                                                    this);
    m_exceptionToken = engine::Log::UnhandledException().Add(
        [this](const std::exception& aError, bool aIsTerminating) {
            HandleException("engine", aError.what(), aIsTerminating);
        },
        this);
}

void TqLogHandler::OnDisable()
{
    engine::Log::MessageReceived().Remove(m_logToken);
    engine::Log::UnhandledException().Remove(m_exceptionToken);
}

void TqLogHandler::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType /*type*/)
{
    m_logs.push_back(logString);
    m_stack.push_back(stackTrace);
    if (m_logs.size() >= MAX_LOGS)
    {
        m_logs.pop_front();
        m_stack.pop_front();
    }
}

void TqLogHandler::HandleException(const std::string& sender, const std::string& message, bool isTerminating)
{
    HandleLog(message, "", engine::LogType::Exception);
    HandleLog(std::string("Runtime terminating:") + (isTerminating ? "True" : "False"), "", engine::LogType::Exception);
    HandleLog("sender:" + sender, "", engine::LogType::Exception);
}

void TqLogHandler::ShowStack(std::size_t aIndexFromNewest)
{
    if (aIndexFromNewest >= m_stack.size())
    {
        return;
    }
    m_drawnStack = m_stack[m_stack.size() - 1 - aIndexFromNewest];
    m_stateMachine.SetState(eState::showStack);
}
