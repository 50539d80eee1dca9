#pragma once

// The host manifest that lets the product's extension start the native host
// in Chrome, Edge, Brave and Firefox, and where each browser looks for it.
// The guardian writes and checks the files; this makes their bytes.
//
//   auto bytes = NativeHostManifest::json(LockedBrowser::edge, hostPath,
//                                         MarvaneExtension::Development::excluded);
//   for (const auto& path : NativeHostManifest::locations(LockedBrowser::edge)) ...

#include <string>
#include <string_view>
#include <vector>

#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/marvane_extension.hpp"
#include "platform/core/bytes.hpp"

namespace MacBrowsers::NativeHostManifest {

inline constexpr std::string_view description = "Marvane for Mac";

// "in.corvella.marvane.json".
std::string fileName();

// The manifest, pretty-printed with sorted keys: "name", "description",
// "path", "type" "stdio", and "allowed_origins" (Chromium browsers, one
// "chrome-extension://<id>/" per Chromium id) or "allowed_extensions"
// (Firefox, its add-on id). The same arguments always give the same bytes.
// Throws platform::json::EncodeError for a path that is not UTF-8.
platform::Bytes json(LockedBrowser browser, std::string_view hostPath,
                     MarvaneExtension::Development development,
                     const MarvaneExtension& extension = {});

// The manifest file in one folder, in the browser's first system-wide
// folder, in every one of them, and in each of its per-user folders under a
// home path without a trailing slash.
std::string locationIn(std::string_view folder);
std::string location(LockedBrowser browser);
std::vector<std::string> locations(LockedBrowser browser);
std::vector<std::string> userLocations(LockedBrowser browser, std::string_view home);

// Whether a manifest found on disk would start something other than the
// host: true unless it is an object whose "path" is text equal to the
// host's path. Throws platform::json::DecodeError when the bytes are no
// JSON object or array.
bool shadows(platform::ByteView manifest, std::string_view hostPath);

}  // namespace MacBrowsers::NativeHostManifest
