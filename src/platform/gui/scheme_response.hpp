#pragma once
// Building and sending scheme responses.
#include <webkit2/webkit2.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavlo::gui {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// Main thread only. Takes the body.
void finish_request(WebKitURISchemeRequest* request, int status, std::string_view content_type, std::string body,
                    const HeaderList& headers);

}  // namespace tavlo::gui
