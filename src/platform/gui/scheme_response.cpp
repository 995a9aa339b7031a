#include "platform/gui/scheme_response.hpp"

#include <libsoup/soup.h>

namespace tavlo::gui {
namespace {

// Wraps `body` without copying it; the bytes free it when WebKit is done with the response.
template <typename Body>
GBytes* bytes_owning(Body body) {
  auto* owned = new Body(std::move(body));
  return g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer data) { delete static_cast<Body*>(data); }, owned);
}

void finish_with_bytes(WebKitURISchemeRequest* request, int status, std::string_view content_type, GBytes* bytes,
                       const HeaderList& headers) {
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, g_bytes_get_size(bytes));
  webkit_uri_scheme_response_set_status(response, status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, std::string(content_type).c_str());
  SoupMessageHeaders* soup_headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // With headers of our own, the page's Response shows only those: without this it cannot tell bytes from JSON.
  soup_message_headers_replace(soup_headers, "Content-Type", std::string(content_type).c_str());
  for (const auto& [name, value] : headers)
    soup_message_headers_append(soup_headers, name.c_str(), value.c_str());
  webkit_uri_scheme_response_set_http_headers(response, soup_headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

}  // namespace

void finish_request(WebKitURISchemeRequest* request, int status, std::string_view content_type, std::string body,
                    const HeaderList& headers) {
  finish_with_bytes(request, status, content_type, bytes_owning(std::move(body)), headers);
}

void finish_request(WebKitURISchemeRequest* request, int status, std::string_view content_type,
                    std::vector<std::uint8_t> body, const HeaderList& headers) {
  finish_with_bytes(request, status, content_type, bytes_owning(std::move(body)), headers);
}

}  // namespace tavlo::gui
