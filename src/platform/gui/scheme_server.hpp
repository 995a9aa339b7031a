#pragma once
// The three URI schemes of the web view: tavlo:// (the embedded front end), ipc:// (commands) and asset://
// (pictures in the asset scope). Handlers run on the main thread; replies to ipc requests may come from any
// thread and are marshalled back to it.
#include <webkit2/webkit2.h>

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/acl/scope.hpp"
#include "platform/assets/asset_table.hpp"
#include "platform/assets/csp.hpp"
#include "platform/gui/command_routing.hpp"
#include "platform/ipc/invocation.hpp"
#include "platform/ipc/ipc_request.hpp"

namespace tavlo::gui {

struct SchemeConfig {
  std::span<const assets::EmbeddedAsset> assets;
  assets::CspDirectives csp;
  std::vector<std::string> script_hashes;  // of the scripts injected into every page
  acl::PathScope asset_scope;
  CommandRouting commands;
};

class SchemeServer {
 public:
  explicit SchemeServer(SchemeConfig config) : config_(std::move(config)) {}
  ~SchemeServer();
  SchemeServer(const SchemeServer&) = delete;
  SchemeServer& operator=(const SchemeServer&) = delete;

  // Registers the schemes on the context and marks them secure and CORS-enabled.
  void install(WebKitWebContext* context);

 private:
  static void on_app(WebKitURISchemeRequest* request, gpointer self);
  static void on_ipc(WebKitURISchemeRequest* request, gpointer self);
  static void on_asset(WebKitURISchemeRequest* request, gpointer self);
  void serve_app(WebKitURISchemeRequest* request);
  void serve_ipc(WebKitURISchemeRequest* request);
  void serve_asset(WebKitURISchemeRequest* request);
  // Continues an ipc request whose headers passed once its body has been read (main thread).
  void invoke(WebKitURISchemeRequest* request, ipc::IpcRequestIn in);
  void leave_unanswered(WebKitURISchemeRequest* request);

  SchemeConfig config_;
  // Requests that are never answered (wrong key, foreign sender) are held so the sender sees no reply; only the
  // newest few, so a flood of them cannot fill memory: older ones end as a bare network failure.
  std::deque<WebKitURISchemeRequest*> dropped_;
  // Cleared when the server goes, so a body read that ends later knows not to continue.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tavlo::gui
