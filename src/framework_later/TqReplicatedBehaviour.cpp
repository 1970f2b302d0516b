/*
 * Moves marked fields between an object and its messages, over separate network and replay
 * channels. On the sending side, Sample compares each field with the channel's last value, Queue
 * stores the new value and its index, and Send packs the queued values into one message. On the
 * receiving side, HashTableReceived picks out the object's own messages and ApplyReplicationData
 * writes them into the fields. The field table must be built before any of this has an effect.
 */
#include "framework_later/TqReplicatedBehaviour.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "foundation/TqReplicationChange.h"
#include "framework_later/TqMultiplayerInterface.h"
#include "framework_later/TqNetworkHash.h"
#include "framework_later/TqNetworkHashDispatcherInterface.h"
#include "framework_later/TqWorldInfo.h"
#include "framework_later/support/TqHashSerialization.h"

#include <algorithm>
#include <type_traits>

namespace TqGameplay
{

ENGINE_REGISTER_CLASS(TqReplicatedBehaviour);

namespace
{

// Gives a value as text for the network log. The bool and char16_t branches must stand before the
// arithmetic one, which would also accept them: true gives "True" rather than "1", and the
// character 'A' gives "65".
std::string ValueText(const TqHashValue& aValue)
{
    return std::visit(
        [](const auto& aItem) -> std::string {
            using T = std::decay_t<decltype(aItem)>;
            if constexpr (std::is_same_v<T, std::monostate>)
            {
                return "null";
            }
            else if constexpr (std::is_same_v<T, bool>)
            {
                return aItem ? "True" : "False";
            }
            else if constexpr (std::is_same_v<T, char16_t>)
            {
                return std::to_string(static_cast<int>(aItem));
            }
            else if constexpr (std::is_arithmetic_v<T>)
            {
                return std::to_string(aItem);
            }
            else if constexpr (std::is_same_v<T, Support::TqEnumValue>)
            {
                return std::to_string(aItem.value);
            }
            else if constexpr (std::is_same_v<T, std::string>)
            {
                return aItem;
            }
            else if constexpr (std::is_same_v<T, engine::Vector2>)
            {
                return "(" + std::to_string(aItem.x) + ", " + std::to_string(aItem.y) + ")";
            }
            else if constexpr (std::is_same_v<T, engine::Vector3>)
            {
                return "(" + std::to_string(aItem.x) + ", " + std::to_string(aItem.y) + ", " + std::to_string(aItem.z) +
                       ")";
            }
            else if constexpr (std::is_same_v<T, engine::Quaternion>)
            {
                return "(" + std::to_string(aItem.x) + ", " + std::to_string(aItem.y) + ", " + std::to_string(aItem.z) +
                       ", " + std::to_string(aItem.w) + ")";
            }
            else
            {
                return "table";
            }
        },
        aValue.data);
}

} // namespace

const engine::ClassInfo& TqReplicatedBehaviour::StaticClass()
{
    using Self = TqReplicatedBehaviour;
    static const engine::ClassInfo info =
        engine::ClassBuilder<Self, TqFrameworkBehaviour>("TqGameplay.TqReplicatedBehaviour")
            .FullNameOnly()
            .Field("netUpdateRate", &Self::netUpdateRate)
            .Field("replayUpdateRate", &Self::replayUpdateRate)
            .Field("LogNetUpdates", &Self::LogNetUpdates)
            .Field("netAuthority", &Self::netAuthority, engine::Visibility::Protected)
            .Build();
    return info;
}

bool TqReplicatedBehaviour::ReplicatedFieldInfo::HasChanged(const TqHashValue& aCurrent) const
{
    // No last value yet, a value gone, or a value of another type: a change in
    // any case.
    if (lastReplicatedValue.IsNone() || aCurrent.data.index() != lastReplicatedValue.data.index())
    {
        return true;
    }
    // The types are known to match here, so As<T>() finds a value to compare with.
    return std::visit(
        [&aCurrent](const auto& aLast) {
            using T = std::decay_t<decltype(aLast)>;
            // The comparison is with the last queued or received value, not the last sample, so
            // slow drift still gets through. With a float threshold of 0.001 and a last value of
            // 1.0, samples of 1.0004 and 1.0008 are no change, but 1.0012 is.
            return TqShared::IsChange(aLast, *aCurrent.As<T>());
        },
        lastReplicatedValue.data);
}

void TqReplicatedBehaviour::Awake()
{
    BuildReplicatedVarInfos();
}

void TqReplicatedBehaviour::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    // Right after the table is built no entry has a last value, so all of them are queued. On a
    // later enable only the fields that changed meanwhile are.
    UpdateReplayReplicationData();
    // Guards against a second registration, which would apply each message twice.
    if (!m_listening)
    {
        m_received = TqNetworkHashDispatcherInterface::EventHashtableReceived.Add(
            [this](const std::shared_ptr<TqNetworkHash>& aNetworkHash) { HashTableReceived(aNetworkHash); }, this);
        m_listening = true;
    }
}

