#include "engine/device/AndroidJava.h"

#include "engine/device/DeviceInfo.h"

namespace engine
{

namespace
{

constexpr int NAVIGATION_HIDDEN = 2;

std::map<std::string, AndroidJavaObject, std::less<>>& Classes()
{
    static std::map<std::string, AndroidJavaObject, std::less<>> classes;
    return classes;
}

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

} // namespace

AndroidJavaObject AndroidJavaObject::Make()
{
    AndroidJavaObject object;
    object.m_data = std::make_shared<Data>();
    return object;
}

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

AndroidJavaObject AndroidJavaObject::CallObject(std::string_view aMethod) const
{
    return Answer(Checked(aMethod).objects, aMethod, "method");
}

bool AndroidJavaObject::CallBool(std::string_view aMethod) const
{
    return Answer(Checked(aMethod).bools, aMethod, "method");
}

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

void AndroidJavaObject::SetFailing(const std::string& aName, std::string aMessage)
{
    if (!m_data)
    {
        return;
    }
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
        static_cast<AndroidJavaObject&>(*this) = AndroidBridge::FindClass(aName);
    }
    if (IsNull())
    {
        throw AndroidJavaException("java: class not found: " + std::string(aName));
    }
}

void AndroidBridge::DefineClass(const std::string& aName, AndroidJavaObject aStatics)
{
    Classes()[aName] = std::move(aStatics);
}

AndroidJavaObject AndroidBridge::FindClass(std::string_view aName)
{
    const auto found = Classes().find(aName);
    return found == Classes().end() ? AndroidJavaObject() : found->second;
}

void AndroidBridge::Reset()
{
    Classes().clear();
}

AndroidJavaObject AndroidBridge::CurrentActivity()
{
    AndroidJavaObject player = FindClass(PLAYER_CLASS);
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
    CurrentActivity().SetBool("hasWindowFocus", aFocused);
}

void AndroidBridge::SetNavigationHidden(int aValue)
{
    CurrentConfiguration().SetInt("navigationHidden", aValue);
}

} // namespace engine
