#pragma once

// The reading side of the beats folder: each extension connection leaves
// its latest beat in "<browser>.<profile>.json", and marks it closed when
// the connection ends.
//
//   auto beats = BeatFiles::read(shared.beats());      // browser -> its beats
//   auto newest = BeatFiles::latest(beats[LockedBrowser::chrome]);
//   BeatFiles::removeClosed(LockedBrowser::chrome, shared.beats());
//
// The browser comes from the file name alone (the text before the first
// "."); files of other browsers ("other.default.json") are never reported
// nor deleted.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/native_beat.hpp"
#include "platform/core/bytes.hpp"

namespace MacBrowsers::BeatFiles {

using Beat = NativeMessage::Beat;

struct NamedFile {
  std::string name{};
  platform::Bytes data{};
};

// A browser with no usable file has no entry; beats keep the input order.
std::map<LockedBrowser, std::vector<Beat>> group(const std::vector<NamedFile>& files);

// Every readable file of the folder, in name order; empty when the folder
// cannot be listed.
std::map<LockedBrowser, std::vector<Beat>> read(const std::filesystem::path& folder);

// The beat with the greatest `at`; the first of equals. None for none.
std::optional<Beat> latest(const std::optional<std::vector<Beat>>& beats);

// The names, in input order, of the browser's files holding a closed beat.
std::vector<std::string> closedNames(const std::vector<NamedFile>& files, LockedBrowser browser);

// Deletes the browser's files holding a closed beat, each read again just
// before so that a file a reopened connection rewrote stays. The count
// deleted.
std::size_t removeClosed(LockedBrowser browser, const std::filesystem::path& folder);

}  // namespace MacBrowsers::BeatFiles
