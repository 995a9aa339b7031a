/*
 * Serves the three custom URI schemes of a web context: embedded front-end files, commands and
 * local pictures. Static callbacks get the server back from their user data and hand the request
 * to the matching method. Commands take the longest path: a first check uses the headers alone,
 * large bodies are read on a separate thread, and invoke then checks the full request and routes
 * it. The shared alive flag tells a body that arrives late that the server is gone.
 */
#include "platform/gui/scheme_server.hpp"

#include <libsoup/soup.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/assets/asset_lookup.hpp"
#include "platform/assets/asset_protocol.hpp"
#include "platform/gui/main_thread_reply.hpp"
#include "platform/gui/scheme_response.hpp"
#include "platform/ipc/ipc_request.hpp"

namespace tavlo::gui {
namespace {

const HeaderList kIpcHeaders = {{"Access-Control-Allow-Origin", std::string(ipc::kAppOrigin)}};

// A missing header and an empty one both come back as empty text.
std::string header(SoupMessageHeaders* headers, const char* name) {
  const char* value = headers ? soup_message_headers_get_one(headers, name) : nullptr;
  return value ? value : "";
}

// A body this large is no command of ours (a picture written through fs is a few megabytes at most).
constexpr std::size_t kMaxBodyBytes = 64 * 1024 * 1024;
// Limit for reading on the main thread; beyond it the body moves to a thread with kMaxBodyBytes as
// its limit.
constexpr std::size_t kInlineBodyBytes = 64 * 1024;
constexpr std::size_t kMaxDropped = 32;

// Reads up to `limit` more bytes into `body`; false when the stream holds more than that.
bool read_into(GInputStream* stream, ipc::Bytes& body, std::size_t limit) {
  std::uint8_t chunk[16 * 1024];
  // The limit counts what body already holds, so a second call with a higher limit continues where
  // the first stopped. Exactly 65536 bytes pass a 64 KiB limit and one more fails; body can then
  // exceed the limit by at most one chunk.
  while (body.size() <= limit) {
    const gssize n = g_input_stream_read(stream, chunk, sizeof chunk, nullptr, nullptr);
    if (n <= 0)
      return true;
    body.insert(body.end(), chunk, chunk + n);
  }
  return false;
}

// Main thread only.
void send_outcome(WebKitURISchemeRequest* request, Result<ipc::Value> outcome) {
  // The status tells the page a failure from a value, and the content type tells bytes from JSON.
  if (!outcome) {
    finish_request(request, 400, "application/json", ipc::reply_text(outcome.error()), kIpcHeaders);
  } else if (auto* bytes = std::get_if<ipc::Bytes>(&*outcome)) {
    finish_request(request, 200, "application/octet-stream", std::move(*bytes), kIpcHeaders);
  } else {
    finish_request(request, 200, "application/json", ipc::reply_text(std::get<ipc::Json>(*outcome)), kIpcHeaders);
  }
}

void finish_error(WebKitURISchemeRequest* request, int status, const std::string& text) {
  finish_request(request, status, "text/plain", text, {});
}

}  // namespace

SchemeServer::~SchemeServer() {
  *alive_ = false;
  // Released without being finished. Reads still under way find the flag false and only give back
  // what they hold.
  for (auto* request : dropped_)
    g_object_unref(request);
}

void SchemeServer::leave_unanswered(WebKitURISchemeRequest* request) {
  // The extra reference keeps the request open after the callback returns; the 33rd one makes the
  // oldest fail.
  dropped_.push_back(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)));
  if (dropped_.size() <= kMaxDropped)
    return;
  WebKitURISchemeRequest* oldest = dropped_.front();
  dropped_.pop_front();
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_CANCELLED, "");
  webkit_uri_scheme_request_finish_error(oldest, error);
  g_error_free(error);
  g_object_unref(oldest);
}

