#pragma once
// Owning pointers for the GLib and libcurl values the host holds for a few lines, each released by its own
// free call when its owner goes out of scope.
#include <curl/curl.h>
#include <glib.h>

#include <memory>

namespace tavlo {

template <auto release>
struct ReleaseWith {
  template <typename T>
  void operator()(T* value) const {
    release(value);
  }
};
template <typename T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

using GText = Owned<gchar, g_free>;
using GErrorPtr = Owned<GError, g_error_free>;
using GKeyFilePtr = Owned<GKeyFile, g_key_file_unref>;

using CurlEasy = Owned<CURL, curl_easy_cleanup>;
using CurlUrl = Owned<CURLU, curl_url_cleanup>;
using CurlList = Owned<curl_slist, curl_slist_free_all>;

}  // namespace tavlo
