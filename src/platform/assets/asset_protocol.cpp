/*
 * Turns an asset request's path into a file path: it drops one slash, percent-decodes once,
 * insists on an absolute result and asks the scope before resolving.
 */
#include "platform/assets/asset_protocol.hpp"

#include <glib.h>

#include <string>

#include "platform/handles.hpp"

namespace tavlo::assets {

Result<std::filesystem::path> asset_file(const acl::PathScope& scope, std::string_view request_path) {
  std::string encoded(request_path);
  // Only one slash goes: "/%2Fhome%2Fa.png" leaves "%2Fhome%2Fa.png", which decodes to
  // "/home/a.png".
  if (encoded.starts_with('/'))
    encoded.erase(0, 1);
  // g_uri_unescape_string refuses a decoded NUL, which could cut the path short.
  const GText decoded(g_uri_unescape_string(encoded.c_str(), nullptr));
  if (!decoded || !*decoded)
    return fail("invalid asset path");
  const std::filesystem::path requested(decoded.get());
  if (!requested.is_absolute())
    return fail("invalid asset path");
  if (!scope.allows(requested))
    return fail("asset not allowed by scope: " + requested.string());
  return acl::PathScope::resolve(requested);
}

}  // namespace tavlo::assets
