#pragma once
// The application manifest: identity, the window table, the content security policy, the asset scope, the updater
// settings and the capability. Compiled in from manifest/tavlo.json and read-only once built.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/result.hpp"

namespace tavlo::app {

struct WindowConfig {
  std::string label;
  std::string title;
  std::string url;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  bool center = false;
  bool decorations = true;
  bool visible = true;
};

struct ScopePatterns {
  std::vector<std::string> allow;
  std::vector<std::string> deny;
};

struct Capability {
  std::string identifier;
  std::vector<std::string> windows;
  bool local = true;                  // granted to the program's own pages only
  std::vector<std::string> commands;  // full names, "plugin:<service>|<command>"
  ScopePatterns fs_scope;
  ScopePatterns http_scope;
};

struct UpdaterConfig {
  std::vector<std::string> endpoints;
  std::string pubkey;
  std::string install_mode;
};

struct Manifest {
  std::string product_name;
  std::string version;
  std::string identifier;
  std::string description;
  std::string author;
  std::vector<WindowConfig> windows;
  std::vector<std::pair<std::string, std::string>> csp;  // directive -> sources, in sending order
  bool asset_protocol_enabled = false;
  std::vector<std::string> asset_scope;
  UpdaterConfig updater;
  std::vector<Capability> capabilities;
};

// The compiled-in manifest text.
std::string_view manifest_json();
Result<Manifest> parse_manifest(std::string_view json);

}  // namespace tavlo::app
