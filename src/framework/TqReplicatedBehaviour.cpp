/*
 * Samples an object's replicated fields, queues the changed ones and sends them as messages,
 * separately for the network and the replay. Awake builds one entry per field and channel;
 * sampling compares the field with the entry's last value, stores the new one and puts a pointer
 * to the entry into the channel's pending list. Sending turns that list into a table and empties
 * it. In the other direction, a received message with this object's label is written back into the
 * fields, but only on a simulated proxy.
 */
#include "framework/TqReplicatedBehaviour.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/text/TextEncoding.h"
#include "engine/text/TextFormat.h"

#include "foundation/TqReplicationChange.h"
#include "framework/TqNetworkHashDispatcherInterface.h"
#include "framework/TqWorldInfo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace Tq_GameplayFramework
{

ENGINE_REGISTER_CLASS(TqReplicatedBehaviour);

namespace
{

using engine::TypeKind;

// The kinds that get an entry at all. The list has to agree with the cases of FromFieldValue: a
// kind accepted here but unknown there would read as no value and would not be queued.
bool IsReplicable(TypeKind aKind)
{
    switch (aKind)
    {
        case TypeKind::Bool:
        case TypeKind::Int32:
        case TypeKind::UInt16:
        case TypeKind::Int64:
        case TypeKind::Float:
        case TypeKind::Double:
        case TypeKind::Enum:
        case TypeKind::Vector2:
        case TypeKind::Vector3:
        case TypeKind::Quaternion:
        case TypeKind::String:
            return true;
        default:
            return false;
    }
}

// Bool and enumerations count as numbers here, so ToFieldValue also lets a received number through
// to such a field.
bool IsNumericKind(TypeKind aKind)
{
    switch (aKind)
    {
        case TypeKind::Bool:
        case TypeKind::Int32:
        case TypeKind::UInt16:
        case TypeKind::Int64:
        case TypeKind::Float:
        case TypeKind::Double:
        case TypeKind::Enum:
            return true;
        default:
            return false;
    }
}

float MemberOf(const engine::Value& aRecord, std::string_view aName)
{
    // A component that is absent or not a number reads as 0.
    const engine::Value* member = aRecord.Member(aName);
    return member ? static_cast<float>(member->ToDouble().value_or(0.0)) : 0.0f;
}

// The field's value in its own type; the field table hands numbers widened and math
// types as records of their components.
std::optional<TqNetworkValue> FromFieldValue(const engine::Value& aValue, const engine::TypeInfo& aType)
{
    // The field's declared kind picks the alternative, so a field yields the same alternative at
    // each sample; HasChanged compares alternatives before values. A value that does not convert
    // becomes 0, false or empty text instead of failing.
    switch (aType.kind)
    {
        case TypeKind::Bool:
            return TqNetworkValue(aValue.ToBool().value_or(false));
        case TypeKind::Int32:
            return TqNetworkValue(static_cast<std::int32_t>(aValue.ToInt().value_or(0)));
        case TypeKind::UInt16:
            // Carried as one UTF-16 unit, which ValueText prints as a character: 65 is logged as
            // A.
            return TqNetworkValue(static_cast<char16_t>(aValue.ToUInt().value_or(0)));
        case TypeKind::Int64:
            return TqNetworkValue(static_cast<std::int64_t>(aValue.ToInt().value_or(0)));
        case TypeKind::Float:
            return TqNetworkValue(static_cast<float>(aValue.ToDouble().value_or(0.0)));
        case TypeKind::Double:
            return TqNetworkValue(aValue.ToDouble().value_or(0.0));
        case TypeKind::Enum:
            return TqNetworkValue(TqEnumValue{aType.enumInfo, static_cast<std::int32_t>(aValue.ToInt().value_or(0))});
        case TypeKind::Vector2:
            return TqNetworkValue(engine::Vector2(MemberOf(aValue, "x"), MemberOf(aValue, "y")));
        case TypeKind::Vector3:
            return TqNetworkValue(engine::Vector3(MemberOf(aValue, "x"), MemberOf(aValue, "y"), MemberOf(aValue, "z")));
        case TypeKind::Quaternion:
            return TqNetworkValue(engine::Quaternion(MemberOf(aValue, "x"), MemberOf(aValue, "y"),
                                                     MemberOf(aValue, "z"), MemberOf(aValue, "w")));
        case TypeKind::String:
            return TqNetworkValue(TqNetworkText(aValue.ToText().value_or(std::string())));
        default:
            return std::nullopt;
    }
}

using TqShared::IsChange;

template <class T>
T ReadAs(const void* aAddress)
{
    T value;
    // Copying the bytes avoids reading through a cast pointer. T must match the field's real type
    // and size, which the switch in SampleDirect ensures.
    std::memcpy(&value, aAddress, sizeof(T));
    return value;
}

// Compares the current value with the entry's last one where it lies and, when the
// entry is to be sent, stores it there: no value is built or copied on the way. True
// when the entry is to be queued.
template <class T>
bool StoreWhenSent(TqReplicatedBehaviour::ReplicatedFieldInfo& aEntry, const T& aCurrent)
{
    std::optional<TqNetworkValue>& last = aEntry.lastReplicatedValue;
    // Null when nothing has been stored yet, and also when the stored value has another type, as
    // can happen after ApplyReplicationData stored what a sender used. Both cases count as a
    // change.
    T* previous = last ? std::get_if<T>(&*last) : nullptr;
    // The stored value stays untouched when nothing is sent, so the next sample is compared with
    // the last queued value and not with the last one seen. Small steps that IsChange passes over
    // can therefore add up to a change.
    if (previous && !aEntry.alwaysSend && !IsChange(*previous, aCurrent))
    {
        return false;
    }
    if (previous)
    {
        *previous = aCurrent;
    }
    else
    {
        last.emplace(std::in_place_type<T>, aCurrent);
    }
    return true;
}

// Sampling of the types read every step, straight from the field's memory, with the same
// values and the same test as the field table's path. None for the other types, which go
// through the field table.
std::optional<bool> SampleDirect(TqReplicatedBehaviour::ReplicatedFieldInfo& aEntry)
{
    // The caller has checked that the address is not null.
    const void* address = aEntry.address;
    const engine::FieldInfo& field = *aEntry.fieldInfo;
    switch (field.type->kind)
    {
        case TypeKind::Bool:
            return StoreWhenSent(aEntry, ReadAs<bool>(address));
        case TypeKind::Int32:
            return StoreWhenSent(aEntry, ReadAs<std::int32_t>(address));
        case TypeKind::Float:
            return StoreWhenSent(aEntry, ReadAs<float>(address));
        case TypeKind::Double:
            return StoreWhenSent(aEntry, ReadAs<double>(address));
        case TypeKind::Enum:
            // Four bytes are read here, so an enumeration of another size must not take this way:
            // for a one-byte one, the read would take in three bytes of its neighbours.
            if (field.size == sizeof(std::int32_t))
            {
                return StoreWhenSent(aEntry, TqEnumValue{field.type->enumInfo, ReadAs<std::int32_t>(address)});
            }
            return std::nullopt;
        case TypeKind::Vector2:
            return StoreWhenSent(aEntry, ReadAs<engine::Vector2>(address));
        case TypeKind::Vector3:
            return StoreWhenSent(aEntry, ReadAs<engine::Vector3>(address));
        case TypeKind::Quaternion:
            return StoreWhenSent(aEntry, ReadAs<engine::Quaternion>(address));
        // UInt16, Int64 and String end here and are read by ReadField instead.
        default:
            return std::nullopt;
    }
}

engine::Value ComponentsRecord(std::initializer_list<std::pair<const char*, float>> aComponents)
{
    // The component names given by the callers have to be those MemberOf reads, since the field
    // table uses the same record form in both directions.
    engine::Value::Record record;
    record.reserve(aComponents.size());
    for (const auto& [name, value] : aComponents)
    {
        record.emplace_back(name, value);
    }
    return engine::Value(std::move(record));
}

// A received value as the field table takes it: numbers (enumerations by their integral
// value) go to any numeric field and are converted there; vectors, rotations and text
// only to a field of the same type. None when the value cannot go to the field.
std::optional<engine::Value> ToFieldValue(const TqNetworkValue& aValue, TypeKind aKind)
{
    return std::visit(
        [aKind](const auto& aItem) -> std::optional<engine::Value> {
            using T = std::decay_t<decltype(aItem)>;
            if constexpr (std::is_arithmetic_v<T>)
            {
                // The sender's number type need not match the field's: an Int32 of 3 may go to a
                // Float field, while for a Vector3 or String field the result is none.
                return IsNumericKind(aKind) ? std::optional<engine::Value>(engine::Value(aItem)) : std::nullopt;
            }
            else if constexpr (std::is_same_v<T, TqEnumValue>)
            {
                return IsNumericKind(aKind) ? std::optional<engine::Value>(engine::Value(aItem.value)) : std::nullopt;
            }
            else if constexpr (std::is_same_v<T, engine::Vector2>)
            {
                return aKind == TypeKind::Vector2 ? std::optional(ComponentsRecord({{"x", aItem.x}, {"y", aItem.y}}))
                                                  : std::nullopt;
            }
            else if constexpr (std::is_same_v<T, engine::Vector3>)
            {
                return aKind == TypeKind::Vector3
                           ? std::optional(ComponentsRecord({{"x", aItem.x}, {"y", aItem.y}, {"z", aItem.z}}))
                           : std::nullopt;
            }
            else if constexpr (std::is_same_v<T, engine::Quaternion>)
            {
                return aKind == TypeKind::Quaternion
                           ? std::optional(
                                 ComponentsRecord({{"x", aItem.x}, {"y", aItem.y}, {"z", aItem.z}, {"w", aItem.w}}))
                           : std::nullopt;
            }
            else
            {
                // Text is the one alternative left at this point, so a new alternative in the
                // network value would need its own branch above.
                return aKind == TypeKind::String ? std::optional<engine::Value>(engine::Value(aItem.Str()))
                                                 : std::nullopt;
            }
        },
        aValue);
}

std::string NumberText(const engine::FormatArg& aNumber)
{
    return engine::TextFormat::ToString(aNumber);
}

std::string ValueText(const TqNetworkValue& aValue)
{
    return std::visit(
        [](const auto& aItem) -> std::string {
            using T = std::decay_t<decltype(aItem)>;
            // This test has to precede the arithmetic one: char16_t is an arithmetic type too and
            // would otherwise be printed as a number.
            if constexpr (std::is_same_v<T, char16_t>)
            {
                return engine::TextEncoding::Utf16ToUtf8(std::u16string(1, aItem));
            }
            else if constexpr (std::is_arithmetic_v<T>)
            {
                return NumberText(aItem);
            }
            else if constexpr (std::is_same_v<T, TqEnumValue>)
            {
                // An enumeration without type information, or a value without a name, falls back
                // to its number.
                const std::string name = aItem.type ? aItem.type->NameOf(aItem.value) : std::string();
                return name.empty() ? NumberText(aItem.value) : name;
            }
            else if constexpr (std::is_same_v<T, engine::Vector2>)
            {
                return "(" + NumberText(aItem.x) + ", " + NumberText(aItem.y) + ")";
            }
            else if constexpr (std::is_same_v<T, engine::Vector3>)
            {
                return "(" + NumberText(aItem.x) + ", " + NumberText(aItem.y) + ", " + NumberText(aItem.z) + ")";
            }
            else if constexpr (std::is_same_v<T, engine::Quaternion>)
            {
                return "(" + NumberText(aItem.x) + ", " + NumberText(aItem.y) + ", " + NumberText(aItem.z) + ", " +
                       NumberText(aItem.w) + ")";
            }
            else
            {
                return aItem.Str();
            }
        },
        aValue);
}

// Takes every entry of the entry's name out of the list. Rare (a field queued again
// before a send, or a name two fields share), so kept out of the sampling loop.
[[gnu::cold]] void TakeOutOfPending(std::vector<TqReplicatedBehaviour::ReplicatedFieldInfo*>& aPending,
                                    const TqReplicatedBehaviour::ReplicatedFieldInfo& aEntry)
{
    std::erase_if(aPending, [&aEntry](TqReplicatedBehaviour::ReplicatedFieldInfo* aQueued) {
        // Names are compared only when the entry is known to share its name; otherwise the pointer
        // alone decides.
        const bool same = aQueued == &aEntry || (aEntry.nameShared && aQueued->variableName == aEntry.variableName);
        // The flag is lowered for exactly the entries that leave the list, so it keeps telling
        // whether an entry is in it. Enqueue relies on that to skip the search.
        aQueued->queued = aQueued->queued && !same;
        return same;
    });
}

// Appends an entry whose last value is already the new one, after taking every entry of
// its name out of the list. Inlined into the sampling loop, which runs it for nearly
// every field of a moving rider.
[[gnu::always_inline]] inline void Enqueue(std::vector<TqReplicatedBehaviour::ReplicatedFieldInfo*>& aPending,
                                           TqReplicatedBehaviour::ReplicatedFieldInfo& aEntry)
{
    // A name no other entry carries is queued only by this entry itself, so a fresh
    // entry needs no search.
    if (aEntry.queued || aEntry.nameShared)
    {
        TakeOutOfPending(aPending, aEntry);
    }
    aEntry.queued = true;
    // An entry queued again moves to the end. Of two fields with one name, the one queued last
    // stays, so a message holds one value per name.
    aPending.push_back(&aEntry);
}

void QueueInto(std::vector<TqReplicatedBehaviour::ReplicatedFieldInfo*>& aPending,
               TqReplicatedBehaviour::ReplicatedFieldInfo& aEntry, const TqNetworkValue& aNewValue)
{
    // The pending list holds only pointers, so the value is stored in the entry, and the message
    // takes whatever is there when it is made.
    aEntry.lastReplicatedValue = aNewValue;
    Enqueue(aPending, aEntry);
}

void ClearPending(std::vector<TqReplicatedBehaviour::ReplicatedFieldInfo*>& aPending)
{
    // The flags are lowered before the list is emptied, while the entries can still be reached
    // through it. A flag left raised would make Enqueue search a list that does not hold the
    // entry.
    for (TqReplicatedBehaviour::ReplicatedFieldInfo* entry : aPending)
    {
        entry->queued = false;
    }
    aPending.clear();
}

bool IsAnyReliable(const std::vector<TqReplicatedBehaviour::ReplicatedFieldInfo*>& aPending)
{
    // One reliable field makes the whole message reliable. For a player state, a changed Score
    // together with isReadyToPlay goes reliably, while isReadyToPlay alone does not.
    return std::any_of(aPending.begin(), aPending.end(),
                       [](const TqReplicatedBehaviour::ReplicatedFieldInfo* aEntry) { return aEntry->reliable; });
}

} // namespace

const engine::ClassInfo& TqReplicatedBehaviour::StaticClass()
{
    using engine::Visibility;
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqReplicatedBehaviour, TqFrameworkBehaviour>("Tq_GameplayFramework.TqReplicatedBehaviour")
            .Field("LogNetUpdates", &TqReplicatedBehaviour::LogNetUpdates)
            .Field("netUpdateRate", &TqReplicatedBehaviour::netUpdateRate, Visibility::Protected)
            .Field("replayUpdateRate", &TqReplicatedBehaviour::replayUpdateRate, Visibility::Protected)
            .Field("lastSendHashTimeNet", &TqReplicatedBehaviour::lastSendHashTimeNet, Visibility::Private)
            .Field("lastSendHashTimeReplay", &TqReplicatedBehaviour::lastSendHashTimeReplay, Visibility::Private)
            .Field("netAuthority", &TqReplicatedBehaviour::netAuthority, Visibility::Private)
            .Field("UpdateCommandString", &TqReplicatedBehaviour::UpdateCommandString, Visibility::Private)
            .Build();
    return info;
}

bool TqReplicatedBehaviour::ReplicatedFieldInfo::HasChanged(const TqNetworkValue& aCurrentValue) const
{
    // A field that has not been queued or received yet counts as changed, so the first sample
    // queues it whatever its value.
    if (!lastReplicatedValue)
    {
        return true;
    }
    const TqNetworkValue& last = *lastReplicatedValue;
    // Besides counting a different type as a change, this protects the std::get below, which
    // throws when the alternative is not the one held.
    if (last.index() != aCurrentValue.index())
    {
        return true;
    }
    return std::visit(
        [&last](const auto& aCurrent) {
            using T = std::decay_t<decltype(aCurrent)>;
            return IsChange(std::get<T>(last), aCurrent);
        },
        aCurrentValue);
}

bool TqReplicatedBehaviour::ReplicatedFieldInfo::NeedsUpdate(const TqNetworkValue& aCurrentValue) const
{
    return HasChanged(aCurrentValue) || alwaysSend;
}

void TqReplicatedBehaviour::OnDisable()
{
    TqFrameworkBehaviour::OnDisable();
    // Undoes the Add in OnEnable, so a disabled object no longer receives messages and the event
    // keeps no listener for it.
    TqNetworkHashDispatcherInterface::EventHashtableReceived.Remove(this, &TqReplicatedBehaviour::HashTableReceived);
}

void TqReplicatedBehaviour::OnEnable()
{
    TqFrameworkBehaviour::OnEnable();
    // Queues the starting values for the replay, since entries without a last value count as
    // changed. It works on the entries built in Awake; before that the list is empty and nothing
    // is queued.
    UpdateReplayReplicationData();
    TqNetworkHashDispatcherInterface::EventHashtableReceived.Add(this, &TqReplicatedBehaviour::HashTableReceived);
}

void TqReplicatedBehaviour::Awake()
{
    BuildReplicatedVarInfos();
}

void TqReplicatedBehaviour::FixedUpdate()
{
    // The callback tells whether a network is connected; a missing world counts as not connected.
    TqShared::TqReplicatedChannels::SendDueChannels(*this, [] {
        const TqWorldInfo* world = WorldInfo();
        return world && world->HasNetworkConnected();
    });
}

void TqReplicatedBehaviour::BuildReplicatedVarInfos()
{
    // The pending lists point into the entry vectors, so they are emptied before the entries they
    // point to are destroyed.
    pendingNetReplicatedFields.clear();
    pendingReplayReplicatedFields.clear();
    netReplicatedFieldInfos.clear();
    replayReplicatedFieldInfos.clear();
    for (const engine::FieldInfo* field : GetClass().ReplicatedFields())
    {
        // A field of an unsupported kind is reported and left out, and the remaining fields still
        // replicate.
        if (!IsReplicable(field->type->kind))
        {
            engine::Log::Error("TqReplicatedBehaviour: field " + field->name + " of " + GetClass().FullName() +
                                   " has a type that replication cannot carry; it is not replicated",
                               this);
            continue;
        }
        ReplicatedFieldInfo entry;
        // One shared name for both entries and every message.
        entry.variableName = TqNetworkText(field->name);
        entry.fieldInfo = field;
        if (field->address)
        {
            // The field's accessor expects the part of the object that belongs to the declaring
            // class, which may lie at another address than the object itself under inheritance.
            // Without an accessor or that part, the address stays null and SampleInto reads
            // through the field table.
            const void* part = GetClass().Upcast(GetClass().FromObject(this), *field->declaringClass);
            entry.address = part ? field->address(part) : nullptr;
        }
        entry.reliable = field->replicated->isReliable;
        // Each channel gets its own copy, because last value, always-send and queued state differ
        // between them: a value already sent to the replay may still be due for the network.
        netReplicatedFieldInfos.push_back(entry);
        replayReplicatedFieldInfos.push_back(entry);
    }
    for (std::vector<ReplicatedFieldInfo>* entries : {&netReplicatedFieldInfos, &replayReplicatedFieldInfos})
    {
        for (ReplicatedFieldInfo& entry : *entries)
        {
            const auto sameName = [&entry](const ReplicatedFieldInfo& aOther) {
                return aOther.variableName == entry.variableName;
            };
            // Needs the complete list, hence the second pass. An entry matches itself, so a count
            // of 1 means a unique name, and with 2 both entries are marked as shared.
            entry.nameShared = std::count_if(entries->begin(), entries->end(), sameName) > 1;
        }
    }
    // An entry is in its list at most once, so this capacity is enough and queuing does not
    // allocate. The entry vectors must not grow after this point, or queued pointers would dangle.
    pendingNetReplicatedFields.reserve(netReplicatedFieldInfos.size());
    pendingReplayReplicatedFields.reserve(replayReplicatedFieldInfos.size());
}

void TqReplicatedBehaviour::UpdateReplayReplicationData()
{
    SampleInto(replayReplicatedFieldInfos, pendingReplayReplicatedFields);
}

void TqReplicatedBehaviour::UpdateNetReplicationData()
{
    SampleInto(netReplicatedFieldInfos, pendingNetReplicatedFields);
}

void TqReplicatedBehaviour::QueChangeForReplay(ReplicatedFieldInfo& aReplicatedFieldInfo,
                                               const TqNetworkValue& aNewValue)
{
    // The entry has to come from the replay list. One from the network list would have its last
    // value and queued flag changed by the wrong channel.
    QueueInto(pendingReplayReplicatedFields, aReplicatedFieldInfo, aNewValue);
}

void TqReplicatedBehaviour::QueChangeForNet(ReplicatedFieldInfo& aReplicatedFieldInfo, const TqNetworkValue& aNewValue)
{
    QueueInto(pendingNetReplicatedFields, aReplicatedFieldInfo, aNewValue);
}

void TqReplicatedBehaviour::SendReplayUpdate()
{
    // An empty queue sends nothing and leaves the send time alone, so the next message's travel
    // time covers the whole gap: last sent at 10.0 and next at 10.5 gives 0.5.
    if (pendingReplayReplicatedFields.empty())
    {
        return;
    }
    const float now = engine::Time::GameTime();
    std::shared_ptr<TqNetworkHash> message =
        MakeMessage(pendingReplayReplicatedFields, now, now - lastSendHashTimeReplay);
    // Without a world no message goes out, but the queue is still emptied and the send time still
    // moves on.
    if (TqWorldInfo* world = WorldInfo())
    {
        // Reliability is read from the pending list, so this has to come before ClearPending.
        world->SendHash(std::move(message), IsAnyReliable(pendingReplayReplicatedFields), true);
    }
    lastSendHashTimeReplay = engine::Time::GameTime();
    ClearPending(pendingReplayReplicatedFields);
}

void TqReplicatedBehaviour::SendNetUpdate()
{
    if (pendingNetReplicatedFields.empty())
    {
        return;
    }
    if (LogNetUpdates)
    {
        std::string text = "Sent\n";
        for (const ReplicatedFieldInfo* entry : pendingNetReplicatedFields)
        {
            // A queued entry has its last value set before it enters the list, so it can be read
            // here without a test.
            text += entry->variableName.Str() + ": " + ValueText(*entry->lastReplicatedValue) + "\n";
        }
        engine::Log::Info(text, this);
    }
    const float now = engine::Time::GameTime();
    std::shared_ptr<TqNetworkHash> message = MakeMessage(pendingNetReplicatedFields, now, now - lastSendHashTimeNet);
    if (TqWorldInfo* world = WorldInfo())
    {
        // The last argument separates the channels: false for the network, true in
        // SendReplayUpdate.
        world->SendHash(std::move(message), IsAnyReliable(pendingNetReplicatedFields), false);
    }
    lastSendHashTimeNet = engine::Time::GameTime();
    ClearPending(pendingNetReplicatedFields);
}

void TqReplicatedBehaviour::HashTableReceived(const std::shared_ptr<TqNetworkHash>& aNetworkHash)
{
    // The event is shared between objects, so the label picks out the messages meant for this one.
    // An object with another authority ignores them and keeps its own values.
    if (aNetworkHash && aNetworkHash->Label == GetUpdateCommand() && netAuthority == eNetworkAuthority::SimulatedProxy)
    {
        ApplyReplicationData(aNetworkHash->Data, aNetworkHash->TravelTime);
    }
}

void TqReplicatedBehaviour::ApplyReplicationData(const TqNetworkTable& aHash, float travelTime)
{
    // Tested here as well, so a direct call cannot overwrite the fields of an object that is not a
    // simulated proxy.
    if (netAuthority != eNetworkAuthority::SimulatedProxy)
    {
        return;
    }
    // The replay entries serve for messages of both channels, as both lists are built from the
    // same fields. A field missing from the message keeps its value.
    for (ReplicatedFieldInfo& entry : replayReplicatedFieldInfos)
    {
        if (const TqNetworkValue* value = aHash.Find(entry.variableName))
        {
            // Remembering the received value keeps the next replay sample from treating it as a
            // local change, provided it has the field's own type. The network entries are not
            // touched.
            entry.lastReplicatedValue = *value;
            WriteField(entry, *value);
        }
    }
    if (OnReplicationDataUpdated.HasListeners())
    {
        // Raised after the loop, so listeners find the fields of the message already written.
        OnReplicationDataUpdated.Raise(travelTime, aHash);
    }
}

std::optional<TqNetworkValue> TqReplicatedBehaviour::ReadField(const ReplicatedFieldInfo& aEntry) const
{
    const engine::ClassInfo& type = GetClass();
    // Goes through the field table, which hands out a general value that is then narrowed to the
    // field's kind. SampleInto uses this only where SampleDirect gives no answer.
    return FromFieldValue(type.GetValue(type.FromObject(this), *aEntry.fieldInfo), *aEntry.fieldInfo->type);
}

void TqReplicatedBehaviour::WriteField(const ReplicatedFieldInfo& aEntry, const TqNetworkValue& aValue)
{
    const engine::ClassInfo& type = GetClass();
    const std::optional<engine::Value> fieldValue = ToFieldValue(aValue, aEntry.fieldInfo->type->kind);
    // Conversion can fail twice: the kinds do not fit, or the field table refuses the value.
    // Either way only a warning follows, and the loop in ApplyReplicationData goes on with the
    // next field.
    if (!fieldValue || !type.SetValue(type.FromObject(this), *aEntry.fieldInfo, *fieldValue))
    {
        engine::Log::Warning("TqReplicatedBehaviour: received value " + ValueText(aValue) + " for " +
                                 aEntry.variableName.Str() + " does not convert to " + aEntry.fieldInfo->type->name +
                                 "; the field keeps its value",
                             this);
    }
}

void TqReplicatedBehaviour::SampleInto(std::vector<ReplicatedFieldInfo>& aEntries,
                                       std::vector<ReplicatedFieldInfo*>& aPending)
{
    for (ReplicatedFieldInfo& entry : aEntries)
    {
        // There are three outcomes: true means changed and already stored, false means nothing to
        // send, and none means the type or a missing address calls for the field table below.
        if (const std::optional<bool> sent = entry.address ? SampleDirect(entry) : std::nullopt)
        {
            if (*sent)
            {
                // Only the pointer is queued, since StoreWhenSent has already put the value into
                // the entry; on the other path QueueInto does both.
                Enqueue(aPending, entry);
            }
            continue;
        }
        const std::optional<TqNetworkValue> value = ReadField(entry);
        if (value && (entry.HasChanged(*value) || entry.alwaysSend))
        {
            QueueInto(aPending, entry, *value);
        }
    }
}

std::shared_ptr<TqNetworkHash> TqReplicatedBehaviour::MakeMessage(const std::vector<ReplicatedFieldInfo*>& aPending,
                                                                  float aTime, float aTravelTime)
{
    TqNetworkTable table;
    table.Reserve(aPending.size());
    // QueueInto keeps one entry per name, so every key is new to the table.
    for (const ReplicatedFieldInfo* entry : aPending)
    {
        // The value is copied into the table, so later samples can overwrite the entry without
        // altering a message that was already made.
        table.Append(entry->variableName, *entry->lastReplicatedValue);
    }
    // The label is built for the first message and reused afterwards, so GetUpdateCommand has to
    // keep giving the same text: receivers compare a message's label with their own command.
    if (updateLabel.IsEmpty())
    {
        updateLabel = TqNetworkText(GetUpdateCommand());
    }
    // The message also carries the global fixed frame count at the moment it is made.
    return MakeRecycledNetworkHash(aTime, updateLabel, std::move(table), aTravelTime,
                                   TqWorldInfo::GlobalFixedFrameCount());
}

} // namespace Tq_GameplayFramework
