#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"

#include "foundation/TqNetworkAuthority.h"
#include "foundation/TqReplicatedChannels.h"
#include "framework_later/TqFrameworkBehaviour.h"
#include "framework_later/TqHashtable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
struct FieldInfo;
} // namespace engine

namespace TqGameplay
{

class TqNetworkHash;

// Base of the framework objects whose marked fields are recorded for the replay
// and sent to other machines: the pawn, the player state and the game state. As
// the owner it samples the marked fields on the physics step, at most
// replayUpdateRate (and netUpdateRate) times a second, and sends the changed
// ones in one message per channel; while nothing changes it samples again on
// every step, so a change leaves on the step it is seen. As a simulated proxy
// it writes the values of the messages that carry its label back into its
// fields. With no authority it neither sends nor applies.
class TqReplicatedBehaviour : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqReplicatedBehaviour)

public:
    using eNetworkAuthority = TqShared::eNetworkAuthority;

    // One marked field of one channel, with the value that channel last queued or
    // received.
    struct ReplicatedFieldInfo
    {
        // Changed when there is no last value, by the field type's threshold
        // (vectors and floats 0.001, rotations half a degree), otherwise when not
        // equal.
        bool HasChanged(const TqHashValue& aCurrent) const;
        bool NeedsUpdate(const TqHashValue& aCurrent) const { return alwaysSend || HasChanged(aCurrent); }

        std::string variableName;
        const engine::FieldInfo* fieldInfo = nullptr;
        bool reliable = false;
        bool alwaysSend = false;
        TqHashValue lastReplicatedValue;
    };

    static constexpr const char* UPDATECOMMAND = "NetUpdate";

    // Builds the field table; a derived creation step that replaces this one
    // calls BuildReplicatedVarInfos itself.
    void Awake() override;
    // Registers, queues every field for the first replay message and starts
    // listening.
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // One entry per marked field of the object's class, for the network and the
    // replay.
    void BuildReplicatedVarInfos();
    ReplicatedFieldInfo* GetNetReplicatedFieldInfo(std::string_view aFieldName)
    {
        return TqShared::TqReplicatedChannels::Find(m_netFields, aFieldName);
    }
    ReplicatedFieldInfo* GetReplayReplicatedFieldInfo(std::string_view aFieldName)
    {
        return TqShared::TqReplicatedChannels::Find(m_replayFields, aFieldName);
    }
    // Sets the always-sent flag of the network entry of that name; no entry, no
    // change.
    void SetFieldAlwaysSendEnabled(std::string_view aFieldName, bool aEnabled)
    {
        TqShared::TqReplicatedChannels::SetAlwaysSend(m_netFields, aFieldName, aEnabled);
    }
    const std::vector<ReplicatedFieldInfo>& NetworkFields() const { return m_netFields; }
    const std::vector<ReplicatedFieldInfo>& ReplayFields() const { return m_replayFields; }

    // "NetUpdate_" + object name + "_" + full class name, made once.
    const std::string& GetUpdateCommand()
    {
        return TqShared::TqReplicatedChannels::UpdateCommand(UpdateCommandString, *this);
    }
    void HashTableReceived(const std::shared_ptr<TqNetworkHash>& aNetworkHash);
    void ApplyReplicationData(const TqHashtable& aData, float aTravelTime);

    void UpdateReplayReplicationData();
    void UpdateNetReplicationData();
    void QueChangeForReplay(ReplicatedFieldInfo& aInfo, TqHashValue aValue);
    void QueChangeForNet(ReplicatedFieldInfo& aInfo, TqHashValue aValue);
    void SendReplayUpdate();
    void SendNetUpdate();

    float NetUpdateRate() const { return netUpdateRate; }
    float ReplayUpdateRate() const { return replayUpdateRate; }
    eNetworkAuthority NetAuthority() const { return netAuthority; }
    void SetNetAuthority(eNetworkAuthority aAuthority) { netAuthority = aAuthority; }

    // Raised with the travel time and the received values, after they were
    // applied.
    engine::Event<float, const TqHashtable&> OnReplicationDataUpdated;

    float netUpdateRate = 4.0f;
    float replayUpdateRate = 4.0f;
    float lastSendHashTimeNet = 0.0f;
    float lastSendHashTimeReplay = 0.0f;
    bool LogNetUpdates = false;

protected:
    eNetworkAuthority netAuthority = eNetworkAuthority::None;

private:
    TqHashValue ReadField(const ReplicatedFieldInfo& aInfo) const;
    void Sample(std::vector<ReplicatedFieldInfo>& aFields, std::vector<std::size_t>& aPending);
    void Queue(std::vector<ReplicatedFieldInfo>& aFields, std::vector<std::size_t>& aPending,
               ReplicatedFieldInfo& aInfo, TqHashValue aValue);
    void Send(std::vector<ReplicatedFieldInfo>& aFields, std::vector<std::size_t>& aPending, float& aLastSendTime,
              bool aForReplay);

    std::vector<ReplicatedFieldInfo> m_netFields;
    std::vector<ReplicatedFieldInfo> m_replayFields;
    // Indices into the lists above, each field at most once, latest queued last.
    std::vector<std::size_t> m_pendingNet;
    std::vector<std::size_t> m_pendingReplay;
    std::string UpdateCommandString;
    engine::EventToken m_received;
    bool m_listening = false;
};

} // namespace TqGameplay