// WebKit keeps the raw server pointer with no destroy notice, so the server must live as long as
// the context can deliver requests.
void SchemeServer::install(WebKitWebContext* context) {
  webkit_web_context_register_uri_scheme(context, "tavlo", &SchemeServer::on_app, this, nullptr);
  webkit_web_context_register_uri_scheme(context, "ipc", &SchemeServer::on_ipc, this, nullptr);
  webkit_web_context_register_uri_scheme(context, "asset", &SchemeServer::on_asset, this, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  for (const char* scheme : {"tavlo", "ipc", "asset"}) {
    // Secure keeps WebKit from treating these addresses as mixed content; CORS-enabled lets the
    // page fetch them across origins, subject to the response headers.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
  }
}

void SchemeServer::on_app(WebKitURISchemeRequest* request, gpointer self) {
  static_cast<SchemeServer*>(self)->serve_app(request);
}
void SchemeServer::on_ipc(WebKitURISchemeRequest* request, gpointer self) {
  static_cast<SchemeServer*>(self)->serve_ipc(request);
}
void SchemeServer::on_asset(WebKitURISchemeRequest* request, gpointer self) {
  static_cast<SchemeServer*>(self)->serve_asset(request);
}

void SchemeServer::serve_app(WebKitURISchemeRequest* request) {
  if (ipc::origin_of(webkit_uri_scheme_request_get_uri(request)) != ipc::kAppOrigin) {
    finish_error(request, 404, "not found");
    return;
  }
  const assets::EmbeddedAsset* asset = assets::find_asset(config_.assets, webkit_uri_scheme_request_get_path(request));
  if (!asset) {
    finish_error(request, 404, "not found");
    return;
  }
  auto content = assets::decompress(*asset);
  if (!content) {
    finish_error(request, 500, content.error());
    return;
  }
  // The type comes from the key that was found, not the path asked for: "/settings" answered by
  // "/index.html" counts as HTML and gets the policy.
  const std::string_view type = assets::mime_type(asset->key);
  HeaderList headers;
  if (type == "text/html") {
    headers.emplace_back("Content-Security-Policy",
                         assets::csp_header(config_.csp, config_.script_hashes, assets::new_nonce()));
  }
  finish_request(request, 200, type, std::move(*content), headers);
}

void SchemeServer::serve_ipc(WebKitURISchemeRequest* request) {
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
  ipc::IpcRequestIn in;
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  in.method = method ? method : "";
  in.path = webkit_uri_scheme_request_get_path(request);
  in.origin = header(headers, "Origin");
  // Taken from the view, beside the Origin header that the request itself carries; empty when the
  // request has no view.
  in.page_origin = view ? ipc::origin_of(webkit_web_view_get_uri(view)) : "";
  in.key = header(headers, "Tavlo-Invoke-Key");
  in.content_type = header(headers, "Content-Type");
  in.tavlo_args = header(headers, "Tavlo-Args");

  // The headers decide first, so a request that is dropped or refused never has its body read.
  ipc::IpcRequestOut head = ipc::read_ipc_request(in, config_.commands.invoke_key);
  switch (head.disposition) {
    case ipc::Disposition::kDrop:
      leave_unanswered(request);
      return;
    case ipc::Disposition::kPreflight:
      // The preflight answer must list the custom headers, or the page's real request would not be
      // sent. It may be cached for 86400 seconds, one day.
      finish_request(request, 204, "text/plain", "",
                     {kIpcHeaders[0],
                      {"Access-Control-Allow-Methods", "POST"},
                      {"Access-Control-Max-Age", "86400"},
                      {"Access-Control-Allow-Headers",
                       "Content-Type, Tavlo-Callback, Tavlo-Error, Tavlo-Invoke-Key, Tavlo-Args"}});
      return;
    // Both go on to invoke, which repeats the check with the body in place and sends a refusal if
    // there is one.
    case ipc::Disposition::kReject:
    case ipc::Disposition::kInvoke:
      break;
  }

  // The stream is ours to release, once on either path: after a short read here, or in the main
  // loop callback.
  GInputStream* stream = webkit_uri_scheme_request_get_http_body(request);
  if (!stream)
    return invoke(request, std::move(in));
  // Small bodies (nearly every command) are read here; a larger one is read on a thread of its own so the window
  // keeps responding, and the request continues on the main thread once it is in.
  if (read_into(stream, in.body, kInlineBodyBytes)) {
    g_object_unref(stream);
    return invoke(request, std::move(in));
  }
  // Carries all that the thread and the callback need, since this call has returned by then. The
  // thread uses only the stream, the body and too_large; server waits for the alive check.
  struct Pending {
    SchemeServer* server;
    std::shared_ptr<bool> alive;
    WebKitURISchemeRequest* request;
    GInputStream* stream;
    ipc::IpcRequestIn in;
    bool too_large = false;
  };
  // The body moves along with the part already read, and the thread appends to it: of 10 MiB, a
  // little over 64 KiB is in by now.
  auto* pending = new Pending{this, alive_, WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), stream, std::move(in)};
  std::thread([pending] {
    pending->too_large = !read_into(pending->stream, pending->in.body, kMaxBodyBytes);
    g_main_context_invoke(
        nullptr,
        +[](gpointer data) -> gboolean {
          std::unique_ptr<Pending> done(static_cast<Pending*>(data));
          g_object_unref(done->stream);
          // Tested before server is touched. The flag is read on the main loop, not on the reading
          // thread, so a plain bool is enough.
          if (!*done->alive) {
            g_object_unref(done->request);
            return G_SOURCE_REMOVE;
          }
          if (done->too_large) {
            done->in.body.clear();
            send_outcome(done->request, fail("the request body is larger than " +
                                             std::to_string(kMaxBodyBytes / (1024 * 1024)) + " MB"));
          } else {
            done->server->invoke(done->request, std::move(done->in));
          }
          g_object_unref(done->request);
          return G_SOURCE_REMOVE;
        },
        pending);
  }).detach();
}

