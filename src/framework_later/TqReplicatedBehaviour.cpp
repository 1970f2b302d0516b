#include "framework_later/TqReplicatedBehaviour.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"

#include <algorithm>

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqReplicatedBehaviour);

const engine::ClassInfo& TqReplicatedBehaviour::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqReplicatedBehaviour, TqFrameworkBehaviour>("TqGameplay.TqReplicatedBehaviour")
            .FullNameOnly()
            .Field("netAuthority", &TqReplicatedBehaviour::netAuthority, engine::Visibility::Protected)
            .Build();
    return info;
}

void TqReplicatedBehaviour::Awake()
{
    BuildReplicatedVarInfos();
}

void TqReplicatedBehaviour::BuildReplicatedVarInfos()
{
    m_netFields.clear();
    m_replayFields.clear();
    for (const engine::FieldInfo* field : GetClass().ReplicatedFields())
    {
        const ReplicatedFieldInfo entry{field->name, field->replicated->isReliable, false};
        m_netFields.push_back(entry);
        m_replayFields.push_back(entry);
    }
}

void TqReplicatedBehaviour::SetFieldAlwaysSendEnabled(std::string_view aFieldName, bool aEnabled)
{
    const auto entry =
        std::find_if(m_netFields.begin(), m_netFields.end(),
                     [aFieldName](const ReplicatedFieldInfo& aInfo) { return aInfo.variableName == aFieldName; });
    if (entry != m_netFields.end())
    {
        entry->alwaysSend = aEnabled;
    }
}

} // namespace TqGameplay
