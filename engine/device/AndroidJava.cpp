/*
 * Models Java objects, classes and a UI thread in memory: objects answer calls and field reads
 * from name tables that the setters fill. Copies of a handle share one data block, so a change
 * through one copy is seen by all. AndroidBridge keeps process-wide registries of classes and
 * constructors, and a task queue that runs when RunUiThreadTasks is called. The lock guards the
 * queue alone, not the registries or the objects.
 */
#include "engine/device/AndroidJava.h"

#include "engine/device/DeviceInfo.h"

#include <deque>
#include <mutex>

namespace engine
{

namespace
{

constexpr int NAVIGATION_HIDDEN = 2;

// The std::less<> comparator lets a string_view be looked up without building a string.
std::map<std::string, AndroidJavaObject, std::less<>>& Classes()
{
    static std::map<std::string, AndroidJavaObject, std::less<>> classes;
    return classes;
}

// Looks a name up or throws; aKind just words the message, as in "java: no field
// navigationHidden". The result refers into the map, so callers copy it out.
template <class Map>
const auto& Answer(const Map& aMap, std::string_view aName, std::string_view aKind)
{
    const auto found = aMap.find(aName);
    if (found == aMap.end())
    {
        throw AndroidJavaException("java: no " + std::string(aKind) + " " + std::string(aName));
    }
    return found->second;
}

std::map<std::string, AndroidBridge::Constructor, std::less<>>& Constructors()
{
    static std::map<std::string, AndroidBridge::Constructor, std::less<>> constructors;
    return constructors;
}

struct UiThread
{
    std::mutex lock;
    std::deque<std::function<void()>> tasks;
};

UiThread& UiThreadQueue()
{
    static UiThread queue;
    return queue;
}

// Builds the line kept in the call log: method "f" with arguments "a" and "b" gives "f(a,b)".
std::string CallText(std::string_view aMethod, const JavaArgs& aArgs)
{
    std::string text = std::string(aMethod) + "(";
    for (std::size_t i = 0; i < aArgs.size(); ++i)
    {
        text += (i == 0 ? "" : ",") + aArgs[i];
    }
    return text + ")";
}

// The stored type must match exactly, with no conversion: an int answer read through CallLong
// throws.
template <class T>
T Typed(const JavaValue& aValue, std::string_view aMethod)
{
    if (const T* typed = std::get_if<T>(&aValue))
    {
        return *typed;
    }
    throw AndroidJavaException("java: " + std::string(aMethod) + " answers another type");
}

} // namespace

// A default-made handle is null; this is what gives it data.
AndroidJavaObject AndroidJavaObject::Make()
{
    AndroidJavaObject object;
    object.m_data = std::make_shared<Data>();
    return object;
}

// Every read passes through here first. A name marked as failing throws before its table is
// searched, so the failure wins over a stored answer and needs none to exist.
const AndroidJavaObject::Data& AndroidJavaObject::Checked(std::string_view aName) const
{
    if (!m_data)
    {
        throw AndroidJavaException("java: " + std::string(aName) + " on a null object");
    }
    if (const auto failure = m_data->failing.find(aName); failure != m_data->failing.end())
    {
        throw AndroidJavaException("java: " + std::string(aName) + " failed: " + failure->second);
    }
    return *m_data;
}

// Reads the same table as GetObject, so one SetObject entry serves as both method and field.
// Unlike Call, this leaves no line in the call log.
AndroidJavaObject AndroidJavaObject::CallObject(std::string_view aMethod) const
{
    return Answer(Checked(aMethod).objects, aMethod, "method");
}

bool AndroidJavaObject::CallBool(std::string_view aMethod) const
{
    return CallBool(aMethod, {});
}

JavaValue AndroidJavaObject::Call(std::string_view aMethod, const JavaArgs& aArgs) const
{
    const Data& data = Checked(aMethod);
    JavaValue answer;
    // Method bodies win over SetBool values, so SetAnswer hides a SetBool entry of the same name.
    if (const auto method = data.methods.find(aMethod); method != data.methods.end())
    {
        answer = method->second(aArgs);
    }
    else
    {
        answer = Answer(data.bools, aMethod, "method");
    }
    // Logged after the answer is found, so a call that throws leaves no line.
    m_data->calls.push_back(CallText(aMethod, aArgs));
    return answer;
}

bool AndroidJavaObject::CallBool(std::string_view aMethod, const JavaArgs& aArgs) const
{
    // The type is checked after Call returns, so a call with the wrong type has already run and
    // been logged.
    return Typed<bool>(Call(aMethod, aArgs), aMethod);
}

int AndroidJavaObject::CallInt(std::string_view aMethod, const JavaArgs& aArgs) const
{
    return Typed<int>(Call(aMethod, aArgs), aMethod);
}

std::int64_t AndroidJavaObject::CallLong(std::string_view aMethod, const JavaArgs& aArgs) const
{
    return Typed<std::int64_t>(Call(aMethod, aArgs), aMethod);
}

std::string AndroidJavaObject::CallString(std::string_view aMethod, const JavaArgs& aArgs) const
{
    return Typed<std::string>(Call(aMethod, aArgs), aMethod);
}

std::vector<std::string> AndroidJavaObject::CallLog() const
{
    return m_data ? m_data->calls : std::vector<std::string>();
}

// Reads what SetInt stored. CallInt does not look there; it needs SetMethod or SetAnswer.
int AndroidJavaObject::GetInt(std::string_view aField) const
{
    return Answer(Checked(aField).ints, aField, "field");
}

AndroidJavaObject AndroidJavaObject::GetObject(std::string_view aField) const
{
    return Answer(Checked(aField).objects, aField, "field");
}

void AndroidJavaObject::SetObject(const std::string& aName, AndroidJavaObject aValue)
{
    // On a null handle the setters do nothing, whereas reads throw.
    if (m_data)
    {
        m_data->objects[aName] = std::move(aValue);
    }
}

void AndroidJavaObject::SetBool(const std::string& aMethod, bool aValue)
{
    if (m_data)
    {
        m_data->bools[aMethod] = aValue;
    }
}

void AndroidJavaObject::SetInt(const std::string& aField, int aValue)
{
    if (m_data)
    {
        m_data->ints[aField] = aValue;
    }
}

void AndroidJavaObject::SetMethod(const std::string& aMethod, JavaMethod aBody)
{
    if (m_data)
    {
        m_data->methods[aMethod] = std::move(aBody);
    }
}

void AndroidJavaObject::SetAnswer(const std::string& aMethod, JavaValue aValue)
{
    // Wraps the value in a body that ignores its arguments and returns a fresh copy on each call.
    SetMethod(aMethod, [aValue = std::move(aValue)](const JavaArgs&) { return aValue; });
}

void AndroidJavaObject::SetFailing(const std::string& aName, std::string aMessage)
{
    if (!m_data)
    {
        return;
    }
    // An empty message lifts the failure, and the stored answers work again.
    if (aMessage.empty())
    {
        m_data->failing.erase(aName);
        return;
    }
    m_data->failing[aName] = std::move(aMessage);
}

AndroidJavaClass::AndroidJavaClass(std::string_view aName)
    : AndroidJavaObject(AndroidBridge::FindClass(aName))
{
    if (IsNull() && aName == AndroidBridge::PLAYER_CLASS && DeviceInfo::IsAndroid())
    {
        // An Android build always has the engine's player class.
        AndroidBridge::CurrentActivity();
        // CurrentActivity defines the player class as a side effect, so the look-up is repeated
        // and its result assigned to the base part of this object.
        static_cast<AndroidJavaObject&>(*this) = AndroidBridge::FindClass(aName);
    }
    if (IsNull())
    {
        throw AndroidJavaException("java: class not found: " + std::string(aName));
    }
}

// Replaces an earlier definition; handles already taken from the old one keep their data.
void AndroidBridge::DefineClass(const std::string& aName, AndroidJavaObject aStatics)
{
    Classes()[aName] = std::move(aStatics);
}

AndroidJavaObject AndroidBridge::FindClass(std::string_view aName)
{
    const auto found = Classes().find(aName);
    // An unknown class gives a null handle, not an exception; the AndroidJavaClass constructor
    // turns that into a throw.
    return found == Classes().end() ? AndroidJavaObject() : found->second;
}

void AndroidBridge::DefineConstructor(const std::string& aName, Constructor aConstructor)
{
    Constructors()[aName] = std::move(aConstructor);
}

AndroidJavaObject AndroidBridge::NewObject(std::string_view aName, const JavaArgs& aArgs,
                                           std::shared_ptr<AndroidJavaProxy> aListener)
{
    const auto found = Constructors().find(aName);
    if (found == Constructors().end())
    {
        throw AndroidJavaException("java: no constructor of " + std::string(aName));
    }
    return found->second(aArgs, std::move(aListener));
}

// Only queues the task. It runs later, on whichever thread calls RunUiThreadTasks.
void AndroidBridge::RunOnUiThread(std::function<void()> aTask)
{
    UiThread& queue = UiThreadQueue();
    const std::lock_guard<std::mutex> guard(queue.lock);
    queue.tasks.push_back(std::move(aTask));
}

int AndroidBridge::RunUiThreadTasks()
{
    UiThread& queue = UiThreadQueue();
    std::deque<std::function<void()>> due;
    {
        const std::lock_guard<std::mutex> guard(queue.lock);
        // Takes the whole queue in one step, so the lock is held briefly.
        due.swap(queue.tasks);
    }
    // Run outside the lock, so a task may post another (it runs next time).
    for (std::function<void()>& task : due)
    {
        task();
    }
    // Counts the tasks taken at the start: if two were waiting and one posts a third, this gives
    // 2.
    return static_cast<int>(due.size());
}

// After this, CurrentActivity builds a new activity that has focus again, while handles taken
// earlier still refer to the old objects.
void AndroidBridge::Reset()
{
    Classes().clear();
    Constructors().clear();
    const std::lock_guard<std::mutex> guard(UiThreadQueue().lock);
    UiThreadQueue().tasks.clear();
}

AndroidJavaObject AndroidBridge::CurrentActivity()
{
    AndroidJavaObject player = FindClass(PLAYER_CLASS);
    // Builds the chain of player, activity, resources and configuration once and registers it, so
    // later calls reach the same objects. A player class defined elsewhere is used as it is and
    // must have a "currentActivity" object, or GetObject throws.
    if (player.IsNull())
    {
        AndroidJavaObject configuration = AndroidJavaObject::Make();
        configuration.SetInt("navigationHidden", NAVIGATION_HIDDEN);
        AndroidJavaObject resources = AndroidJavaObject::Make();
        resources.SetObject("getConfiguration", configuration);
        AndroidJavaObject activity = AndroidJavaObject::Make();
        activity.SetObject("getResources", resources);
        activity.SetBool("hasWindowFocus", true);
        player = AndroidJavaObject::Make();
        player.SetObject("currentActivity", activity);
        DefineClass(std::string(PLAYER_CLASS), player);
    }
    return player.GetObject("currentActivity");
}

AndroidJavaObject AndroidBridge::CurrentConfiguration()
{
    return CurrentActivity().CallObject("getResources").CallObject("getConfiguration");
}

void AndroidBridge::SetWindowFocus(bool aFocused)
{
    // Acts on a temporary handle, yet the change lasts because the registered activity shares its
    // data.
    CurrentActivity().SetBool("hasWindowFocus", aFocused);
}

void AndroidBridge::SetNavigationHidden(int aValue)
{
    CurrentConfiguration().SetInt("navigationHidden", aValue);
}

} // namespace engine
