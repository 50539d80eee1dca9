#pragma once

// The "updating" marker in the guardian folder: a root-owned empty file whose modification
// date says that the application is being replaced on purpose (an update installing, a kept
// copy restored). The guardian touches it. While it is fresh the keeper does not restore a
// missing application nor report a stopped agent, and the extension names a stop of its filter
// "updating" rather than counting it as tampering.
//
//   MacHealth::UpdatingMarker::touch(paths, clock);            // before the application goes
//   if (MacHealth::UpdatingMarker::isFresh(paths, clock)) ...   // leave it be for now

#include <filesystem>
#include <string_view>

#include "platform/clock/clock.hpp"
#include "platform/paths/paths.hpp"

namespace MacHealth::UpdatingMarker {

// Its name inside the guardian folder ("/Library/Application Support/Marvane").
inline constexpr std::string_view fileName = "updating";

// How long a touch keeps the marker fresh for the keeper, either side of its date (a clock set
// back does not keep it fresh for longer).
inline constexpr double kFreshSeconds = 30;

std::filesystem::path file(const platform::Paths& paths);

// Writes the marker (root's, mode 0644) dated the clock's now, which judges its freshness too.
// A failure leaves the previous marker as it was.
void touch(const platform::Paths& paths, const platform::Clock& clock);

// Whether the marker is a regular file of root's, dated within `seconds` of the clock's now,
// either side.
bool isFresh(const platform::Paths& paths, const platform::Clock& clock,
             double seconds = kFreshSeconds);

}  // namespace MacHealth::UpdatingMarker
