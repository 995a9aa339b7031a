#pragma once
// The Content-Security-Policy header of HTML responses: the manifest's directives with script-src completed by
// the hashes of the scripts the host injects and a nonce drawn per response.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavlo::assets {

using CspDirectives = std::vector<std::pair<std::string, std::string>>;

// "'sha256-<base64>'" of a script's text.
std::string script_hash(std::string_view script);
// 16 random bytes in base64.
std::string new_nonce();
std::string csp_header(const CspDirectives& directives, const std::vector<std::string>& script_hashes,
                       std::string_view nonce);

}  // namespace tavlo::assets