void TqReplicatedBehaviour::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
    if (m_listening)
    {
        // The listener holds a plain pointer to this object, so it must not stay registered once
        // the object stops listening.
        TqNetworkHashDispatcherInterface::EventHashtableReceived.Remove(m_received);
        m_listening = false;
    }
}

void TqReplicatedBehaviour::FixedUpdate()
{
    // The function passed in reports whether there is a network agent; a missing world or network
    // interface counts as none.
    TqShared::TqReplicatedChannels::SendDueChannels(*this, [] {
        TqWorldInfo* world = WorldInfo();
        TqMultiplayerInterface* network = world ? world->MultiplayerInterface() : nullptr;
        return network && network->HasNetworkAgent();
    });
}

void TqReplicatedBehaviour::BuildReplicatedVarInfos()
{
    // The pending lists hold indices into the field lists, so all four are emptied together.
    // Rebuilding also forgets the last values and the always-send flags.
    m_netFields.clear();
    m_replayFields.clear();
    m_pendingNet.clear();
    m_pendingReplay.clear();
    for (const engine::FieldInfo* field : GetClass().ReplicatedFields())
    {
        ReplicatedFieldInfo entry;
        entry.variableName = field->name;
        entry.fieldInfo = field;
        entry.reliable = field->replicated->isReliable;
        // Both channels start from equal copies but then keep their own last values, so a field
        // sent on one can still be due on the other.
        m_netFields.push_back(entry);
        m_replayFields.push_back(entry);
    }
}

void TqReplicatedBehaviour::HashTableReceived(const std::shared_ptr<TqNetworkHash>& aNetworkHash)
{
    // The event is shared by all replicated objects, so the label decides whose message this is.
    // It contains the object's name and class, so sender and receiver must agree on both.
    if (aNetworkHash && netAuthority == eNetworkAuthority::SimulatedProxy && aNetworkHash->Label == GetUpdateCommand())
    {
        ApplyReplicationData(aNetworkHash->Data, aNetworkHash->TravelTime);
    }
}

void TqReplicatedBehaviour::ApplyReplicationData(const TqHashtable& aData, float aTravelTime)
{
    // Tested again because this method is public and can be called without HashTableReceived.
    if (netAuthority != eNetworkAuthority::SimulatedProxy)
    {
        return;
    }
    void* self = GetClass().FromObject(this);
    for (ReplicatedFieldInfo& entry : m_replayFields)
    {
        const TqHashValue* value = aData.Find(entry.variableName);
        if (!value)
        {
            // A message carries only the fields that were queued, so a missing one keeps its
            // present value.
            continue;
        }
        // Stored in the replay entry, so that channel does not take the received value for a local
        // change. The network entry is left alone.
        entry.lastReplicatedValue = *value;
        if (!Support::TqHashSerialization::WriteField(GetClass(), self, *entry.fieldInfo, *value))
        {
            engine::Log::Warning("TqReplicatedBehaviour: the received " + entry.variableName + " of " +
                                 GetUpdateCommand() + " does not fit its field; left as it was");
        }
    }
    // Raised after the loop, so listeners see all the received fields in place, not a half-applied
    // message.
    OnReplicationDataUpdated.Raise(aTravelTime, aData);
}

TqHashValue TqReplicatedBehaviour::ReadField(const ReplicatedFieldInfo& aInfo) const
{
    return Support::TqHashSerialization::ReadField(GetClass(), GetClass().FromObject(this), *aInfo.fieldInfo);
}

