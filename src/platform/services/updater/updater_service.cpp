/*
 * Runs the updater commands: check reads the feed and records an offer under a rid, and download
 * and install then work on that offer by its rid. The slow work is handed to the blocking
 * executor, and its tasks share one State, whose mutex guards the pending offer. A download or
 * installation must first claim the offer, which marks it busy, and release the claim when it
 * ends. Bytes reach the installation only after download_verified has checked their signature,
 * either in the same task or through the package stored in the offer.
 */
#include "platform/services/updater/updater_service.hpp"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "platform/ipc/arg_reader.hpp"
#include "platform/services/updater/executable_install.hpp"
#include "platform/services/updater/minisign.hpp"
#include "platform/services/updater/release.hpp"
#include "platform/services/updater/transfer.hpp"

namespace tavlo::services::updater {
namespace {

using ipc::Json;
using Bytes = std::vector<unsigned char>;

// 1 MiB for the feed and 256 MiB for a package; both are held whole in memory.
constexpr std::size_t kFeedLimit = 1 << 20;
constexpr std::size_t kPackageLimit = std::size_t{256} << 20;

Json optional_json(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

}  // namespace

UpdaterSettings updater_settings(const app::Manifest& manifest, const std::filesystem::path& executable) {
  UpdaterSettings settings{manifest.updater.endpoints, manifest.updater.pubkey, manifest.version, executable, false};
  const char* feed = std::getenv("TAVLO_UPDATE_FEED");
  if (!feed || !*feed)
    return settings;
  if (!is_loopback_url(feed)) {
    std::fprintf(stderr, "TAVLO_UPDATE_FEED ignored: only a loopback address may replace the release feed\n");
    return settings;
  }
  settings.endpoints = {feed};
  settings.loopback_http = true;
  // When this variable is unset or empty, packages from the loopback feed are still checked
  // against the manifest's key.
  if (const char* key = std::getenv("TAVLO_UPDATE_PUBKEY"); key && *key)
    settings.pubkey = key;
  return settings;
}

// The update offered by the last check, and the package once it is downloaded and verified.
struct Pending {
  std::uint32_t rid = 0;
  PackageEntry package;
  // Null until a plain download has verified. Shared, so an installation can read the bytes
  // without holding the lock.
  std::shared_ptr<const Bytes> verified;
  bool busy = false;  // a download or an installation is running
};

struct UpdaterService::State {
  // `this->settings` means the member, because the parameter of the same name has already been
  // moved from. It also needs `settings` to stay declared before `policy`, since members are
  // initialised in declaration order.
  State(UpdaterSettings settings, std::shared_ptr<os::ArchiveExtractor> extractor)
      : settings(std::move(settings)), policy(this->settings.loopback_http), extractor(std::move(extractor)) {}

  const UpdaterSettings settings;
  const AddressPolicy policy;
  const std::shared_ptr<os::ArchiveExtractor> extractor;

  std::mutex mutex;  // guards the members below
  std::uint32_t next_rid = 1;
  std::optional<Pending> pending;

  // Tries the endpoints in order and moves on only when a fetch fails. The first body received
  // decides the result, even if it does not parse. When every fetch fails, the error of the last
  // one is returned.
  Result<Release> fetch_release() const {
    if (settings.endpoints.empty())
      return fail("no hay dirección de actualizaciones configurada");
    Error last{""};
    for (const auto& endpoint : settings.endpoints) {
      auto body = fetch_bytes(endpoint, policy, kFeedLimit);
      if (!body) {
        last = Error{body.error()};
        continue;
      }
      return parse_release(std::string_view(reinterpret_cast<const char*>(body->data()), body->size()), platform_key());
    }
    return last;
  }

  Result<ipc::Value> check() {
    const auto current = parse_version(settings.current_version);
    if (!current)
      return fail("la versión instalada no es una versión semántica: " + settings.current_version);
    auto release = fetch_release();
    if (!release)
      return Error{release.error()};
    // Taken only after the feed has arrived, so a slow server does not hold up claim or
    // release_claim.
    std::lock_guard lock(mutex);
    // An equal version counts as nothing newer. The earlier offer is then withdrawn, unless work
    // on it is running.
    if (compare_versions(release->version, *current) <= 0) {
      if (pending && !pending->busy)
        pending.reset();
      return ipc::Value(Json(nullptr));
    }
    if (!release->package) {
      return fail("la versión " + release->version_text + " no trae paquete para " + std::string(platform_key()));
    }
    // Checks go on during an update; they offer the update being installed rather than replace it.
    if (!pending || !pending->busy)
      pending = Pending{next_rid++, *release->package, nullptr, false};
    return ipc::Value(Json{{"rid", pending->rid},
                           {"currentVersion", settings.current_version},
                           {"version", release->version_text},
                           {"date", optional_json(release->date)},
                           {"body", optional_json(release->notes)},
                           {"rawJson", release->raw}});
  }

  // Marks the pending update `rid` busy; `downloaded` asks for one whose package is already verified.
  Result<Pending> claim(std::uint32_t rid, bool downloaded) {
    // The test and the busy mark share one lock, so two callers cannot both get the update. The
    // entry is returned by value, and the worker reads its own copy without the lock.
    std::lock_guard lock(mutex);
    if (!pending || pending->rid != rid) {
      return fail("esa actualización ya no está disponible; busca actualizaciones de nuevo");
    }
    if (pending->busy)
      return fail("ya se está instalando una actualización");
    if (downloaded && !pending->verified)
      return fail("la actualización no se ha descargado todavía");
    pending->busy = true;
    return *pending;
  }

