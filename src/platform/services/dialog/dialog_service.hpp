#pragma once
// plugin:dialog: the open (files or folders) and save pickers, GTK's native chooser modal over the main window.
// The picker runs asynchronously on the main loop; a cancelled picker replies null. What the user picks is granted
// to the file-system scope (a folder with everything below it, a file exactly) and kept by the persisted scope.
#include <gtk/gtk.h>

#include <functional>

#include "platform/services/scope/persisted_scope.hpp"
#include "platform/services/service.hpp"

namespace tavlo::services::dialog {

class DialogService : public Service {
 public:
  // `parent` gives the window to be modal over (may give null); `scope` receives the grants. Main thread only.
  DialogService(std::function<GtkWindow*()> parent, scope::PersistedScope& scope);
  std::string_view name() const override { return "dialog"; }
  bool handle(std::string_view command, ipc::Invocation& call) override;

 private:
  const std::function<GtkWindow*()> parent_;
  scope::PersistedScope& scope_;
};

}  // namespace tavlo::services::dialog
