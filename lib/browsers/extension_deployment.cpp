#include "lib/browsers/extension_deployment.hpp"

#include <stdexcept>
#include <string>

#include "lib/browsers/host_caller.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

constexpr std::size_t kMaxDeploymentFile = 16 * 1024;

std::string chromiumID(const platform::json::Json& value, std::string_view key) {
  const auto* text = value.get_ptr<const std::string*>();
  const auto id =
      text ? HostCaller::chromeExtensionID("chrome-extension://" + *text) : std::nullopt;
  if (!id || *id != *text) {
    throw std::invalid_argument("\"" + std::string(key) +
                                "\" is not a Chromium extension id of 32 letters a to p");
  }
  return *id;
}

}  // namespace

std::filesystem::path ExtensionDeployment::fileIn(const std::filesystem::path& appBundle) {
  return appBundle / "Contents/Resources" / std::string(kFileName);
}

ExtensionDeployment ExtensionDeployment::parse(platform::ByteView bytes) {
  const auto parsed = platform::json::tryParse(bytes);
  if (!parsed || !parsed->is_object()) throw std::invalid_argument("not a JSON object");
  ExtensionDeployment deployment;
  auto& ids = deployment.ids;
  for (const auto& [key, value] : parsed->items()) {
    if (key == "chrome") {
      ids.chromeID = chromiumID(value, key);
    } else if (key == "edge") {
      ids.edgeID = value.is_null() ? std::nullopt : std::optional(chromiumID(value, key));
    } else if (key == "development") {
      ids.developmentID = chromiumID(value, key);
      deployment.development = MarvaneExtension::Development::included;
    } else if (key == "firefox") {
      const auto* text = value.get_ptr<const std::string*>();
      if (!text || !HostCaller::isFirefoxAddonID(*text)) {
        throw std::invalid_argument("\"firefox\" is not a Firefox add-on id");
      }
      ids.firefoxID = *text;
    } else {
      throw std::invalid_argument("an unknown key \"" + key + "\"");
    }
  }
  return deployment;
}

ExtensionDeployment ExtensionDeployment::readFrom(const std::filesystem::path& appBundle) {
  const auto file = fileIn(appBundle);
  auto bytes = platform::fs::readFileIfPresent(
      file, {.owner = 0, .forbiddenModeBits = 0022, .maxSize = kMaxDeploymentFile});
  if (!bytes) throw std::move(bytes).error();
  if (!*bytes) return {};
  try {
    return parse(**bytes);
  } catch (const std::invalid_argument& fault) {
    throw std::invalid_argument(file.string() + ": " + fault.what());
  }
}

}  // namespace MacBrowsers
