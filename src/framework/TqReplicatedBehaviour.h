#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/FieldInfo.h"

#include "foundation/TqNetworkAuthority.h"
#include "foundation/TqReplicatedChannels.h"
#include "framework/TqFrameworkBehaviour.h"
#include "framework/TqNetworkHash.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tq_GameplayFramework
{

// Base of the framework components whose state is copied from their owner to copies
// elsewhere: the replay after each run and, through a network transport, a remote
// machine. A derived class marks fields in its ClassBuilder with
// `.Replicated(name, &Class::field, visibility, aIsReliable, aUpdateRateMultiplier)`.
// At creation the marked fields are found through the class's field table; an Owner
// samples them in its fixed step and sends the changed ones at most replayUpdateRate
// (netUpdateRate) times a second; a SimulatedProxy writes the tables that carry its own
// label back into its fields and raises OnReplicationDataUpdated.
class TqReplicatedBehaviour : public TqFrameworkBehaviour
{
    ENGINE_CLASS(TqReplicatedBehaviour)

public:
    using eNetworkAuthority = TqShared::eNetworkAuthority;

    // The field marker: what the builder's Replicated(...) entry stores on the field.
    using TqNetworkReplicated = engine::ReplicatedMarker;

    // One marked field as the network or the replay tracks it.
    struct ReplicatedFieldInfo
    {
        // Change test by the field's declared type: vectors by distance and floats by
        // difference (more than 0.001), rotations by angle (more than 0.5 degrees),
        // everything else by equality; no last value yet is a change.
        bool HasChanged(const TqNetworkValue& aCurrentValue) const;
        bool NeedsUpdate(const TqNetworkValue& aCurrentValue) const;

        // Shared with every message that carries the field.
        TqNetworkText variableName;
        const engine::FieldInfo* fieldInfo = nullptr;
        // The field's memory in its component, for reading plain types directly; null
        // when the field table's accessors must be used.
        const void* address = nullptr;
        // Another marked field has the same name, so queues must match entries by name.
        bool nameShared = false;
        bool reliable = false;
        bool alwaysSend = false;
        // In its channel's pending list, so queueing it again must find it there.
        bool queued = false;
        std::optional<TqNetworkValue> lastReplicatedValue;
    };

    using ReplicationDataUpdatedEvent = engine::Event<float, const TqNetworkTable&>;

    void OnDisable() override;
    void OnEnable() override;
    void Awake() override;
    void FixedUpdate() override;

    float NetUpdateRate() const { return netUpdateRate; }
    float ReplayUpdateRate() const { return replayUpdateRate; }
    eNetworkAuthority NetAuthority() const { return netAuthority; }
    void SetNetAuthority(eNetworkAuthority aAuthority) { netAuthority = aAuthority; }

    // Fills both field lists from the concrete class's marked fields (lists emptied first).
    void BuildReplicatedVarInfos();
    // The first entry of that exact name, or null.
    ReplicatedFieldInfo* GetNetReplicatedFieldInfo(std::string_view variableName)
    {
        return TqShared::TqReplicatedChannels::Find(netReplicatedFieldInfos, variableName);
    }
    ReplicatedFieldInfo* GetReplayReplicatedFieldInfo(std::string_view variableName)
    {
        return TqShared::TqReplicatedChannels::Find(replayReplicatedFieldInfos, variableName);
    }
    const std::vector<ReplicatedFieldInfo>& NetReplicatedFieldInfos() const { return netReplicatedFieldInfos; }
    const std::vector<ReplicatedFieldInfo>& ReplayReplicatedFieldInfos() const { return replayReplicatedFieldInfos; }
    // Network entry only; an unknown name does nothing.
    void SetFieldAlwaysSendEnabled(std::string_view aFieldName, bool aIsEnabled)
    {
        TqShared::TqReplicatedChannels::SetAlwaysSend(netReplicatedFieldInfos, aFieldName, aIsEnabled);
    }

    // "NetUpdate_" + scene object name + "_" + full class name, built on the first call
    // and kept even when the object is renamed later.
    const std::string& GetUpdateCommand()
    {
        return TqShared::TqReplicatedChannels::UpdateCommand(UpdateCommandString, *this);
    }

    void UpdateReplayReplicationData();
    void UpdateNetReplicationData();
    void QueChangeForReplay(ReplicatedFieldInfo& aReplicatedFieldInfo, const TqNetworkValue& aNewValue);
    void QueChangeForNet(ReplicatedFieldInfo& aReplicatedFieldInfo, const TqNetworkValue& aNewValue);
    void SendReplayUpdate();
    void SendNetUpdate();

    // Applies a delivered message that carries this component's label while it is a
    // SimulatedProxy; everything else is ignored.
    void HashTableReceived(const std::shared_ptr<TqNetworkHash>& aNetworkHash);
    void ApplyReplicationData(const TqNetworkTable& aHash, float travelTime);

    // Raised with the travel time and the whole table after a received table was applied.
    ReplicationDataUpdatedEvent OnReplicationDataUpdated;

    bool LogNetUpdates = false;

protected:
    // Messages per second at most.
    float netUpdateRate = 4.0f;
    float replayUpdateRate = 4.0f;

private:
    // The current value of a marked field through the field table, or none when its type
    // cannot be replicated.
    std::optional<TqNetworkValue> ReadField(const ReplicatedFieldInfo& aEntry) const;
    void WriteField(const ReplicatedFieldInfo& aEntry, const TqNetworkValue& aValue);
    // Queues into aPending every entry whose value changed (or that always sends).
    void SampleInto(std::vector<ReplicatedFieldInfo>& aEntries, std::vector<ReplicatedFieldInfo*>& aPending);
    std::shared_ptr<TqNetworkHash> MakeMessage(const std::vector<ReplicatedFieldInfo*>& aPending, float aTime,
                                               float aTravelTime);

    // The owner's step reads and the sends write the times below.
    friend struct TqShared::TqReplicatedChannels;

    // Game time (seconds) of the last message of each kind.
    float lastSendHashTimeNet = 0.0f;
    float lastSendHashTimeReplay = 0.0f;
    // Built once; the pending lists point into them.
    std::vector<ReplicatedFieldInfo> netReplicatedFieldInfos;
    std::vector<ReplicatedFieldInfo> replayReplicatedFieldInfos;
    std::vector<ReplicatedFieldInfo*> pendingNetReplicatedFields;
    std::vector<ReplicatedFieldInfo*> pendingReplayReplicatedFields;
    eNetworkAuthority netAuthority = eNetworkAuthority::None;
    std::string UpdateCommandString;
    // UpdateCommandString as the messages share it, made with the first message.
    TqNetworkText updateLabel;
};

} // namespace Tq_GameplayFramework
