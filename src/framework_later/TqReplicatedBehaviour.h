#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "framework_later/TqFrameworkBehaviour.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TqGameplay
{

class TqHashtable;

// Base of the framework objects whose marked fields are recorded for the replay and sent
// to other machines: the pawn, the player state and the game state. This holds what
// those classes stand on: the authority that says who simulates the object, the table of
// marked fields with their always-sent flags, and the event raised once received values
// were written into the fields.
class TqReplicatedBehaviour : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqReplicatedBehaviour)

public:
    enum class eNetworkAuthority : std::int32_t
    {
        None = -1,
        Owner = 0,
        SimulatedProxy = 1,
        AutonomousProxy = 2,
    };

    // One marked field of a channel.
    struct ReplicatedFieldInfo
    {
        std::string variableName;
        bool reliable = false;
        bool alwaysSend = false;
    };

    // Builds the field table; a derived creation step that replaces this one calls
    // BuildReplicatedVarInfos itself.
    void Awake() override;

    // One entry per marked field of the object's class, for the network and the replay.
    void BuildReplicatedVarInfos();
    // Sets the always-sent flag of the network entry of that name; no entry, no change.
    void SetFieldAlwaysSendEnabled(std::string_view aFieldName, bool aEnabled);
    const std::vector<ReplicatedFieldInfo>& NetworkFields() const { return m_netFields; }
    const std::vector<ReplicatedFieldInfo>& ReplayFields() const { return m_replayFields; }

    eNetworkAuthority NetAuthority() const { return netAuthority; }
    void SetNetAuthority(eNetworkAuthority aAuthority) { netAuthority = aAuthority; }

    // Raised with the travel time and the received values, after they were applied.
    engine::Event<float, const TqHashtable&> OnReplicationDataUpdated;

protected:
    eNetworkAuthority netAuthority = eNetworkAuthority::None;

private:
    std::vector<ReplicatedFieldInfo> m_netFields;
    std::vector<ReplicatedFieldInfo> m_replayFields;
};

ENGINE_ENUM(TqReplicatedBehaviour::eNetworkAuthority, "TqGameplay.TqReplicatedBehaviour.eNetworkAuthority", None, Owner,
            SimulatedProxy, AutonomousProxy)

} // namespace TqGameplay
