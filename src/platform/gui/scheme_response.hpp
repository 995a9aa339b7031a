#pragma once
// Building and sending scheme responses.
#include <webkit2/webkit2.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavlo::gui {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// Main thread only. Take the body: the response reads it in place.
void finish_request(WebKitURISchemeRequest* request, int status, std::string_view content_type, std::string body,
                    const HeaderList& headers);
void finish_request(WebKitURISchemeRequest* request, int status, std::string_view content_type,
                    std::vector<std::uint8_t> body, const HeaderList& headers);

}  // namespace tavlo::gui
