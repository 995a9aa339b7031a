/*
 * Assembles and runs the desktop program: a builder collects services, a command handler and a
 * start-up hook, and its run hands them to one Application that lives for a single event loop.
 * Requests from the web views reach the router through the route callback shared by the scheme and
 * message layers, while events travel back as scripts run in the first window. Services are
 * registered first, then the web context is made, then the windows, and the start-up hook runs
 * once the loop turns. The injected script and the command configuration must carry the same
 * invoke key.
 */
#include "platform/app/application.hpp"

#include <gtk/gtk.h>
#include <sodium.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/acl/command_acl.hpp"
#include "platform/acl/scope_variables.hpp"
#include "platform/app/fatal_exit.hpp"
#include "platform/app/task_runtime.hpp"
#include "platform/assets/csp.hpp"
#include "platform/gui/command_messages.hpp"
#include "platform/gui/main_window.hpp"
#include "platform/gui/scheme_server.hpp"
#include "platform/handles.hpp"
#include "platform/ipc/channel_hub.hpp"
#include "platform/ipc/event_bus.hpp"
#include "platform/ipc/injected_script.hpp"
#include "platform/ipc/router.hpp"
#include "platform/os/child_process.hpp"
#include "platform/os/executable_path.hpp"
#include "platform/os/folders.hpp"
#include "platform/services/app_service.hpp"
#include "platform/services/event_service.hpp"
#include "platform/services/scope/persisted_scope.hpp"
#include "platform/services/window_service.hpp"

namespace tavlo::app {
namespace {

// Allow and deny patterns both go through the variable expansion, so the scope itself holds only
// plain paths and wildcards.
acl::PathScope scope_from(const std::vector<std::string>& allow, const std::vector<std::string>& deny) {
  acl::PathScope scope;
  for (const auto& pattern : allow)
    scope.allow(acl::expand_scope_variables(pattern));
  for (const auto& pattern : deny)
    scope.deny(acl::expand_scope_variables(pattern));
  return scope;
}

// Merges the patterns of every capability into one scope for the whole program, whichever windows
// a capability names. Since deny wins in a scope, a folder denied by one capability stays closed
// even when another allows it.
acl::PathScope fs_scope_from(const Manifest& manifest) {
  std::vector<std::string> allow, deny;
  for (const auto& capability : manifest.capabilities) {
    allow.insert(allow.end(), capability.fs_scope.allow.begin(), capability.fs_scope.allow.end());
    deny.insert(deny.end(), capability.fs_scope.deny.begin(), capability.fs_scope.deny.end());
  }
  return scope_from(allow, deny);
}

// Only the exact value "1" turns automation on; an unset variable or a value such as "true" leaves
// it off.
bool automation_requested() {
  const char* flag = std::getenv("TAVLO_WEBDRIVER");
  return flag && std::string_view(flag) == "1";
}

// The running application: owns the windows, the schemes, the services and the task runtime.
class Application : public AppHandle {
 public:
  // The initialisers read context_.manifest, not the parameter, which has already been moved from.
  // This relies on context_, channels_ and fs_scope_ being declared before the members built from
  // them.
  Application(AppContext context, std::vector<std::string> args, std::string invoke_key)
      : context_(std::move(context)),
        args_(std::move(args)),
        invoke_key_(std::move(invoke_key)),
        channels_(std::make_shared<ipc::LocalChannelHub>()),
        fs_scope_(fs_scope_from(context_.manifest)),
        persisted_scope_(fs_scope_, os::app_data_dir() / ".persisted-scope"),
        router_(acl::CommandAcl(context_.manifest.capabilities), channels_),
        automation_(automation_requested()) {}

  // The web views go before the context they were made in.
  ~Application() override {
    windows_.clear();
    web_context_.reset();
  }

  Result<int> run(const std::vector<ServiceFactory>& factories, const InvokeHandler& handler, SetupHook setup) {
    // Factories run before the web context, the loop and the windows exist: here window() returns
    // null, and exit() would end the process at once.
    for (const auto& factory : factories)
      router_.add_service(factory(*this));
    router_.add_service(services::window_service(*this));
    router_.add_service(services::app_service(*this));
    router_.add_service(services::event_service(events_));
    // The handler is captured by value. An empty one answers false, which means the command is
    // unknown.
    router_.set_command_handler([this, handler](ipc::Invocation& call) { return handler && handler(*this, call); });
    setup_ = std::move(setup);

    create_web_context();
    loop_.reset(g_main_loop_new(nullptr, FALSE));
    // The windows exist before the loop handles anything, so an automation session never finds none.
    create_windows();
    // Queued as an idle source so that the hook runs inside the loop, where exit() can stop it and
    // run() still returns the code.
    g_idle_add(&Application::on_ready, this);
    g_main_loop_run(loop_.get());
    loop_.reset();
    return exit_code_;
  }

