#pragma once
// Owning pointers for the GLib and libcurl values the host holds, each released by its own free call when its
// owner goes out of scope. A value of a library used in one file only gets its alias there, over Owned.
#include <curl/curl.h>
#include <glib-object.h>
#include <glib.h>

#include <memory>
#include <optional>
#include <string>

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
using GTextList = Owned<gchar*, g_strfreev>;
using GErrorPtr = Owned<GError, g_error_free>;
using GKeyFilePtr = Owned<GKeyFile, g_key_file_unref>;
using GUriPtr = Owned<GUri, g_uri_unref>;
using GMainLoopPtr = Owned<GMainLoop, g_main_loop_unref>;
// A GObject of any class, released by dropping our reference.
template <typename T>
using GObjectPtr = Owned<T, g_object_unref>;

using CurlEasy = Owned<CURL, curl_easy_cleanup>;
using CurlShare = Owned<CURLSH, curl_share_cleanup>;
using CurlUrl = Owned<CURLU, curl_url_cleanup>;
using CurlList = Owned<curl_slist, curl_slist_free_all>;

// One part of a parsed URL as text; none when curl cannot give it.
inline std::optional<std::string> url_part(const CurlUrl& url, CURLUPart part, unsigned int flags = 0) {
  char* raw = nullptr;
  if (curl_url_get(url.get(), part, &raw, flags) != CURLUE_OK)
    return std::nullopt;
  const Owned<char, curl_free> text(raw);
  return std::string(text.get());
}

}  // namespace tavlo
