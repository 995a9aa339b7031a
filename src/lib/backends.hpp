#pragma once
// The platform backends that the program's own commands work on, owned by one struct that start-up builds and
// keeps for the process's whole life (work still running at exit may be using them). A command body asks for a
// backend by naming it as a parameter (see command_row.hpp); tests build the struct over backends of their own.
#include <memory>

#include "platform/os/archive.hpp"
#include "platform/os/consent_verifier.hpp"
#include "platform/os/downloader.hpp"
#include "platform/os/key_injector.hpp"
#include "platform/os/opener.hpp"
#include "platform/os/secret_store.hpp"
#include "platform/os/smtp.hpp"
#include "platform/os/task_scheduler.hpp"
#include "whisper/install.hpp"

namespace tavlo::lib {

struct Backends {
  std::unique_ptr<os::SecretStore> secret_store;
  std::unique_ptr<os::Opener> opener;
  std::unique_ptr<os::SmtpClient> smtp;
  std::unique_ptr<os::TaskScheduler> task_scheduler;
  std::unique_ptr<os::ConsentVerifier> consent_verifier;
  std::unique_ptr<os::KeyInjector> key_injector;
  std::unique_ptr<os::Downloader> downloader;
  // Shared with the updater service, which unpacks its packages with it.
  std::shared_ptr<os::ArchiveExtractor> extractor;
  whisper::WhisperSources whisper_sources;
  // The one piece of state the commands share: a second speech-engine installation waits for none.
  whisper::SingleInstall whisper_install;
};

// This desktop's backends: libsecret, xdg-open, curl, systemd, bsdtar; no consent service and no key injection.
std::unique_ptr<Backends> desktop_backends();

// The backend a command parameter of type B& receives; a type without one below is no backend.
template <typename B>
B& backend(Backends&) = delete;
template <>
inline os::SecretStore& backend(Backends& all) {
  return *all.secret_store;
}
template <>
inline os::Opener& backend(Backends& all) {
  return *all.opener;
}
template <>
inline os::SmtpClient& backend(Backends& all) {
  return *all.smtp;
}
template <>
inline os::TaskScheduler& backend(Backends& all) {
  return *all.task_scheduler;
}
template <>
inline os::ConsentVerifier& backend(Backends& all) {
  return *all.consent_verifier;
}
template <>
inline os::KeyInjector& backend(Backends& all) {
  return *all.key_injector;
}
template <>
inline os::Downloader& backend(Backends& all) {
  return *all.downloader;
}
template <>
inline os::ArchiveExtractor& backend(Backends& all) {
  return *all.extractor;
}
template <>
inline const whisper::WhisperSources& backend(Backends& all) {
  return all.whisper_sources;
}
template <>
inline whisper::SingleInstall& backend(Backends& all) {
  return all.whisper_install;
}

}  // namespace tavlo::lib