  const Manifest& manifest() const override { return context_.manifest; }
  const std::vector<std::string>& args() const override { return args_; }
  void spawn(std::function<void()> task) override { runtime_.spawn(std::move(task)); }
  BlockingExecutor blocking_executor() override { return runtime_.blocking_executor(); }
  ipc::ChannelHub& channels() override { return *channels_; }
  acl::PathScope& fs_scope() override { return fs_scope_; }
  services::scope::PersistedScope& persisted_scope() override { return persisted_scope_; }

  GtkWindow* window(std::string_view label) override {
    for (const auto& w : windows_) {
      if (w->label() == label)
        return w->window();
    }
    return nullptr;
  }

  void emit(const std::string& event, const ipc::Json& payload) override { events_.emit(event, payload); }

  // The first call decides the exit code. If a failed start-up hook asks for 101 and a closing
  // window then asks for 0, the second call returns early and 101 remains.
  void exit(int code) override {
    if (exiting_)
      return;
    exiting_ = true;
    exit_code_ = code;
    // With a running loop, quitting lets run() return and the destructors do their work. Before
    // the loop runs there is nothing to return through, so the process ends here without
    // destructors, and the output buffers have to be flushed by hand.
    if (loop_ && g_main_loop_is_running(loop_.get())) {
      g_main_loop_quit(loop_.get());
    } else {
      std::fflush(nullptr);
      std::_Exit(code);
    }
  }

  void restart() override {
    // The executable's path as read at start-up: an update may have renamed a new file over it since.
    std::vector<std::string> args = args_;
    // When the executable's path is unknown, the program path from the command line is kept.
    if (!os::executable_path().empty() && !args.empty())
      args[0] = os::executable_path().string();
    // Not reaped: this process ends at once and leaves the new instance to init.
    const Result<pid_t> started = args.empty() ? fail("no program path") : os::start_program(args);
    if (!started)
      std::fprintf(stderr, "restart failed: %s\n", started.error().c_str());
    exit(0);
  }

 private:
  // Has to run before create_windows(), which uses the context, the injected script and messages_
  // built here.
  void create_web_context() {
    const std::string profile = (os::local_data_dir() / "webview").string();
    const GObjectPtr<WebKitWebsiteDataManager> data(webkit_website_data_manager_new(
        "base-data-directory", profile.c_str(), "base-cache-directory", (profile + "/cache").c_str(), nullptr));
    web_context_.reset(webkit_web_context_new_with_website_data_manager(data.get()));

    injected_script_ = ipc::ipc_script(invoke_key_);
    gui::SchemeConfig config;
    config.assets = context_.assets;
    config.csp = context_.manifest.csp;
    // The hash must be taken from the very string the windows inject, because a content security
    // policy matches an inline script by the hash of its exact text.
    config.script_hashes = {assets::script_hash(injected_script_)};
    // While the asset protocol is disabled the scope stays default-constructed, without any allow
    // pattern from the manifest.
    if (context_.manifest.asset_protocol_enabled)
      config.asset_scope = scope_from(context_.manifest.asset_scope, {});
    config.commands.invoke_key = invoke_key_;
    // Looks the view up at call time, as windows_ is still empty when this is set. A view that
    // belongs to no window gets an empty label.
    config.commands.window_label = [this](WebKitWebView* view) {
      for (const auto& w : windows_) {
        if (w->web_view() == view)
          return w->label();
      }
      return std::string();
    };
    config.commands.route = [this](ipc::Invocation& call) { router_.route(call); };
    // Takes the command settings before the next line moves the whole configuration away; swapping
    // the two would leave it with moved-from callbacks.
    messages_ = std::make_unique<gui::CommandMessages>(config.commands);
    schemes_ = std::make_unique<gui::SchemeServer>(std::move(config));
    schemes_->install(web_context_.get());

    if (automation_) {
      webkit_web_context_set_automation_allowed(web_context_.get(), TRUE);
      g_signal_connect(web_context_.get(), "automation-started", G_CALLBACK(&Application::on_automation_started), this);
    }
  }

