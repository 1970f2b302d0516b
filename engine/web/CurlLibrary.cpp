/*
 * Loads libcurl at run time and fills a table of function pointers from it. The first call to Get
 * runs Open, which looks up each name through Resolve. The outcome is kept for the rest of the
 * process, so a failed load is not tried again. The table is all or nothing: one absent name makes
 * Get return nullptr.
 */
#include "engine/web/CurlLibrary.h"

#include "engine/core/Log.h"

#include <dlfcn.h>
#include <optional>

namespace engine
{

namespace
{

// The soname of the Debian package's library (libcurl4-openssl-dev, libcurl4).
constexpr const char* CURL_SONAME = "libcurl.so.4";

// Function is deduced from the table field, whose type comes from curl's header. The cast checks
// nothing, so each name must be paired with its own field.
template <typename Function>
bool Resolve(void* aHandle, const char* aName, Function& aOut)
{
    aOut = reinterpret_cast<Function>(dlsym(aHandle, aName));
    if (!aOut)
    {
        Log::Error(std::string("WebClient: libcurl has no ") + aName + "; every request will fail");
    }
    return aOut != nullptr;
}

std::optional<CurlLibrary> Open()
{
    // Kept open for the life of the process: transfers and their handles may outlive
    // any owner that could close it.
    void* handle = dlopen(CURL_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
    {
        // Read once into a variable, because dlerror clears its state and a second call would
        // return null.
        const char* reason = dlerror();
        Log::Error(std::string("WebClient: cannot open ") + CURL_SONAME + " (" + (reason ? reason : "unknown") +
                   "); every request will fail");
        return std::nullopt;
    }
    CurlLibrary library{};
    // The chain stops at the first name that does not resolve, so just that one is logged.
    const bool complete = Resolve(handle, "curl_global_init", library.global_init) &&
                          Resolve(handle, "curl_global_cleanup", library.global_cleanup) &&
                          Resolve(handle, "curl_easy_init", library.easy_init) &&
                          Resolve(handle, "curl_easy_setopt", library.easy_setopt) &&
                          Resolve(handle, "curl_easy_getinfo", library.easy_getinfo) &&
                          Resolve(handle, "curl_easy_cleanup", library.easy_cleanup) &&
                          Resolve(handle, "curl_easy_strerror", library.easy_strerror) &&
                          Resolve(handle, "curl_multi_init", library.multi_init) &&
                          Resolve(handle, "curl_multi_add_handle", library.multi_add_handle) &&
                          Resolve(handle, "curl_multi_remove_handle", library.multi_remove_handle) &&
                          Resolve(handle, "curl_multi_perform", library.multi_perform) &&
                          Resolve(handle, "curl_multi_poll", library.multi_poll) &&
                          Resolve(handle, "curl_multi_info_read", library.multi_info_read) &&
                          Resolve(handle, "curl_multi_cleanup", library.multi_cleanup) &&
                          Resolve(handle, "curl_multi_strerror", library.multi_strerror);
    if (!complete)
    {
        return std::nullopt;
    }
    return library;
}

} // namespace

const CurlLibrary* CurlLibrary::Get()
{
    // Initialised once, even if several threads make the first call together.
    static const std::optional<CurlLibrary> library = Open();
    return library ? &*library : nullptr;
}

} // namespace engine
