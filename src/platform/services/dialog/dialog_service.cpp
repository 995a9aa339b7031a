/*
 * Shows a native file chooser for an "open" or "save" call and replies later with the chosen
 * paths. handle() reads the arguments, sets up the dialog and returns at once; the answer comes
 * from on_response when the user closes the dialog. In between, a heap-allocated Picker carries
 * the responder, the scope and the reply's shape. Chosen paths are granted to the scope before the
 * page hears of them, so it can use them as soon as the reply arrives.
 */
#include "platform/services/dialog/dialog_service.hpp"

#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/handles.hpp"
#include "platform/ipc/arg_reader.hpp"

namespace tavlo::services::dialog {
namespace {

namespace fs = std::filesystem;
using ipc::Json;

// State that outlives handle(): owned there by a unique_ptr, released into the signal connection,
// and taken back by on_response. The scope is only borrowed and must still exist when the user
// answers.
struct Picker {
  bool directory = false;
  bool multiple = false;
  scope::PersistedScope* scope;
  ipc::Responder respond;
};

struct Filter {
  std::string name;
  std::vector<std::string> extensions;
};

// What the page asked for, read and type-checked before any dialog exists.
struct PickerArgs {
  bool directory = false;
  bool multiple = false;
  std::string title;
  std::string default_path;
  std::vector<Filter> filters;
};

// Reads the arguments in a fixed order and stops at the first one of the wrong type, so the page
// gets that one error. Optional values that are absent fall back to false, empty text or no
// filters.
Result<PickerArgs> read_picker_args(const ipc::Invocation& call, bool save) {
  PickerArgs out;
  auto directory = ipc::read_arg<std::optional<bool>>(call, "directory");
  if (!directory)
    return Error{directory.error()};
  auto multiple = ipc::read_arg<std::optional<bool>>(call, "multiple");
  if (!multiple)
    return Error{multiple.error()};
  auto title = ipc::read_arg<std::optional<std::string>>(call, "title");
  if (!title)
    return Error{title.error()};
  auto default_path = ipc::read_arg<std::optional<std::string>>(call, "defaultPath");
  if (!default_path)
    return Error{default_path.error()};
  auto filters = ipc::read_arg<std::optional<std::vector<Json>>>(call, "filters");
  if (!filters)
    return Error{filters.error()};
  for (const Json& filter : filters->value_or(std::vector<Json>())) {
    auto name = ipc::read_value<std::optional<std::string>>(filter, "name", call.command);
    if (!name)
      return Error{name.error()};
    auto extensions = ipc::read_value<std::optional<std::vector<std::string>>>(filter, "extensions", call.command);
    if (!extensions)
      return Error{extensions.error()};
    out.filters.push_back({name->value_or(""), extensions->value_or(std::vector<std::string>())});
  }
  // A save names exactly one file, so both flags are dropped for it whatever the page sent; later
  // code can rely on them without checking `save` again.
  out.directory = !save && directory->value_or(false);
  out.multiple = !save && multiple->value_or(false);
  out.title = title->value_or("");
  out.default_path = default_path->value_or("");
  return out;
}

// "csv" -> "*.[cC][sS][vV]": GTK 3's patterns are case-sensitive, file names on disk are not always lower case.
std::string extension_pattern(const std::string& extension) {
  if (extension == "*")
    return "*";
  std::string pattern = "*.";
  // Iterates as unsigned char because isalpha, tolower and toupper are undefined for negative
  // values. Only letters get a bracket pair: "tar.gz" gives "*.[tT][aA][rR].[gG][zZ]", and "mp3"
  // keeps its plain 3.
  for (const unsigned char c : extension) {
    if (std::isalpha(c)) {
      pattern += '[';
      pattern += static_cast<char>(std::tolower(c));
      pattern += static_cast<char>(std::toupper(c));
      pattern += ']';
    } else {
      pattern += static_cast<char>(c);
    }
  }
  return pattern;
}

void add_filters(GtkFileChooser* chooser, const std::vector<Filter>& filters) {
  for (const Filter& filter : filters) {
    GtkFileFilter* gtk_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
    for (const auto& extension : filter.extensions) {
      gtk_file_filter_add_pattern(gtk_filter, extension_pattern(extension).c_str());
    }
    gtk_file_chooser_add_filter(chooser, gtk_filter);  // takes the floating reference
  }
}

// A folder opens as the start folder; a file path opens its folder with the file named (save) or selected (open).
void apply_default_path(GtkFileChooser* chooser, const std::string& default_path, bool save) {
  if (default_path.empty())
    return;
  std::error_code ec;
  const fs::path path(default_path);
  if (fs::is_directory(path, ec)) {
    gtk_file_chooser_set_current_folder(chooser, path.c_str());
    return;
  }
  // For "/data/out/report.csv" this opens /data/out if it exists. A bare "report.csv" has an empty
  // parent, which is no directory, so the chooser keeps its own start folder.
  if (fs::is_directory(path.parent_path(), ec))
    gtk_file_chooser_set_current_folder(chooser, path.parent_path().c_str());
  if (save) {
    // The name to save under need not exist yet, so it is set as text; selecting a file to open
    // needs one that is there.
    gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
  } else if (fs::exists(path, ec)) {
    gtk_file_chooser_set_filename(chooser, path.c_str());
  }
}

// The chooser hands over both the list and each name in it, so the cleanup frees the strings along
// with the nodes.
void free_file_names(GSList* names) {
  g_slist_free_full(names, g_free);
}
using FileNameList = Owned<GSList, free_file_names>;

std::vector<std::string> chosen_paths(GtkFileChooser* chooser) {
  std::vector<std::string> paths;
  const FileNameList names(gtk_file_chooser_get_filenames(chooser));
  for (GSList* at = names.get(); at; at = at->next)
    paths.emplace_back(static_cast<char*>(at->data));
  return paths;
}

// Runs once per dialog and ends the life of both the Picker and the dialog through the two owners
// below, on whichever path it returns. Anything but ACCEPT gives an empty list and so replies
// null.
void on_response(GtkNativeDialog* native, gint response, gpointer data) {
  std::unique_ptr<Picker> picker(static_cast<Picker*>(data));
  // Ours since the dialog was made; the signal emission holds its own reference until we return.
  const GObjectPtr<GtkNativeDialog> dialog(native);
  const std::vector<std::string> paths =
      response == GTK_RESPONSE_ACCEPT ? chosen_paths(GTK_FILE_CHOOSER(native)) : std::vector<std::string>();
  if (paths.empty())
    return picker->respond(ipc::Value(Json(nullptr)));

  for (const auto& path : paths) {
    const Status granted =
        picker->directory ? picker->scope->grant_folder(path, true) : picker->scope->grant_file(path);
    // The first grant that fails turns the whole answer into an error, so no path is reported
    // without its grant.
    if (!granted)
      return picker->respond(fail(granted.error()));
  }
  // The reply's shape follows the request, not the number of files: with `multiple` set, a single
  // choice still arrives as a list of one.
  if (picker->multiple)
    return picker->respond(ipc::Value(Json(paths)));
  picker->respond(ipc::Value(Json(paths.front())));
}

}  // namespace

DialogService::DialogService(std::function<GtkWindow*()> parent, scope::PersistedScope& scope)
    : parent_(std::move(parent)), scope_(scope) {}

bool DialogService::handle(std::string_view command, ipc::Invocation& call) {
  if (command != "open" && command != "save")
    return false;
  const bool save = command == "save";
  auto args = read_picker_args(call, save);
  // A bad argument is answered here and still returns true: the command belonged to this service.
  // False is kept for commands it does not know.
  if (!args) {
    call.respond(Error{args.error()});
    return true;
  }
  auto picker = std::make_unique<Picker>();
  picker->directory = args->directory;
  picker->multiple = args->multiple;
  picker->scope = &scope_;
  // The responder is copied because the reply is sent after this function, and the caller's
  // Invocation reference, are done with.
  picker->respond = call.respond;

  const GtkFileChooserAction action = save                ? GTK_FILE_CHOOSER_ACTION_SAVE
                                      : picker->directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                          : GTK_FILE_CHOOSER_ACTION_OPEN;
  const std::string& title = args->title;
  GtkFileChooserNative* native = gtk_file_chooser_native_new(title.empty() ? nullptr : title.c_str(),
                                                             parent_ ? parent_() : nullptr, action, nullptr, nullptr);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
  gtk_file_chooser_set_select_multiple(chooser, picker->multiple);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, save);
  // Limits the chooser to local files, since the reply and the grants are made of file-system
  // paths.
  gtk_file_chooser_set_local_only(chooser, TRUE);
  add_filters(chooser, args->filters);
  apply_default_path(chooser, args->default_path, save);

  // From here the Picker belongs to the signal handler. `picker` is empty afterwards, so nothing
  // below may use it; `chooser` and `native` remain valid.
  g_signal_connect(native, "response", G_CALLBACK(on_response), picker.release());
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
  return true;
}

}  // namespace tavlo::services::dialog
