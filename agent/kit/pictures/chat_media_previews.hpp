#pragma once

// Two sample screens for design review that show chat media in every load state and every
// album template, without a server: each tile sits in a fixed phase and the addresses lie on
// a domain that never resolves.
//
//   ui::View(MVChatMediaStatesPreview{})   // seven bubbles, one state each
//   ui::View(MVChatMediaAlbumsPreview{})   // ten albums in two columns

#include <optional>
#include <vector>

#include "agent/kit/chat/chat_media.hpp"
#include "agent/ui/view.hpp"
#include "platform/core/bytes.hpp"

namespace MarvaneDesign {

// The three sample placeholders (21, 19 and 25 bytes); one whose text does not decode is
// absent.
std::vector<std::optional<platform::Bytes>> mvSamplePlaceholders();
// The same, from these base64 texts.
std::vector<std::optional<platform::Bytes>> mvSamplePlaceholders(
    const std::vector<std::string>& texts);

struct MVChatMediaStatesPreview {
  ui::View body(ui::Context& ctx) const;
};

struct MVChatMediaAlbumsPreview {
  ui::View body(ui::Context& ctx) const;
};

// A sample picture of the album screen: tall (4:5) or wide (3:2), numbered by its place.
MVChatMedia mvSamplePicture(int number, bool tall,
                            const std::vector<std::optional<platform::Bytes>>& hashes);
MVChatMedia mvSampleVideo(int number, const std::vector<std::optional<platform::Bytes>>& hashes);

}  // namespace MarvaneDesign
