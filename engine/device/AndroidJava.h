#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine
{

// A failed call through the Java bridge: no such class, method or field, or the call threw.
class AndroidJavaException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A handle to a Java object. There is no Java here: each object is a fake whose answers
// (int fields, object fields and calls, bool calls, and names that fail) tests and input
// scripts set. Handles share the object, so an answer set later is seen by every handle.
class AndroidJavaObject
{
public:
    AndroidJavaObject() = default;
    // A fresh fake object with no answers.
    static AndroidJavaObject Make();

    bool IsNull() const { return m_data == nullptr; }
    explicit operator bool() const { return !IsNull(); }

    // Each throws AndroidJavaException on a null handle, an unknown name or a set failure.
    AndroidJavaObject CallObject(std::string_view aMethod) const;
    bool CallBool(std::string_view aMethod) const;
    int GetInt(std::string_view aField) const;
    AndroidJavaObject GetObject(std::string_view aField) const;
    // Lets go of this handle.
    void Dispose() { m_data.reset(); }

    void SetObject(const std::string& aName, AndroidJavaObject aValue);
    void SetBool(const std::string& aMethod, bool aValue);
    void SetInt(const std::string& aField, int aValue);
    // The name fails with this message until cleared with an empty one.
    void SetFailing(const std::string& aName, std::string aMessage);

private:
    struct Data
    {
        std::map<std::string, AndroidJavaObject, std::less<>> objects;
        std::map<std::string, bool, std::less<>> bools;
        std::map<std::string, int, std::less<>> ints;
        std::map<std::string, std::string, std::less<>> failing;
    };

    const Data& Checked(std::string_view aName) const;

    std::shared_ptr<Data> m_data;
};

// A Java class found by name; its static fields are the object's fields.
class AndroidJavaClass : public AndroidJavaObject
{
public:
    // Throws AndroidJavaException when no class of that name is defined; on Android the
    // engine's player class is always there.
    explicit AndroidJavaClass(std::string_view aName);
};

// The classes the bridge knows. Each new engine starts with none.
class AndroidBridge
{
public:
    // The engine's player class; its static "currentActivity" is the running activity.
    static constexpr std::string_view PLAYER_CLASS = "org.snowboard.engine.PlayerActivity";

    static void DefineClass(const std::string& aName, AndroidJavaObject aStatics);
    static AndroidJavaObject FindClass(std::string_view aName);
    static void Reset();

    // The player class with an activity (window focused) whose getResources().getConfiguration()
    // answers navigationHidden (2: navigation keys hidden); made on first use.
    static AndroidJavaObject CurrentActivity();
    static AndroidJavaObject CurrentConfiguration();
    static void SetWindowFocus(bool aFocused);
    static void SetNavigationHidden(int aValue);
};

} // namespace engine
