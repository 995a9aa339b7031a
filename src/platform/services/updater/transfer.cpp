/*
 * Downloads one address into memory and follows redirects by hand. Each pass of the loop in
 * fetch_bytes checks the address policy, makes a fresh curl handle and Hop, and performs one
 * request; a redirect hands its target to the next pass. During the request libcurl calls
 * Hop::on_data, which collects the body, enforces the limit and raises the events.
 */
#include "platform/services/updater/transfer.hpp"

#include <curl/curl.h>

#include "platform/handles.hpp"
#include "platform/services/http/single_hop.hpp"

namespace tavlo::services::updater {
namespace {

constexpr int kMaxRedirects = 5;

bool is_redirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

struct Hop {
  CURL* curl = nullptr;
  std::size_t limit = 0;
  const TransferEvents* events = nullptr;
  bool started = false;
  bool too_large = false;
  std::vector<unsigned char> body;

  // Redirect and error bodies are dropped; the events belong to the answer that carries the package.
  bool carries_body() const {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
  }

  // Takes effect once per Hop: at the first body chunk, or from fetch_bytes when the body was
  // empty. libcurl gives -1 for an unknown length, which is passed on as none.
  void start() {
    if (started)
      return;
    started = true;
    curl_off_t length = -1;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (events->started)
      events->started(length >= 0 ? std::optional<std::uint64_t>(length) : std::nullopt);
  }

  static std::size_t on_data(char* data, std::size_t size, std::size_t count, void* self) {
    auto& hop = *static_cast<Hop*>(self);
    const std::size_t length = size * count;
    if (!hop.carries_body())
      return length;
    // Counts the bytes received, not the announced length, so an answer without a length is capped
    // too. A body of exactly `limit` bytes passes.
    if (hop.body.size() + length > hop.limit) {
      hop.too_large = true;
      return 0;  // ends the transfer
    }
    hop.start();
    hop.body.insert(hop.body.end(), data, data + length);
    if (hop.events->chunk)
      hop.events->chunk(length);
    return length;
  }
};

}  // namespace

Result<std::vector<unsigned char>> fetch_bytes(const std::string& url, const AddressPolicy& policy, std::size_t limit,
                                               const TransferEvents& events) {
  // Process-wide set-up that is not thread-safe; the first call happens before any other transfer can run.
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)initialised;

  std::string address = url;
  for (int hop_count = 0;; ++hop_count) {
    if (!policy.allows(address))
      return fail("dirección de actualizaciones no permitida (solo https): " + address);
    CurlEasy handle(curl_easy_init());
    if (!handle)
      return fail("no se pudo iniciar la descarga");
    CURL* curl = handle.get();
    Hop hop;
    hop.curl = curl;
    hop.limit = limit;
    hop.events = &events;
    http::set_single_hop(curl, address);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Hop::on_data);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &hop);

    const CURLcode code = curl_easy_perform(curl);
    // Tested before `code`, because the 0 returned by on_data makes curl_easy_perform fail with a
    // write error that would otherwise be reported as a connection problem.
    if (hop.too_large)
      return fail("la respuesta del servidor de actualizaciones es demasiado grande");
    if (code != CURLE_OK)
      return fail("no se pudo conectar con el servidor de actualizaciones: " + std::string(curl_easy_strerror(code)));
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    char* location = nullptr;
    if (is_redirect(status) && curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
      // hop_count starts at 0, so five redirects are followed in up to six requests and a sixth
      // redirect fails.
      if (hop_count == kMaxRedirects)
        return fail("demasiadas redirecciones: " + url);
      // Copied into a string because `location` belongs to the handle, which is destroyed at the
      // end of this pass.
      address = location;
      continue;
    }
    if (status < 200 || status >= 300) {
      return fail("el servidor de actualizaciones respondió " + std::to_string(status));
    }
    hop.start();  // an empty body still starts and ends
    return std::move(hop.body);
  }
}

}  // namespace tavlo::services::updater
