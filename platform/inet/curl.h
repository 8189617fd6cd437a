// The calls of libcurl that this layer makes.
#pragma once

#include "platform/system/late_library.h"

#include <curl/curl.h>

namespace inet {

// Holds the libcurl functions as members under their own names, so that they are found when the
// library is loaded at run time and not when the program is linked.
struct Curl : platform::LateLibrary {
    PENWICK_LATE_FUNCTION(curl_easy_cleanup);
    PENWICK_LATE_FUNCTION(curl_easy_init);
    PENWICK_LATE_FUNCTION(curl_easy_setopt);
    PENWICK_LATE_FUNCTION(curl_free);
    PENWICK_LATE_FUNCTION(curl_multi_add_handle);
    PENWICK_LATE_FUNCTION(curl_multi_cleanup);
    PENWICK_LATE_FUNCTION(curl_multi_info_read);
    PENWICK_LATE_FUNCTION(curl_multi_init);
    PENWICK_LATE_FUNCTION(curl_multi_perform);
    PENWICK_LATE_FUNCTION(curl_multi_poll);
    PENWICK_LATE_FUNCTION(curl_multi_remove_handle);
    PENWICK_LATE_FUNCTION(curl_slist_append);
    PENWICK_LATE_FUNCTION(curl_slist_free_all);
    PENWICK_LATE_FUNCTION(curl_url);
    PENWICK_LATE_FUNCTION(curl_url_cleanup);
    PENWICK_LATE_FUNCTION(curl_url_get);
    PENWICK_LATE_FUNCTION(curl_url_set);
};

/// Null on a machine without the library.
inline const Curl* curl()
{
    // The name carries the library's binary interface number, so the unversioned link of a
    // development package is not needed.
    return Curl::load<Curl>("libcurl.so.4");
}

} // namespace inet