  void create_windows() {
    for (const auto& config : context_.manifest.windows) {
      gui::WindowCallbacks callbacks;
      // Closing any one of the windows ends the whole program with code 0.
      callbacks.closed = [this] { exit(0); };
      callbacks.resized = [this](const ipc::Json& size) { events_.emit("window:resized", size); };
      callbacks.page_loading = [this] { events_.clear(); };
      windows_.push_back(std::make_unique<gui::MainWindow>(config, web_context_.get(), injected_script_, *messages_,
                                                           automation_, std::move(callbacks)));
      // A window configured as not visible is still created and found by window(); it just is not
      // shown here.
      if (config.visible)
        gtk_widget_show(GTK_WIDGET(windows_.back()->window()));
    }
    if (!windows_.empty()) {
      // Events are delivered to the first window of the manifest only. The plain pointer survives
      // growth of windows_, because the vector moves the owning pointers and not the windows.
      gui::MainWindow* main = windows_.front().get();
      events_.set_delivery([main](const std::string& script) { main->evaluate_script(script); });
    }
  }

  // Runs once, as G_SOURCE_REMOVE drops the idle source. A failing hook is reported on stderr and
  // becomes the exit code of the process.
  static gboolean on_ready(gpointer data) {
    auto* self = static_cast<Application*>(data);
    if (self->setup_) {
      Status status = self->setup_(*self);
      if (!status) {
        std::fprintf(stderr, "Failed to setup app: %s\n", status.error().c_str());
        self->exit(kFatalExit);
      }
    }
    return G_SOURCE_REMOVE;
  }

  // A WebDriver session drives the real window's web view instead of opening a browser window of its own.
  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    auto* self = static_cast<Application*>(data);
    const Owned<WebKitApplicationInfo, webkit_application_info_unref> info(webkit_application_info_new());
    webkit_application_info_set_name(info.get(), self->context_.manifest.product_name.c_str());
    unsigned major = 0, minor = 0, micro = 0;
    // Parts that do not parse keep their zero: "2.1" gives 2, 1, 0, and "1.4.2-beta" gives 1, 4,
    // 2.
    std::sscanf(self->context_.manifest.version.c_str(), "%u.%u.%u", &major, &minor, &micro);
    webkit_application_info_set_version(info.get(), major, minor, micro);
    webkit_automation_session_set_application_info(session, info.get());
    g_signal_connect(session, "create-web-view", G_CALLBACK(&Application::on_automation_web_view), self);
  }

  // Hands out the first window's view, or null when the manifest has no windows.
  static WebKitWebView* on_automation_web_view(WebKitAutomationSession*, gpointer data) {
    auto* self = static_cast<Application*>(data);
    return self->windows_.empty() ? nullptr : self->windows_.front()->web_view();
  }

  AppContext context_;
  std::vector<std::string> args_;
  std::string invoke_key_;
  TaskRuntime runtime_;
  std::shared_ptr<ipc::LocalChannelHub> channels_;
  ipc::EventBus events_;
  // Before the router: the services it owns (the SQL pools' threads among them) use the scope until they end.
  acl::PathScope fs_scope_;
  services::scope::PersistedScope persisted_scope_;
  ipc::Router router_;
  bool automation_;
  SetupHook setup_;
  std::string injected_script_;
  GObjectPtr<WebKitWebContext> web_context_;
  // The scheme server and the message handler outlive the views and the context that call into
  // them: the destructor's body releases those first, before any member is destroyed.
  std::unique_ptr<gui::SchemeServer> schemes_;
  std::unique_ptr<gui::CommandMessages> messages_;
  std::vector<std::unique_ptr<gui::MainWindow>> windows_;
  GMainLoopPtr loop_;
  bool exiting_ = false;
  int exit_code_ = 0;
};

}  // namespace

std::string new_invoke_key() {
  // A repeated call returns 1, which is no failure, so only a negative result counts.
  if (sodium_init() < 0)
    std::abort();  // no secure random source: nothing about this process can be trusted
  unsigned char bytes[32];
  randombytes_buf(bytes, sizeof bytes);
  // Two digits per byte and the closing zero: 32 bytes need 65 characters.
  char hex[sizeof bytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

AppBuilder::AppBuilder() : invoke_key_(new_invoke_key()) {}

AppBuilder& AppBuilder::service(ServiceFactory factory) {
  services_.push_back(std::move(factory));
  return *this;
}

AppBuilder& AppBuilder::invoke_handler(InvokeHandler handler) {
  handler_ = std::move(handler);
  return *this;
}

AppBuilder& AppBuilder::setup(SetupHook hook) {
  setup_ = std::move(hook);
  return *this;
}

Result<int> AppBuilder::run(AppContext context, std::vector<std::string> args) {
  // Must precede any widget. Unlike gtk_init, this variant reports a missing display instead of
  // ending the process, so the caller gets an error value.
  if (!gtk_init_check(nullptr, nullptr))
    return fail("cannot open the display");
  // The windows and web views die before the process so WebKit can end its child processes cleanly.
  Application app(std::move(context), std::move(args), invoke_key_);
  // The hook is moved into the application, so one builder serves one run.
  return app.run(services_, handler_, std::move(setup_));
}

}  // namespace tavlo::app
