#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine
{

// A failed call through the Java bridge: no such class, method or field, or the call threw.
class AndroidJavaException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The arguments of a call as the fake sees them, each in its text form ("true", "42").
using JavaArgs = std::vector<std::string>;
// The answer of a Java method: none (void), a bool, an int, a long or a string.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, std::string>;
// A fake method: its answer may depend on the arguments.
using JavaMethod = std::function<JavaValue(const JavaArgs&)>;

// A Java interface implemented on the engine side; Java calls it back by method name.
class AndroidJavaProxy
{
public:
    virtual ~AndroidJavaProxy() = default;
    virtual void Invoke(std::string_view aMethod, const JavaArgs& aArgs) = 0;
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
    // A call by method name with arguments; a method set with SetMethod answers, else a
    // bool set with SetBool. Each call that reaches an answer is recorded.
    JavaValue Call(std::string_view aMethod, const JavaArgs& aArgs = {}) const;
    // Typed forms of Call; each throws AndroidJavaException when the answer has another type.
    bool CallBool(std::string_view aMethod, const JavaArgs& aArgs) const;
    int CallInt(std::string_view aMethod, const JavaArgs& aArgs = {}) const;
    std::int64_t CallLong(std::string_view aMethod, const JavaArgs& aArgs = {}) const;
    std::string CallString(std::string_view aMethod, const JavaArgs& aArgs = {}) const;
    // The calls made through Call, as "Method(arg,arg)", oldest first.
    std::vector<std::string> CallLog() const;
    // Lets go of this handle.
    void Dispose() { m_data.reset(); }

    void SetObject(const std::string& aName, AndroidJavaObject aValue);
    void SetBool(const std::string& aMethod, bool aValue);
    void SetInt(const std::string& aField, int aValue);
    void SetMethod(const std::string& aMethod, JavaMethod aBody);
    // A method that always gives this answer.
    void SetAnswer(const std::string& aMethod, JavaValue aValue);
    // The name fails with this message until cleared with an empty one.
    void SetFailing(const std::string& aName, std::string aMessage);

private:
    struct Data
    {
        std::map<std::string, AndroidJavaObject, std::less<>> objects;
        std::map<std::string, bool, std::less<>> bools;
        std::map<std::string, int, std::less<>> ints;
        std::map<std::string, std::string, std::less<>> failing;
        std::map<std::string, JavaMethod, std::less<>> methods;
        std::vector<std::string> calls;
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

    // Makes a new object of a class from its arguments and an engine-side listener.
    using Constructor = std::function<AndroidJavaObject(const JavaArgs&, std::shared_ptr<AndroidJavaProxy>)>;

    static void DefineClass(const std::string& aName, AndroidJavaObject aStatics);
    static void DefineConstructor(const std::string& aName, Constructor aConstructor);
    // Throws AndroidJavaException when the class has no constructor.
    static AndroidJavaObject NewObject(std::string_view aName, const JavaArgs& aArgs,
                                       std::shared_ptr<AndroidJavaProxy> aListener = nullptr);
    // The Android UI thread: tasks wait here (from any thread) until the platform runs them.
    static void RunOnUiThread(std::function<void()> aTask);
    // Runs the waiting tasks on the calling thread, in order; gives how many ran.
    static int RunUiThreadTasks();
    static AndroidJavaObject FindClass(std::string_view aName);
    // Forgets every class, constructor and waiting UI-thread task.
    static void Reset();

    // The player class with an activity (window focused) whose getResources().getConfiguration()
    // answers navigationHidden (2: navigation keys hidden); made on first use.
    static AndroidJavaObject CurrentActivity();
    static AndroidJavaObject CurrentConfiguration();
    static void SetWindowFocus(bool aFocused);
    static void SetNavigationHidden(int aValue);
};

} // namespace engine
