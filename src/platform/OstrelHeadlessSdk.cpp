/*
 * Simulates an ad SDK inside the process: loads, shows and events follow a scripted outcome
 * instead of a network. The state lives in one Sdk object behind a mutex; entry points change the
 * flags of an ad group and queue the answer with Later. Tick moves the clock, takes out the work
 * that has come due and runs it on a worker thread, where Raise passes events to the listeners. So
 * no event arrives until Tick is called, and a listener must be registered before the Tick that
 * raises its event. The script is read on first use and kept until Reset.
 */
#include "platform/OstrelHeadlessSdk.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

ENGINE_REGISTER_CLASS(OstrelAdScript);

const engine::ClassInfo& OstrelAdGroupScript::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<OstrelAdGroupScript>("Ostrel.OstrelAdGroupScript")
                                              .Field("group", &OstrelAdGroupScript::group)
                                              .Field("load", &OstrelAdGroupScript::load)
                                              .Field("show", &OstrelAdGroupScript::show)
                                              .Build();
    return info;
}

const engine::ClassInfo& OstrelAdScript::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<OstrelAdScript, engine::Asset>("Ostrel.OstrelAdScript")
                                              .Field("acceptConfig", &OstrelAdScript::acceptConfig)
                                              .Field("initialize", &OstrelAdScript::initialize)
                                              .Field("loadDelay", &OstrelAdScript::loadDelay)
                                              .Field("showSeconds", &OstrelAdScript::showSeconds)
                                              .Field("groups", &OstrelAdScript::groups)
                                              .Build();
    return info;
}

