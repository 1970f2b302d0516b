#include "engine/text/TextLibraries.h"

#include "engine/core/Log.h"

#include <dlfcn.h>
#include <string>

// Two steps, so that ICU's versioned name (u_charType_72) is what becomes text.
#define ENGINE_TEXT_SYMBOL_NAME(aName) ENGINE_TEXT_STRINGIFY(aName)
#define ENGINE_TEXT_STRINGIFY(aName) #aName

namespace engine
{

namespace
{

// The sonames of the Debian packages' libraries (libicu72, libidn2-0), as built against.
constexpr const char* ICU_SONAME = "libicuuc.so." U_ICU_VERSION_SHORT;
constexpr const char* IDN2_SONAME = "libidn2.so.0";

// The function aName of the library aSoname, kept open for the life of the process.
template <typename Function>
Function OpenFunction(const char* aSoname, const char* aName, const char* aConsequence)
{
    void* handle = dlopen(aSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
    {
        const char* reason = dlerror();
        Log::Error(std::string("TextLibraries: cannot open ") + aSoname + " (" + (reason ? reason : "unknown") + "); " +
                   aConsequence);
        return nullptr;
    }
    auto function = reinterpret_cast<Function>(dlsym(handle, aName));
    if (!function)
    {
        Log::Error(std::string("TextLibraries: ") + aSoname + " has no " + aName + "; " + aConsequence);
    }
    return function;
}

} // namespace

TextLibraries::CharType TextLibraries::IcuCharType()
{
    static const CharType function = OpenFunction<CharType>(ICU_SONAME, ENGINE_TEXT_SYMBOL_NAME(u_charType),
                                                            "word characters are ASCII letters, digits and '_' only");
    return function;
}

TextLibraries::ToAscii TextLibraries::Idn2ToAscii()
{
    static const ToAscii function =
        OpenFunction<ToAscii>(IDN2_SONAME, "idn2_to_ascii_8z", "no domain name can be converted");
    return function;
}

} // namespace engine
