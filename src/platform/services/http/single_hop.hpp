#pragma once
#include <curl/curl.h>

#include <string>

namespace tavlo::services::http {

// The options every outgoing request shares: http or https only, no redirect followed by curl (the caller checks
// each hop's address before it goes on), no signals, a 30 s connect limit, a minute's stall limit and our agent.
void set_single_hop(CURL* curl, const std::string& url);

}  // namespace tavlo::services::http
