/*
 * Assembles the application and runs it to its exit code. Services are registered as factories
 * that receive the AppHandle, so each takes its scopes, channels and executor from the application
 * it belongs to. The command handler and the setup hook follow, and then the context is built and
 * handed to the builder. Two of the lambdas keep `backends` by reference.
 */
#include "lib/run.hpp"

#include <cstdio>

#include "lib/context_thread.hpp"
#include "lib/dispatcher.hpp"
#include "platform/app/application.hpp"
#include "platform/app/fatal_exit.hpp"
#include "platform/os/executable_path.hpp"
#include "platform/os/folders.hpp"
#include "platform/services/dialog/dialog_service.hpp"
#include "platform/services/fs/fs_service.hpp"
#include "platform/services/http/http_service.hpp"
#include "platform/services/path/path_service.hpp"
#include "platform/services/process_service.hpp"
#include "platform/services/sql/sql_service.hpp"
#include "platform/services/updater/updater_service.hpp"

namespace tavlo::lib {
namespace {

// The URL patterns the capability allows the HTTP service to fetch.
std::vector<std::string> http_scope(const app::Manifest& manifest) {
  // Joins the lists of all capabilities in manifest order, whichever windows they name; repeated
  // patterns stay in the result.
  std::vector<std::string> allowed;
  for (const auto& capability : manifest.capabilities) {
    allowed.insert(allowed.end(), capability.http_scope.allow.begin(), capability.http_scope.allow.end());
  }
  return allowed;
}

}  // namespace

int run(std::vector<std::string> args, Backends& backends) {
  app::AppBuilder builder;

  // Platform services, in this order. The persisted scope is part of the application itself: it is restored when
  // the application is built, before any service or page can ask for a path.
  builder.service([](app::AppHandle& app) {
    // A lookup instead of a window pointer, so the window is fetched when the dialog service asks
    // for it. It can yield null, a case that setup_hook also checks for.
    return std::make_unique<services::dialog::DialogService>([&app] { return app.window("main"); },
                                                             app.persisted_scope());
  });
  builder.service([](app::AppHandle& app) {
    // The check refers to the application's own scope object, so rules added to it later count
    // here too; a copy would keep the rules of start-up.
    return std::make_unique<services::sql::SqlService>(
        os::app_data_dir(), app.blocking_executor(),
        [&scope = app.fs_scope()](const std::filesystem::path& file) { return scope.allows(file); });
  });
  builder.service(
      [](app::AppHandle& app) { return std::make_unique<services::fs::FsService>(app.fs_scope(), app.channels()); });
  builder.service([](app::AppHandle& app) {
    // The URL patterns are collected once, when the factory runs, and handed over as a finished
    // list.
    return std::make_unique<services::http::HttpService>(http_scope(app.manifest()), os::local_data_dir() / ".cookies",
                                                         app.blocking_executor());
  });
  builder.service(services::process_service);
  builder.service([](app::AppHandle&) { return std::make_unique<services::path::PathService>(); });
  builder.service([&backends](app::AppHandle& app) {
    return std::make_unique<services::updater::UpdaterService>(
        services::updater::updater_settings(app.manifest(), os::executable_path()), app.channels(),
        app.blocking_executor(), backends.extractor);
  });

  builder.invoke_handler(
      [&backends](app::AppHandle& app, ipc::Invocation& call) { return invoke_handler(backends, app, call); });
  builder.setup(setup_hook);

  app::AppContext context = build_context_on_thread(assets::asset_table());
  Result<int> exit_code = builder.run(std::move(context), std::move(args));
  // An error means the application could not be built or run, and gives the fatal code; a non-zero
  // code from the event loop is a normal result and is returned as it is.
  if (!exit_code) {
    std::fprintf(stderr, "error while building the application: %s\n", exit_code.error().c_str());
    return app::kFatalExit;
  }
  return *exit_code;
}

}  // namespace tavlo::lib
