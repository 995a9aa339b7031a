#pragma once
// GET of one address into memory over libcurl, for the release feed and the package. Redirects are followed here,
// one hop at a time, so the address policy holds for every hop; the body is capped.
//
// Thread-safety: stateless; may run on several threads at once. Blocks until the transfer ends.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/result.hpp"
#include "platform/services/updater/address_policy.hpp"

namespace tavlo::services::updater {

struct TransferEvents {
  // Once, before the first chunk of the final response: its announced length, when it has one.
  std::function<void(std::optional<std::uint64_t>)> started;
  // Each chunk of the body as it arrives.
  std::function<void(std::size_t)> chunk;
};

// The body of a 2xx answer, at most `limit` bytes; an error for a refused address, a failure status, a body over
// the limit or a network failure.
Result<std::vector<unsigned char>> fetch_bytes(const std::string& url, const AddressPolicy& policy, std::size_t limit,
                                               const TransferEvents& events = {});

}  // namespace tavlo::services::updater
