#pragma once

#include <curl/curl.h>

namespace engine
{

// libcurl and the thirty-odd libraries it pulls in cost several milliseconds to map and
// relocate at process start, and most runs never reach the network: the library is
// opened on the first request instead of being linked.
struct CurlLibrary
{
    // The entry points, or nullptr when the library could not be opened (logged once).
    static const CurlLibrary* Get();

    decltype(&curl_global_init) global_init;
    decltype(&curl_global_cleanup) global_cleanup;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_strerror) multi_strerror;
};

// The entry points, for code that runs only once the web client has started (a request
// exists only then).
inline const CurlLibrary& Curl()
{
    return *CurlLibrary::Get();
}

} // namespace engine
