#pragma once
// plugin:updater: looks for a newer version in the release feed, downloads its package for this platform with
// progress on a channel, checks the package's signature against the manifest's key, and puts the new program in
// place of the running executable. Nothing is installed unless its signature verified.
//
//   check                      -> null (nothing newer) | {rid, currentVersion, version, date, body, rawJson}
//   download {rid}             -> {channel}; then on the channel: {event:"Started", data:{contentLength}},
//                                 {event:"Progress", data:{chunkLength}}..., {event:"Finished"}, and the outcome
//                                 {event:"Done"} or {event:"Failed", data:{message}}; the channel then closes.
//   install {rid}              -> null once the downloaded, verified package is installed
//   download_and_install {rid} -> as download, with the installation before "Done"
// `rid` names the update of the last check; a new check replaces it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/app_handle.hpp"
#include "platform/app/executor.hpp"
#include "platform/ipc/channels.hpp"
#include "platform/os/archive.hpp"
#include "platform/services/service.hpp"

namespace tavlo::services::updater {

struct UpdaterSettings {
  std::vector<std::string> endpoints;  // release feed addresses, tried in order
  std::string pubkey;                  // base64 of the minisign key file
  std::string current_version;
  std::filesystem::path executable;  // the file an installation replaces
  bool loopback_http = false;        // plain http to a loopback host is allowed (the test feed)
};

// The manifest's settings for this process. TAVLO_UPDATE_FEED replaces the feed only when it is a loopback address,
// and then allows plain http to loopback hosts; TAVLO_UPDATE_PUBKEY replaces the key only together with it. Both
// are test aids: without a loopback feed the real endpoint and key stay.
UpdaterSettings updater_settings(const app::Manifest& manifest, const std::filesystem::path& executable);

class UpdaterService : public Service {
 public:
  UpdaterService(UpdaterSettings settings, ipc::ChannelHub& channels, BlockingExecutor blocking,
                 std::shared_ptr<os::ArchiveExtractor> extractor);
  std::string_view name() const override { return "updater"; }
  bool handle(std::string_view command, ipc::Invocation& call) override;

  struct State;  // shared with the transfers still running

 private:
  void check(ipc::Invocation& call);
  void download(ipc::Invocation& call, bool then_install);
  void install(ipc::Invocation& call);

  ipc::ChannelHub& channels_;
  BlockingExecutor blocking_;
  std::shared_ptr<State> state_;
};

}  // namespace tavlo::services::updater
