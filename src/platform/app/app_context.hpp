#pragma once
// The application context: the manifest together with the embedded front end. Built once at start-up, read-only after.
#include <span>

#include "platform/app/manifest.hpp"
#include "platform/assets/asset_table.hpp"
#include "platform/result.hpp"

namespace tavlo::app {

struct AppContext {
  Manifest manifest;
  std::span<const assets::EmbeddedAsset> assets;
};

Result<AppContext> build_app_context(std::span<const assets::EmbeddedAsset> assets);

}  // namespace tavlo::app
