/*
 * Parses the compiled-in manifest and joins it with the asset table, passing a parse error through
 * unchanged.
 */
#include "platform/app/app_context.hpp"

namespace tavlo::app {

Result<AppContext> build_app_context(std::span<const assets::EmbeddedAsset> assets) {
  auto manifest = parse_manifest(manifest_json());
  if (!manifest)
    return Error{manifest.error()};
  return AppContext{std::move(*manifest), assets};
}

}  // namespace tavlo::app