namespace OstrelNative
{

namespace
{

constexpr const char* LOG_PREFIX = "Ostrel SDK: ";
constexpr const char* BANNER = "banner";
constexpr const char* MRECT = "mrect";
constexpr const char* INTERSTITIAL = "interstitial";
constexpr const char* REWARDED_VIDEO = "rewarded_video";
// The names a group entry in the script file may use. LoadScript checks against them; the entry
// points accept other names too and treat them as groups without an entry.
constexpr std::array<const char*, 4> GROUPS = {BANNER, MRECT, INTERSTITIAL, REWARDED_VIDEO};
constexpr const char* LOAD = "load";
constexpr const char* FAIL = "fail";
constexpr const char* NEVER = "never";
constexpr const char* COMPLETE = "complete";
constexpr const char* CANCEL = "cancel";
constexpr const char* EVENT_PREFIX = "sys_ads_";
constexpr const char* INITIALIZED_EVENT = "sys_ads_ad_mediator_sdk_initialized";
// The data of every ad event: the SDK's own, which the game ignores.
constexpr const char* EVENT_DATA = "{}";

struct Listener
{
    // Raise compares this name exactly. The context goes back to the callback untouched as its
    // first argument.
    std::string name;
    std::uintptr_t context = 0;
    ContextCallback callback = nullptr;
};

struct GroupState
{
    // True from the request until its answer runs in Tick, which keeps a second request from
    // queuing another answer.
    bool loading = false;
    // A full-screen show uses this up, while a banner keeps it through show and hide.
    bool loaded = false;
    bool shown = false;
};

struct Scheduled
{
    // Absolute time on the clock that Tick sets, not a remaining delay.
    float due = 0.0f;
    std::function<void()> work;
};

// The library's state; every entry point may come from another thread.
struct Sdk
{
    std::recursive_mutex lock;
    // Empty until LoadScript runs, so code that dereferences it must have called LoadScript or
    // GroupScript first.
    std::optional<OstrelAdScript> script;
    bool initialized = false;
    std::vector<Listener> listeners;
    std::map<std::string, GroupState> groups;
    std::vector<Scheduled> scheduled;
    // The time given to the last Tick; Later counts from it, so time does not pass between two
    // Ticks.
    float now = 0.0f;
};

Sdk& State()
{
    static Sdk sdk;
    return sdk;
}

bool KnownGroup(const std::string& aGroup)
{
    return std::find(GROUPS.begin(), GROUPS.end(), aGroup) != GROUPS.end();
}

// The caller must hold the lock.
void LoadScript(Sdk& aSdk)
{
    if (aSdk.script)
    {
        return;
    }
    // Filled with defaults before the asset is looked up, so a missing asset still leaves a usable
    // script, and the error is logged once rather than on every call until Reset.
    aSdk.script.emplace();
    const OstrelAdScript* stored = engine::Resources::Load<OstrelAdScript>(OstrelAdScript::RESOURCE_PATH);
    if (stored == nullptr)
    {
        engine::Log::Error(std::string(LOG_PREFIX) + "ad script missing: Resources/" +
                           std::string(OstrelAdScript::RESOURCE_PATH) + ".json; every ad loads and completes");
        return;
    }
    // The values are copied, so edits made through Script() do not touch the loaded asset.
    aSdk.script->acceptConfig = stored->acceptConfig;
    aSdk.script->initialize = stored->initialize;
    // A negative time counts as zero, which means the answer comes with the next Tick.
    aSdk.script->loadDelay = std::max(0.0f, stored->loadDelay);
    aSdk.script->showSeconds = std::max(0.0f, stored->showSeconds);
    for (const OstrelAdGroupScript& group : stored->groups)
    {
        if (!KnownGroup(group.group))
        {
            engine::Log::Warning(std::string(LOG_PREFIX) + "unknown ad group \"" + group.group +
                                 "\" in the ad script; ignored");
            continue;
        }
        aSdk.script->groups.push_back(group);
    }
}

// Returns a copy of the first entry with this name, so a later duplicate has no effect. A group
// without an entry gets the record's defaults: it loads, and its show completes.
OstrelAdGroupScript GroupScript(Sdk& aSdk, const std::string& aGroup)
{
    LoadScript(aSdk);
    for (const OstrelAdGroupScript& group : aSdk.script->groups)
    {
        if (group.group == aGroup)
        {
            return group;
        }
    }
    OstrelAdGroupScript fallback;
    fallback.group = aGroup;
    return fallback;
}

void Later(Sdk& aSdk, float aDelay, std::function<void()> aWork)
{
    // With the last Tick at 10 and a delay of 1, the work is due at 11 and runs in the first Tick
    // whose time is 11 or more.
    aSdk.scheduled.push_back({aSdk.now + aDelay, std::move(aWork)});
}

// Calls every listener of the name, outside the library's lock.
void Raise(const std::string& aEventName)
{
    Sdk& sdk = State();
    // Working on a copy lets a callback add listeners or call Reset without disturbing this loop.
    std::vector<Listener> targets;
    {
        const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
        std::copy_if(sdk.listeners.begin(), sdk.listeners.end(), std::back_inserter(targets),
                     [&aEventName](const Listener& aListener) { return aListener.name == aEventName; });
    }
    for (const Listener& listener : targets)
    {
        listener.callback(listener.context, aEventName.c_str(), EVENT_DATA);
    }
}

std::string EventName(const std::string& aGroup, const char* aWhat)
{
    // "banner" and "loaded" give "sys_ads_banner_loaded".
    return std::string(EVENT_PREFIX) + aGroup + "_" + aWhat;
}

// A load that answers after the delay as the group's script says.
void StartLoad(Sdk& aSdk, const std::string& aGroup, std::function<void()> aOnLoaded)
{
    // Creates the group with all flags false on first use. The reference stays valid while other
    // groups are added, because std::map does not move its elements.
    GroupState& state = aSdk.groups[aGroup];
    // A repeated request raises no event of its own, and its aOnLoaded is dropped.
    if (state.loading || state.loaded)
    {
        return;
    }
    const OstrelAdGroupScript script = GroupScript(aSdk, aGroup);
    // Leaves before loading is set, so the group stays idle and a later request comes through here
    // again.
    if (script.load == NEVER)
    {
        return;
    }
    state.loading = true;
    // The outcome is fixed when the load is requested: one made before initialization answers
    // "load-failed" even if the SDK is initialized during the delay. A load text other than "load"
    // or "never" fails too.
    const bool succeeds = aSdk.initialized && script.load == LOAD;
    Later(aSdk, aSdk.script->loadDelay, [aGroup, succeeds, onLoaded = std::move(aOnLoaded)] {
        Sdk& sdk = State();
        {
            const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
            // Looked up again by name, since a reference kept from the request would dangle if
            // Reset had cleared the map.
            GroupState& loaded = sdk.groups[aGroup];
            loaded.loading = false;
            loaded.loaded = succeeds;
        }
        // Raised after the guard's scope ends and the flags are updated, so listeners see the new
        // state and run without the lock.
        Raise(EventName(aGroup, succeeds ? "loaded" : "load-failed"));
        if (succeeds && onLoaded)
        {
            // Follows the event, so a banner is not yet marked as shown while its "loaded"
            // listeners run.
            onLoaded();
        }
    });
}

// A full-screen ad that runs for the show time and then ends as scripted.
bool StartShow(const std::string& aGroup, bool aRewards)
{
    Sdk& sdk = State();
    const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
    GroupState& state = sdk.groups[aGroup];
    const OstrelAdGroupScript script = GroupScript(sdk, aGroup);
    // A show refused by the script keeps the loaded flag and raises no event; the caller learns of
    // it from the return value alone.
    if (!state.loaded || state.shown || script.show == FAIL)
    {
        return false;
    }
    // The load is spent as the show starts, so the next one can be requested while this ad is
    // still running.
    state.loaded = false;
    state.shown = true;
    const bool rewarded = aRewards && script.show == COMPLETE;
    // An unknown outcome still shows and ends like "cancel", with "hidden" but no "rewarded".
    if (script.show != COMPLETE && script.show != CANCEL)
    {
        engine::Log::Warning(std::string(LOG_PREFIX) + "unknown show outcome \"" + script.show + "\" for " + aGroup +
                             "; the ad closes without a reward");
    }
    Later(sdk, sdk.script->showSeconds, [aGroup, rewarded] {
        {
            Sdk& current = State();
            const std::lock_guard<std::recursive_mutex> closing(current.lock);
            // Cleared before the events, so a listener can start the next show if another ad has
            // loaded meanwhile.
            current.groups[aGroup].shown = false;
        }
        if (rewarded)
        {
            // The reward comes before "hidden", so a listener that settles the show on "hidden"
            // already knows whether it was earned.
            Raise(EventName(aGroup, "rewarded"));
        }
        Raise(EventName(aGroup, "hidden"));
    });
    return true;
}

bool Query(const char* aGroup, bool GroupState::*aFlag)
{
    Sdk& sdk = State();
    const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
    // Uses find rather than operator[], so asking about an unknown group creates no entry and
    // answers false.
    const auto found = sdk.groups.find(aGroup != nullptr ? aGroup : "");
    return found != sdk.groups.end() && found->second.*aFlag;
}

std::string Text(const char* aText)
{
    // Constructing a std::string from a null pointer is undefined, so null becomes an empty string
    // here.
    return aText != nullptr ? aText : "";
}

} // namespace

bool Ostrel_LoadConfig(const char* aConfig)
{
    Sdk& sdk = State();
    const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
    LoadScript(sdk);
    // With exceptions off, malformed text gives a discarded value, for which is_object is false.
    // An array such as [1] parses but is refused as well. The content is not used beyond this
    // check.
    const nlohmann::json config = nlohmann::json::parse(Text(aConfig), nullptr, false);
    return sdk.script->acceptConfig && config.is_object();
}

bool Ostrel_Ads_Initialize()
{
    Sdk& sdk = State();
    {
        const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
        LoadScript(sdk);
        sdk.initialized = sdk.script->initialize;
        if (!sdk.initialized)
        {
            return false;
        }
        // The event waits for the next Tick, after this call has already returned true. Each
        // successful call queues one.
        Later(sdk, 0.0f, [] { Raise(INITIALIZED_EVENT); });
    }
    return true;
}

void Ostrel_Ads_ShowBanner(const char* aGroup)
{
    const std::string group = Text(aGroup);
    Sdk& sdk = State();
    const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
    GroupState& state = sdk.groups[group];
    // A banner that is already loaded appears at once and without an event.
    if (state.loaded)
    {
        state.shown = true;
        return;
    }
    StartLoad(sdk, group, [group] {
        Sdk& current = State();
        const std::lock_guard<std::recursive_mutex> showing(current.lock);
        current.groups[group].shown = true;
    });
}

void Ostrel_Ads_HideBanner(const char* aGroup)
{
    const std::string group = Text(aGroup);
    Sdk& sdk = State();
    const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
    GroupState& state = sdk.groups[group];
    if (!state.shown)
    {
        return;
    }
    // The loaded flag stays, so the next ShowBanner needs no new load.
    state.shown = false;
    Later(sdk, 0.0f, [group] { Raise(EventName(group, "hidden")); });
}

bool Ostrel_Ads_IsBannerShown(const char* aGroup)
{
    return Query(aGroup, &GroupState::shown);
}

void Ostrel_Ads_LoadInterstitial(const char* aGroup)
{
    Sdk& sdk = State();
    const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
    StartLoad(sdk, Text(aGroup), {});
}

bool Ostrel_Ads_ShowInterstitial(const char* aGroup)
{
    return StartShow(Text(aGroup), false);
}

bool Ostrel_Ads_IsInterstitialLoaded(const char* aGroup)
{
    return Query(aGroup, &GroupState::loaded);
}

bool Ostrel_Ads_LoadRewardedVideo(const char* aGroup)
{
    Sdk& sdk = State();
    const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
    StartLoad(sdk, Text(aGroup), {});
    // Tells whether the SDK is initialized, not whether a load was started or will succeed.
    return sdk.initialized;
}

bool Ostrel_Ads_ShowRewardedVideo(const char* aGroup)
{
    return StartShow(Text(aGroup), true);
}

bool Ostrel_Ads_IsRewardedVideoLoaded(const char* aGroup)
{
    return Query(aGroup, &GroupState::loaded);
}

void Ostrel_Events_AddListener(const char* aEventName, std::uintptr_t aContext, ContextCallback aCallback)
{
    // Dropped here because Raise calls the pointer without checking it.
    if (aCallback == nullptr)
    {
        return;
    }
    Sdk& sdk = State();
    const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
    // Duplicates are kept, and each is called. Listeners stay until Reset.
    sdk.listeners.push_back({Text(aEventName), aContext, aCallback});
}

void Ostrel_Events_EmitWithCallback(const char* aEventName, EmitCallback aCallback)
{
    const std::string name = Text(aEventName);
    Sdk& sdk = State();
    const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
    // Serves the warning alone. Raise looks the listeners up again when the work runs, so one
    // added before the next Tick still hears the event.
    const bool heard = std::any_of(sdk.listeners.begin(), sdk.listeners.end(),
                                   [&name](const Listener& aListener) { return aListener.name == name; });
    if (!heard)
    {
        engine::Log::Warning(std::string(LOG_PREFIX) + "no listener for event \"" + name + "\"");
    }
    Later(sdk, 0.0f, [name, callback = std::move(aCallback)] {
        if (callback)
        {
            // The emitter's own callback runs before the listeners.
            callback(name.c_str(), EVENT_DATA);
        }
        Raise(name);
    });
}

void Ostrel_Platform_Log(const char* aMessage)
{
    engine::Log::Info(LOG_PREFIX + Text(aMessage));
}

void Ostrel_Platform_LogError(const char* aMessage)
{
    engine::Log::Error(LOG_PREFIX + Text(aMessage));
}

void Tick(float aNow)
{
    Sdk& sdk = State();
    std::vector<Scheduled> due;
    {
        const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
        sdk.now = aNow;
        // Work still waiting moves to the front, and both parts keep their queue order. Due work
        // therefore runs in the order it was queued, not by due time: items due at 5 and then 3
        // run in that order in Tick(6).
        const auto split = std::stable_partition(sdk.scheduled.begin(), sdk.scheduled.end(),
                                                 [aNow](const Scheduled& aItem) { return aItem.due > aNow; });
        // Taken out of the queue before it runs, so work may queue more; that waits for a later
        // Tick even with zero delay.
        std::move(split, sdk.scheduled.end(), std::back_inserter(due));
        sdk.scheduled.erase(split, sdk.scheduled.end());
    }
    if (due.empty())
    {
        return;
    }
    // The library answers from a thread of its own, as the native one does.
    std::thread worker([&due] {
        for (Scheduled& item : due)
        {
            item.work();
        }
    });
    // Waiting here keeps the captured list alive and means every callback has finished when Tick
    // returns. The lock must be free by now: the worker needs it, and a recursive mutex is
    // recursive only for the thread that owns it.
    worker.join();
}

OstrelAdScript& Script()
{
    Sdk& sdk = State();
    const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
    LoadScript(sdk);
    // The reference points into the shared state and becomes invalid after Reset.
    return *sdk.script;
}

void Reset()
{
    Sdk& sdk = State();
    const std::lock_guard<std::recursive_mutex> guard(sdk.lock);
    sdk.script.reset();
    sdk.initialized = false;
    sdk.listeners.clear();
    sdk.groups.clear();
    // Queued answers are discarded without running, so loads and shows in progress raise no
    // further events.
    sdk.scheduled.clear();
    sdk.now = 0.0f;
}

} // namespace OstrelNative