// Dropped and preflight requests have already ended in serve_ipc, so a refusal is the one case
// left to handle before routing.
void SchemeServer::invoke(WebKitURISchemeRequest* request, ipc::IpcRequestIn in) {
  ipc::IpcRequestOut out = ipc::read_ipc_request(std::move(in), config_.commands.invoke_key);
  if (out.disposition == ipc::Disposition::kReject) {
    send_outcome(request, fail(out.error));
    return;
  }
  // A command may answer long after this call, so the responder holds its own reference to the
  // request.
  std::shared_ptr<WebKitURISchemeRequest> held(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)), g_object_unref);
  ipc::Invocation call{
      std::move(out.command), std::move(out.body), std::move(out.bytes_args),
      config_.commands.window_label(webkit_uri_scheme_request_get_web_view(request)),
      main_thread_responder([held](Result<ipc::Value> outcome) { send_outcome(held.get(), std::move(outcome)); })};
  config_.commands.route(call);
}

void SchemeServer::serve_asset(WebKitURISchemeRequest* request) {
  // A malformed path and one outside the scope both end as 403; a file that cannot be opened gives
  // 404 below.
  auto file = assets::asset_file(config_.asset_scope, webkit_uri_scheme_request_get_path(request));
  if (!file) {
    finish_error(request, 403, file.error());
    return;
  }
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    finish_error(request, 404, "not found");
    return;
  }
  std::ostringstream content;
  // The whole file is held in memory before sending. An empty file sets the stream's fail bit, but
  // str() still gives empty text and the reply is a 200.
  content << in.rdbuf();
  // The type follows the resolved name, so a link to "x.png" is served by the extension of
  // "x.png".
  finish_request(request, 200, assets::mime_type(file->filename().string()), content.str(),
                 {{"Access-Control-Allow-Origin", std::string(ipc::kAppOrigin)}});
}

}  // namespace tavlo::gui
