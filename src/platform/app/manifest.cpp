/*
 * Turns the manifest's JSON text into plain structs, with one reader per nested part. Required
 * keys are read with at(), which throws when they are missing, and optional ones with value(),
 * which falls back to a default but still throws on a wrong type. The readers let these exceptions
 * pass, and parse_manifest turns them into one error value, so a half-read manifest is never
 * returned.
 */
#include "platform/app/manifest.hpp"

#include <nlohmann/json.hpp>

namespace tavlo::app {
namespace {

using Json = nlohmann::json;

// Only the label is required. A window that gives nothing else is 800 by 600, decorated, visible
// and opens index.html.
WindowConfig read_window(const Json& w) {
  WindowConfig c;
  c.label = w.at("label").get<std::string>();
  c.title = w.value("title", "");
  c.url = w.value("url", "index.html");
  c.width = w.value("width", 800);
  c.height = w.value("height", 600);
  c.min_width = w.value("minWidth", 0);
  c.min_height = w.value("minHeight", 0);
  c.center = w.value("center", false);
  c.decorations = w.value("decorations", true);
  c.visible = w.value("visible", true);
  return c;
}

// A missing scope, or a missing list within it, gives empty pattern lists and no error.
ScopePatterns read_scope(const Json& scopes, const char* name) {
  ScopePatterns s;
  if (!scopes.contains(name))
    return s;
  const Json& scope = scopes.at(name);
  s.allow = scope.value("allow", std::vector<std::string>{});
  s.deny = scope.value("deny", std::vector<std::string>{});
  return s;
}

Capability read_capability(const Json& c) {
  Capability cap;
  cap.identifier = c.at("identifier").get<std::string>();
  cap.windows = c.at("windows").get<std::vector<std::string>>();
  cap.local = c.value("local", true);
  // Flattens the grants into full command names: {"fs": ["read", "write"]} becomes
  // "plugin:fs|read" and "plugin:fs|write".
  for (const auto& [service, commands] : c.at("grants").items()) {
    for (const auto& command : commands)
      cap.commands.push_back("plugin:" + service + "|" + command.get<std::string>());
  }
  const Json scopes = c.value("scopes", Json::object());
  cap.fs_scope = read_scope(scopes, "fs");
  cap.http_scope = read_scope(scopes, "http");
  return cap;
}

}  // namespace

Result<Manifest> parse_manifest(std::string_view text) {
  try {
    const Json j = Json::parse(text);
    Manifest m;
    m.product_name = j.at("productName").get<std::string>();
    m.version = j.at("version").get<std::string>();
    m.identifier = j.at("identifier").get<std::string>();
    m.description = j.value("description", "");
    m.author = j.value("author", "");
    for (const auto& w : j.at("windows"))
      m.windows.push_back(read_window(w));
    const Json& security = j.at("security");
    // The policy is a list of [directive, sources] pairs, because a JSON object would be sorted by
    // key here and lose the sending order.
    for (const auto& d : security.at("csp"))
      m.csp.emplace_back(d.at(0).get<std::string>(), d.at(1).get<std::string>());
    const Json assets = security.value("assetProtocol", Json::object());
    m.asset_protocol_enabled = assets.value("enable", false);
    m.asset_scope = assets.value("scope", std::vector<std::string>{});
    const Json updater = j.value("updater", Json::object());
    m.updater.endpoints = updater.value("endpoints", std::vector<std::string>{});
    m.updater.pubkey = updater.value("pubkey", "");
    // Either level may be absent; the install mode is then empty.
    m.updater.install_mode = updater.value("windows", Json::object()).value("installMode", "");
    for (const auto& c : j.at("capabilities"))
      m.capabilities.push_back(read_capability(c));
    return m;
  } catch (const Json::exception& e) {
    return fail(std::string("invalid manifest: ") + e.what());
  }
}

}  // namespace tavlo::app
