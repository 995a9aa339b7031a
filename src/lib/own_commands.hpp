#pragma once
// The program's own commands as the command table calls them: each binds a command body to the platform
// backend it works on (the Secret Service, the desktop opener, the consent verifier, the task scheduler, the
// SMTP client).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "lib/command_row.hpp"
#include "lib/mail_record.hpp"
#include "platform/app/app_handle.hpp"
#include "platform/result.hpp"

namespace tavlo::lib {

Result<nlohmann::json> secret_get_command(const std::string& name);
Result<nlohmann::json> secret_set_command(const std::string& name, const std::optional<std::string>& value);
Result<nlohmann::json> secret_exists_command(const std::string& name);

Result<nlohmann::json> open_url_command(const std::string& url);
Result<nlohmann::json> open_data_folder_command(app::AppHandle& app);
Result<nlohmann::json> reset_shortcut_icon_command(app::AppHandle& app);

Result<nlohmann::json> allow_deepcharts_history_command(app::AppHandle& app, const std::string& fills_dir);

Result<Unit> send_email_command(const Mail& mail);

Result<bool> register_task_command(app::AppHandle& app, const std::vector<std::string>& times);

Result<bool> hello_available_command();
Result<bool> hello_verify_command(const CallingWindow& window, const std::string& reason);

// The speech engine, in the app data folder; downloads through curl and bsdtar.
Result<nlohmann::json> whisper_status_command(app::AppHandle& app);
Status whisper_remove_model_command(app::AppHandle& app, const std::string& model_id);
Status whisper_install_command(app::AppHandle& app, const std::string& model_id);
Result<std::string> whisper_transcribe_command(app::AppHandle& app, const std::string& model_id,
                                               const std::string& language, const std::string& prompt);
Status voice_typing_command();

}  // namespace tavlo::lib
