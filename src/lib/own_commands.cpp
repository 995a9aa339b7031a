/*
 * Binds the command bodies to the Linux backends they work on. Small accessor functions hand each
 * backend out as its interface type, and a command passes the one it needs, with its own
 * arguments, to the body. The backends are function-local statics: built on first use, with
 * initialisation that C++ makes thread-safe, and kept until the process ends. Folders come from
 * the os functions at each call, which is why most AppHandle parameters stay unnamed.
 */
#include "lib/own_commands.hpp"

#include <cstdlib>

#include "lib/credentials.hpp"
#include "lib/desktop_actions.hpp"
#include "lib/hello.hpp"
#include "lib/history_access.hpp"
#include "lib/mail.hpp"
#include "lib/scheduled_task.hpp"
#include "platform/os/consent_verifier_none.hpp"
#include "platform/os/folders.hpp"
#include "platform/os/opener_xdg.hpp"
#include "platform/os/secret_store_libsecret.hpp"
#include "platform/os/smtp_curl.hpp"
#include "platform/os/task_scheduler_systemd.hpp"
#include "platform/os/archive_bsdtar.hpp"
#include "platform/os/downloader_curl.hpp"
#include "platform/os/executable_path.hpp"
#include "platform/os/key_injector_linux.hpp"
#include "platform/services/scope/persisted_scope.hpp"
#include "whisper/install.hpp"
#include "whisper/sources.hpp"
#include "whisper/status.hpp"
#include "whisper/transcribe.hpp"
#include "whisper/voice_typing.hpp"

namespace tavlo::lib {
namespace {

// The backends are stateless, so one shared instance each serves every call.
os::SecretStore& secret_store() {
  static os::LibsecretStore store;
  return store;
}

os::Opener& opener() {
  static os::XdgOpener xdg;
  return xdg;
}

os::SmtpClient& smtp_client() {
  static os::CurlSmtpClient curl;
  return curl;
}

os::TaskScheduler& task_scheduler() {
  static os::SystemdTaskScheduler systemd;
  return systemd;
}

// Both hello commands go through this accessor, so the availability answer and the verification
// come from the same verifier.
os::ConsentVerifier& consent_verifier() {
  static os::NoConsentVerifier none;
  return none;
}

}  // namespace

Result<nlohmann::json> secret_get_command(const std::string& name) { return secret_get(secret_store(), name); }

Result<nlohmann::json> secret_set_command(const std::string& name, const std::optional<std::string>& value) {
  return secret_set(secret_store(), name, value);
}

Result<nlohmann::json> secret_exists_command(const std::string& name) { return secret_exists(secret_store(), name); }

Result<nlohmann::json> open_url_command(const std::string& url) { return open_url(opener(), url); }

Result<nlohmann::json> open_data_folder_command(app::AppHandle&) { return open_data_folder(opener()); }

Result<nlohmann::json> reset_shortcut_icon_command(app::AppHandle&) {
  return reset_shortcut_icon(user_shortcut_places());
}

// The body sees the application's scopes only as two callbacks, one that asks the file scope about
// a path and one that grants a folder through the persisted scope. Both hold `app` by reference,
// so they must not be called once it is gone.
Result<nlohmann::json> allow_deepcharts_history_command(app::AppHandle& app, const std::string& fills_dir) {
  const FolderScope scope{
      [&app](const std::filesystem::path& path) { return app.fs_scope().allows(path); },
      [&app](const std::filesystem::path& folder) { return app.persisted_scope().grant_folder(folder, true); },
  };
  return allow_deepcharts_history(scope, fills_dir);
}

Result<Unit> send_email_command(const Mail& mail) { return send_email(secret_store(), smtp_client(), mail); }

Result<bool> register_task_command(app::AppHandle&, const std::vector<std::string>& times) {
  return register_task(task_scheduler(), os::local_data_dir(), times);
}

Result<bool> hello_available_command() { return hello_available_task(consent_verifier()); }

Result<bool> hello_verify_command(const CallingWindow& window, const std::string& reason) {
  return hello_verify_task(consent_verifier(), reason, window.window);
}

namespace {

// The tools are statics, so whatever the returned value refers to stays alive after this function
// returns. The sources are worked out once, from the executable's folder and the environment
// variable; changing the variable after the first install has no effect until a restart. An unset
// variable is passed on as a null pointer.
whisper::InstallTools install_tools() {
  static os::CurlDownloader downloader;
  static os::BsdtarExtractor extractor;
  static const whisper::WhisperSources sources =
      whisper::program_sources(os::executable_path().parent_path(), std::getenv("TAVLO_WHISPER_MODEL_BASE"));
  return {downloader, extractor, sources};
}

}  // namespace

// The status is written out as text and parsed again to get a JSON value. The parser throws on
// malformed text, so write_whisper_status must produce valid JSON.
Result<nlohmann::json> whisper_status_command(app::AppHandle&) {
  auto status = whisper::whisper_status(os::app_data_dir());
  if (!status) return Error{status.error()};
  return nlohmann::json::parse(whisper::write_whisper_status(*status));
}

Status whisper_remove_model_command(app::AppHandle&, const std::string& model_id) {
  return whisper::whisper_remove_model(os::app_data_dir(), model_id);
}

// `single` is static because installs can only be seen to overlap if all calls share one object.
// The folder lookup and the tools sit inside the lambda, so they are evaluated only if `run` calls
// it. It holds `model_id` by reference and is valid only while this call lasts.
Status whisper_install_command(app::AppHandle&, const std::string& model_id) {
  static whisper::SingleInstall single;
  return single.run([&model_id] { return whisper::whisper_install(os::app_data_dir(), model_id, install_tools()); });
}

Result<std::string> whisper_transcribe_command(app::AppHandle&, const std::string& model_id,
                                               const std::string& language, const std::string& prompt) {
  return whisper::whisper_transcribe(os::app_data_dir(), model_id, language, prompt);
}

// The injector is created by the first voice typing command, not at start-up, and then kept for
// the later ones.
Status voice_typing_command() {
  static os::LinuxKeyInjector injector;
  return whisper::voice_typing(injector);
}

}  // namespace tavlo::lib