  // Must follow each successful claim once its work has ended, or the update stays busy and
  // further claims are refused. A null `verified` leaves an already stored package in place.
  void release_claim(std::uint32_t rid, std::shared_ptr<const Bytes> verified) {
    std::lock_guard lock(mutex);
    if (!pending || pending->rid != rid)
      return;
    pending->busy = false;
    if (verified)
      pending->verified = std::move(verified);
  }

  // Downloads the package with its events on `sink` and checks its signature before anything else sees it.
  Result<std::shared_ptr<const Bytes>> download_verified(const PackageEntry& package, ipc::ChannelSink& sink) {
    // Parsed before the transfer, so an unusable key fails without downloading anything.
    auto key = parse_public_key(settings.pubkey);
    if (!key)
      return Error{key.error()};
    TransferEvents events;
    // Capturing `sink` by reference works because fetch_bytes blocks and raises the events only
    // before it returns.
    events.started = [&sink](std::optional<std::uint64_t> length) {
      sink.send({{"event", "Started"}, {"data", {{"contentLength", length ? Json(*length) : Json(nullptr)}}}});
    };
    events.chunk = [&sink](std::size_t length) {
      sink.send({{"event", "Progress"}, {"data", {{"chunkLength", length}}}});
    };
    auto bytes = fetch_bytes(package.url, policy, kPackageLimit, events);
    if (!bytes)
      return Error{bytes.error()};
    // This marks the end of the transfer only; the signature check follows and can still turn the
    // outcome into "Failed".
    sink.send({{"event", "Finished"}});
    const Status verified = verify_signature(*bytes, package.signature, *key);
    if (!verified)
      return Error{verified.error()};
    // The checked buffer itself is moved and made const, so the bytes installed later are the ones
    // that were verified.
    return std::make_shared<const Bytes>(std::move(*bytes));
  }

  // Checks no signature itself. Callers must pass bytes from download_verified, directly or
  // through a claim that asked for a downloaded package.
  Status install(const Bytes& package) { return install_executable(package, settings.executable, *extractor); }
};

UpdaterService::UpdaterService(UpdaterSettings settings, ipc::ChannelHub& channels, BlockingExecutor blocking,
                               std::shared_ptr<os::ArchiveExtractor> extractor)
    : channels_(channels),
      blocking_(std::move(blocking)),
      state_(std::make_shared<State>(std::move(settings), std::move(extractor))) {}

// True means the command name was known, even if the command failed; failures travel through
// call.respond.
bool UpdaterService::handle(std::string_view command, ipc::Invocation& call) {
  if (command == "check") {
    check(call);
  } else if (command == "download") {
    download(call, false);
  } else if (command == "download_and_install") {
    download(call, true);
  } else if (command == "install") {
    install(call);
  } else {
    return false;
  }
  return true;
}

void UpdaterService::check(ipc::Invocation& call) {
  // The task owns copies of the state pointer and the responder instead of using `this` or `call`,
  // so it does not need either to outlive it.
  blocking_([state = state_, respond = call.respond] { respond(state->check()); });
}

void UpdaterService::download(ipc::Invocation& call, bool then_install) {
  const auto rid = ipc::read_arg<std::uint32_t>(call, "rid");
  if (!rid)
    return call.respond(Error{rid.error()});
  auto claimed = state_->claim(*rid, false);
  if (!claimed)
    return call.respond(Error{claimed.error()});
  std::shared_ptr<ipc::ChannelSink> sink = channels_.open();
  // The call is answered before the work starts, so later failures are reported on the channel.
  call.respond(ipc::Value(Json{{"channel", sink->id()}}));
  blocking_([state = state_, sink, pending = std::move(*claimed), then_install] {
    auto verified = state->download_verified(pending.package, *sink);
    Status outcome = verified ? ok() : Status(Error{verified.error()});
    if (verified && then_install)
      outcome = state->install(**verified);
    // Only a package that was downloaded without installing is kept, for install.
    state->release_claim(pending.rid, verified && !then_install ? *verified : nullptr);
    // The claim is already released here, so a caller that reacts to "Done" with an install finds
    // the package stored and the update not busy.
    sink->send(outcome ? Json{{"event", "Done"}} : Json{{"event", "Failed"}, {"data", {{"message", outcome.error()}}}});
    sink->close();
  });
}

void UpdaterService::install(ipc::Invocation& call) {
  const auto rid = ipc::read_arg<std::uint32_t>(call, "rid");
  if (!rid)
    return call.respond(Error{rid.error()});
  // Passing true guarantees that `verified` is set, which the dereference in the task relies on.
  auto claimed = state_->claim(*rid, true);
  if (!claimed)
    return call.respond(Error{claimed.error()});
  blocking_([state = state_, pending = std::move(*claimed), respond = call.respond] {
    const Status installed = state->install(*pending.verified);
    // Released before the answer, and after a failure too, so the caller can try again with the
    // same rid; the null keeps the stored package.
    state->release_claim(pending.rid, nullptr);
    respond(installed ? Result<ipc::Value>(ipc::Value(Json(nullptr))) : Result<ipc::Value>(Error{installed.error()}));
  });
}

}  // namespace tavlo::services::updater
