/*
 * Turns the text of the release feed into a Release, or into an error naming the unusable part.
 * parse_release checks the version first and then looks up the given platform; an absent entry is
 * a valid result without a package, while a present but incomplete one is an error. platform_key
 * supplies the lookup name, fixed when the program is built.
 */
#include "platform/services/updater/release.hpp"

namespace tavlo::services::updater {
namespace {

using Json = nlohmann::json;

// Missing, null and non-string values all give none, so a numeric "pub_date" is dropped quietly
// while a numeric "version" fails the parse.
std::optional<std::string> optional_text(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string())
    return std::nullopt;
  return found->get<std::string>();
}

Error invalid(const std::string& why) {
  return fail("el manifiesto de actualizaciones no es válido: " + why);
}

}  // namespace

std::string_view platform_key() {
#if defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__aarch64__)
  return "linux-aarch64";
#else
  return "linux-unknown";
#endif
}

Result<Release> parse_release(std::string_view text, std::string_view platform) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // test catches.
  const Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object())
    return invalid("no es un objeto JSON");
  Release release;
  release.raw = json;
  const auto version = optional_text(json, "version");
  if (!version)
    return invalid("falta la versión");
  const auto parsed = parse_version(*version);
  if (!parsed)
    return invalid("la versión \"" + *version + "\" no es una versión semántica");
  release.version_text = *version;
  release.version = *parsed;
  release.date = optional_text(json, "pub_date");
  release.notes = optional_text(json, "notes");

  const auto platforms = json.find("platforms");
  if (platforms == json.end() || !platforms->is_object())
    return invalid("falta la lista de plataformas");
  const auto entry = platforms->find(std::string(platform));
  if (entry == platforms->end())
    return release;
  const auto url = entry->is_object() ? optional_text(*entry, "url") : std::nullopt;
  const auto signature = entry->is_object() ? optional_text(*entry, "signature") : std::nullopt;
  if (!url || !signature)
    return invalid("al paquete de " + std::string(platform) + " le falta la dirección o la firma");
  release.package = PackageEntry{*url, *signature};
  return release;
}

}  // namespace tavlo::services::updater
