/*
 * Fills the struct of platform backends with this desktop's implementations and hands its
 * ownership to the caller.
 */
#include "lib/backends.hpp"

#include <cstdlib>

#include "platform/os/archive_bsdtar.hpp"
#include "platform/os/consent_verifier_none.hpp"
#include "platform/os/downloader_curl.hpp"
#include "platform/os/executable_path.hpp"
#include "platform/os/key_injector_linux.hpp"
#include "platform/os/opener_xdg.hpp"
#include "platform/os/secret_store_libsecret.hpp"
#include "platform/os/smtp_curl.hpp"
#include "platform/os/task_scheduler_systemd.hpp"
#include "whisper/sources.hpp"

namespace tavlo::lib {

std::unique_ptr<Backends> desktop_backends() {
  auto backends = std::make_unique<Backends>();
  // Each pointer has to be set here: backend() in the header dereferences it without a check, so a
  // member left out would fail only when a command asks for it.
  backends->secret_store = std::make_unique<os::LibsecretStore>();
  backends->opener = std::make_unique<os::XdgOpener>();
  backends->smtp = std::make_unique<os::CurlSmtpClient>();
  backends->task_scheduler = std::make_unique<os::SystemdTaskScheduler>();
  backends->consent_verifier = std::make_unique<os::NoConsentVerifier>();
  backends->key_injector = std::make_unique<os::LinuxKeyInjector>();
  backends->downloader = std::make_unique<os::CurlDownloader>();
  backends->extractor = std::make_shared<os::BsdtarExtractor>();
  // The environment variable may be unset, in which case a null pointer is passed on.
  backends->whisper_sources =
      whisper::program_sources(os::executable_path().parent_path(), std::getenv("TAVLO_WHISPER_MODEL_BASE"));
  return backends;
}

}  // namespace tavlo::lib
