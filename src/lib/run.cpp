#include "lib/run.hpp"

#include <cstdio>

#include "lib/context_thread.hpp"
#include "lib/dispatcher.hpp"
#include "platform/app/application.hpp"
#include "platform/services/process_service.hpp"

namespace tavlo::lib {

int run(std::vector<std::string> args) {
  app::AppBuilder builder;

  // Platform services, in this order. The dialog, SQL, file-system, HTTP, updater and persisted-scope services
  // join here as they are built, each as: builder.service([](app::AppHandle& app) { return make_unique<...>(...); });
  builder.service([](app::AppHandle& app) { return std::make_unique<services::ProcessService>(app); });

  builder.invoke_handler(invoke_handler);
  builder.setup(setup_hook);

  app::AppContext context = build_context_on_thread(assets::asset_table());
  Result<int> exit_code = builder.run(std::move(context), std::move(args));
  if (!exit_code) {
    std::fprintf(stderr, "error while building the application: %s\n", exit_code.error().c_str());
    return kFatalStartupExit;
  }
  return *exit_code;
}

}  // namespace tavlo::lib
