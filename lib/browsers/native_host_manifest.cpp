#include "lib/browsers/native_host_manifest.hpp"

#include "platform/json/json.hpp"

namespace MacBrowsers::NativeHostManifest {

namespace js = platform::json;

namespace {

constexpr int kIndent = 2;

}  // namespace

std::string fileName() { return std::string(MarvaneExtension::nativeHostName) + ".json"; }

platform::Bytes json(LockedBrowser browser, std::string_view hostPath,
                     MarvaneExtension::Development development, const MarvaneExtension& extension) {
  js::Json manifest = js::Json::object();
  js::write(manifest, "name", std::string(MarvaneExtension::nativeHostName));
  js::write(manifest, "description", std::string(description));
  js::write(manifest, "path", std::string(hostPath));
  js::write(manifest, "type", std::string("stdio"));
  if (takesFirefoxManifest(browser)) {
    js::write(manifest, "allowed_extensions", std::vector<std::string>{extension.firefoxID});
  } else {
    std::vector<std::string> origins;
    for (const auto& id : extension.chromiumIDs(development)) {
      origins.push_back("chrome-extension://" + id + "/");
    }
    js::write(manifest, "allowed_origins", origins);
  }
  try {
    const std::string text = manifest.dump(kIndent);
    return platform::toBytes(text);
  } catch (const js::Json::exception& e) {
    throw js::EncodeError(e.what());
  }
}

std::string locationIn(std::string_view folder) {
  return std::string(folder).append("/").append(fileName());
}

std::string location(LockedBrowser browser) { return locationIn(nativeHostFolder(browser)); }

std::vector<std::string> locations(LockedBrowser browser) {
  std::vector<std::string> paths;
  for (const auto& folder : nativeHostFolders(browser)) paths.push_back(locationIn(folder.path));
  return paths;
}

std::vector<std::string> userLocations(LockedBrowser browser, std::string_view home) {
  std::vector<std::string> paths;
  for (const auto& folder : userNativeHostFolders(browser, home))
    paths.push_back(locationIn(folder));
  return paths;
}

bool shadows(platform::ByteView manifest, std::string_view hostPath) {
  const js::Json value = js::parse(manifest);
  if (!value.is_object() && !value.is_array()) {
    throw js::DecodeError("a host manifest is a JSON object");
  }
  if (!value.is_object()) return true;
  const auto path = value.find("path");
  if (path == value.end() || !path->is_string()) return true;
  return path->get_ref<const std::string&>() != hostPath;
}

}  // namespace MacBrowsers::NativeHostManifest
