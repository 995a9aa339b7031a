#include "lib/desktop_actions.hpp"

#include <glib.h>

#include <string_view>

#include "platform/handles.hpp"
#include "platform/os/executable_path.hpp"
#include "platform/os/folders.hpp"

namespace tavlo {
namespace fs = std::filesystem;
namespace {

// Linux executables carry no icon of their own: launchers name the program's icon by its application id.
constexpr const char* kProgramIcon = os::kBundleId;

// A character that RFC 3986 allows in a URI as it stands ("%" only as the start of an escape).
bool is_uri_char(char c) {
  return g_ascii_isalnum(c) || std::string_view("-._~:/?#[]@!$&'()*+,;=").find(c) != std::string_view::npos;
}

bool is_escape_at(const std::string& url, std::size_t i) {
  return i + 2 < url.size() && g_ascii_isxdigit(url[i + 1]) && g_ascii_isxdigit(url[i + 2]);
}

// A well-formed absolute https URL with a host: blanks, quotes, control and other bare characters are refused, so
// the browser gets exactly the address the page showed.
bool is_https_link(const std::string& url) {
  if (!url.starts_with("https://"))
    return false;
  for (std::size_t i = 0; i < url.size(); ++i) {
    if (!is_uri_char(url[i]) && !(url[i] == '%' && is_escape_at(url, i)))
      return false;
  }
  const GUriPtr parsed(g_uri_parse(url.c_str(), G_URI_FLAGS_NONE, nullptr));
  if (!parsed)
    return false;
  const char* host = g_uri_get_host(parsed.get());
  return host && *host;
}

Result<nlohmann::json> hand_to_desktop(os::Opener& opener, const std::string& target) {
  auto started = opener.open(target);
  if (!started)
    return fail(started.error());
  return nlohmann::json(nullptr);
}

bool is_left_over_icon(const std::string& name) {
  return name.starts_with("tavlo-icon-") && name.ends_with(".ico");
}

// Best effort: an unreadable folder or a file that will not go is passed over.
void delete_left_over_icons(const fs::path& app_data) {
  std::error_code ec;
  for (fs::directory_iterator it(app_data, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (is_left_over_icon(it->path().filename().string()) && !fs::is_directory(it->symlink_status(ignored))) {
      fs::remove(it->path(), ignored);
    }
  }
}

// The canonical path of the program an Exec line starts (a bare name is looked up on PATH, as the desktop does),
// or an empty path when it names none.
fs::path exec_program(const char* exec) {
  gchar** raw_argv = nullptr;
  if (!g_shell_parse_argv(exec, nullptr, &raw_argv, nullptr))
    return {};
  const GTextList argv(raw_argv);
  std::string program = argv.get()[0];
  if (program.find('/') == std::string::npos) {
    const GText found(g_find_program_in_path(program.c_str()));
    if (!found)
      return {};
    program = found.get();
  }
  std::error_code ec;
  fs::path canonical = fs::canonical(program, ec);
  return ec ? fs::path() : canonical;
}

// Rewrites one launcher when it starts this executable and shows another icon. Comments, translations and the
// file's mode stay (desktops only trust launchers on the desktop that keep their executable bit).
void point_at_program_icon(const fs::path& entry, const fs::path& executable) {
  const GKeyFilePtr file(g_key_file_new());
  const auto flags = static_cast<GKeyFileFlags>(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS);
  if (!g_key_file_load_from_file(file.get(), entry.c_str(), flags, nullptr))
    return;
  const GText exec(g_key_file_get_string(file.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC, nullptr));
  if (!exec || exec_program(exec.get()) != executable)
    return;
  const GText icon(g_key_file_get_string(file.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_ICON, nullptr));
  if (icon && std::string_view(icon.get()) == kProgramIcon)
    return;

  std::error_code ec;
  const auto mode = static_cast<int>(fs::status(entry, ec).permissions() & fs::perms::mask);
  if (ec)
    return;
  g_key_file_set_string(file.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_ICON, kProgramIcon);
  gsize length = 0;
  const GText data(g_key_file_to_data(file.get(), &length, nullptr));
  g_file_set_contents_full(entry.c_str(), data.get(), static_cast<gssize>(length), G_FILE_SET_CONTENTS_CONSISTENT, mode,
                           nullptr);
}

template <typename Iterator>
void for_each_launcher(Iterator it, std::error_code& ec, const fs::path& executable) {
  for (const Iterator end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (it->path().extension() == ".desktop" && it->is_regular_file(ignored)) {
      point_at_program_icon(it->path(), executable);
    }
  }
}

void reset_launchers(const ShortcutFolder& folder, const fs::path& executable) {
  std::error_code ec;
  if (folder.recursive) {
    for_each_launcher(fs::recursive_directory_iterator(folder.path, fs::directory_options::skip_permission_denied, ec),
                      ec, executable);
  } else {
    for_each_launcher(fs::directory_iterator(folder.path, ec), ec, executable);
  }
}

}  // namespace

Result<nlohmann::json> open_url(os::Opener& opener, const std::string& url) {
  if (!is_https_link(url))
    return fail("only https links");
  return hand_to_desktop(opener, url);
}

Result<nlohmann::json> open_data_folder(os::Opener& opener) {
  return hand_to_desktop(opener, os::app_data_dir().string());
}

ShortcutPlaces user_shortcut_places() {
  const fs::path app_data = os::app_data_dir();
  // The app data folder sits directly in the XDG data home, beside the applications menu.
  ShortcutPlaces places{app_data, {{app_data.parent_path() / "applications", true}}};
  if (const char* desktop = g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP)) {
    places.launcher_folders.push_back({desktop, false});
  }
  return places;
}

Result<nlohmann::json> reset_shortcut_icon(const ShortcutPlaces& places) {
  delete_left_over_icons(places.app_data);
  const fs::path& executable = os::executable_path();
  if (executable.empty())
    return fail("executable path unknown");
  for (const ShortcutFolder& folder : places.launcher_folders)
    reset_launchers(folder, executable);
  return nlohmann::json(nullptr);
}

namespace {

// The command as the page calls it: in the user's own places.
Result<nlohmann::json> reset_shortcut_icon_command() {
  return reset_shortcut_icon(user_shortcut_places());
}

}  // namespace

std::vector<lib::CommandRow> desktop_commands() {
  return {
      lib::in_place("open_url", open_url, {"url"}),
      lib::in_place("open_data_folder", open_data_folder),
      lib::in_place("reset_shortcut_icon", reset_shortcut_icon_command),
  };
}

}  // namespace tavlo