void TqReplicatedBehaviour::Sample(std::vector<ReplicatedFieldInfo>& aFields, std::vector<std::size_t>& aPending)
{
    for (ReplicatedFieldInfo& entry : aFields)
    {
        TqHashValue current = ReadField(entry);
        // An always-send field is queued on each sample, so its channel has something to send even
        // when no value changed.
        if (entry.NeedsUpdate(current))
        {
            Queue(aFields, aPending, entry, std::move(current));
        }
    }
}

void TqReplicatedBehaviour::Queue(std::vector<ReplicatedFieldInfo>& aFields, std::vector<std::size_t>& aPending,
                                  ReplicatedFieldInfo& aInfo, TqHashValue aValue)
{
    // The index comes from the entry's address, so aInfo must be an element of aFields itself; a
    // copy, or an entry of the other channel, would give a meaningless index.
    const auto index = static_cast<std::size_t>(&aInfo - aFields.data());
    // Removing the old index first keeps each field in the list once and moves it to the end: with
    // 0 and 2 pending, queuing 0 again leaves 2, 0.
    std::erase(aPending, index);
    aInfo.lastReplicatedValue = std::move(aValue);
    aPending.push_back(index);
}

void TqReplicatedBehaviour::UpdateReplayReplicationData()
{
    Sample(m_replayFields, m_pendingReplay);
}

void TqReplicatedBehaviour::UpdateNetReplicationData()
{
    Sample(m_netFields, m_pendingNet);
}

void TqReplicatedBehaviour::QueChangeForReplay(ReplicatedFieldInfo& aInfo, TqHashValue aValue)
{
    // aInfo must come from the replay list, as GetReplayReplicatedFieldInfo returns it.
    Queue(m_replayFields, m_pendingReplay, aInfo, std::move(aValue));
}

void TqReplicatedBehaviour::QueChangeForNet(ReplicatedFieldInfo& aInfo, TqHashValue aValue)
{
    Queue(m_netFields, m_pendingNet, aInfo, std::move(aValue));
}

void TqReplicatedBehaviour::SendReplayUpdate()
{
    Send(m_replayFields, m_pendingReplay, lastSendHashTimeReplay, true);
}

void TqReplicatedBehaviour::SendNetUpdate()
{
    // Logged before Send, which empties the pending list.
    if (LogNetUpdates && !m_pendingNet.empty())
    {
        std::string line = "Sent\n";
        for (const std::size_t index : m_pendingNet)
        {
            line += m_netFields[index].variableName + ": " + ValueText(m_netFields[index].lastReplicatedValue) + "\n";
        }
        engine::Log::Info(line);
    }
    Send(m_netFields, m_pendingNet, lastSendHashTimeNet, false);
}

void TqReplicatedBehaviour::Send(std::vector<ReplicatedFieldInfo>& aFields, std::vector<std::size_t>& aPending,
                                 float& aLastSendTime, bool aForReplay)
{
    // No message goes out and the last send time stays as it was, so the next message's interval
    // covers the quiet time too.
    if (aPending.empty())
    {
        return;
    }
    TqHashtable data;
    bool reliable = false;
    for (const std::size_t index : aPending)
    {
        // Sends the value stored when the field was queued; the field is not read again here.
        data.Set(aFields[index].variableName, aFields[index].lastReplicatedValue);
        // One reliable field makes the whole message reliable, including the unreliable fields
        // that travel with it.
        reliable = reliable || aFields[index].reliable;
    }
    const float now = engine::Time::GameTime();
    // The fourth argument is the time since this channel's last message: sent at 10.0 and now
    // 10.25 gives 0.25. The first message counts from 0, the starting value of the send time.
    auto message = std::make_shared<TqNetworkHash>(now, GetUpdateCommand(), std::move(data), now - aLastSendTime,
                                                   TqWorldInfo::GlobalFixedFrameCount());
    if (TqWorldInfo* world = WorldInfo())
    {
        world->SendHash(std::move(message), reliable, aForReplay);
    }
    aLastSendTime = now;
    // The stored last values remain, so the next sample compares with what was queued here.
    aPending.clear();
}

} // namespace TqGameplay
