#pragma once
// Commands that hand work to the desktop: open an https link in the user's browser, open the app data folder in
// the file manager, and put the program's own icon back on its launchers. Each returns as soon as the outside
// program has started; nothing waits for it or reads its output.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "lib/command_row.hpp"
#include "platform/os/opener.hpp"
#include "platform/result.hpp"

namespace tavlo {

// open_url {url}: only well-formed "https://" URLs with a host (RFC 3986 characters, percent escapes); else
// "only https links". Replies null.
Result<nlohmann::json> open_url(os::Opener& opener, const std::string& url);

// open_data_folder: opens the app data folder (not created here). Replies null.
Result<nlohmann::json> open_data_folder(os::Opener& opener);

struct ShortcutFolder {
  std::filesystem::path path;
  bool recursive;
};

// Where reset_shortcut_icon looks: the app data folder for left-over icon files, and the folders of launchers.
struct ShortcutPlaces {
  std::filesystem::path app_data;
  std::vector<ShortcutFolder> launcher_folders;
};

// The user's places: the app data folder, the applications menu ($XDG_DATA_HOME/applications, with its
// subfolders) and the desktop folder (its top level, the only level a desktop shows).
ShortcutPlaces user_shortcut_places();

// reset_shortcut_icon: deletes "tavlo-icon-*.ico" in the app data folder (failures ignored), then points the
// Icon of every .desktop entry that starts this executable at the program's icon. Replies null.
Result<nlohmann::json> reset_shortcut_icon(const ShortcutPlaces& places);

// The rows of open_url, open_data_folder (through the desktop's opener) and reset_shortcut_icon (in the user's
// places).
std::vector<lib::CommandRow> desktop_commands();

}  // namespace tavlo
