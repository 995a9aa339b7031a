#pragma once
// The per-user folders of the program, named after the bundle identifier.
#include <filesystem>

namespace tavlo::os {

inline constexpr const char* kBundleId = "com.morvenlab.tavlo";

// $XDG_DATA_HOME/com.morvenlab.tavlo (default ~/.local/share/...): database, attachments, whisper, backups,
// .persisted-scope. Not created here.
std::filesystem::path app_data_dir();
// $XDG_STATE_HOME/com.morvenlab.tavlo (default ~/.local/state/...): web-view profile, .cookies, instance lock.
std::filesystem::path local_data_dir();
// The user's Documents folder (XDG user dir, else ~/Documents).
std::filesystem::path documents_dir();

}  // namespace tavlo::os
