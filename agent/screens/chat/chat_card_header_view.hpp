#pragma once

// The sender line at the top of the message action card: the sender's face (the team's for
// an administrator, with the admin tag), their name, and a badge at the end: a lock when only
// reactions are allowed, else the device the message came from. A badge without room for its
// words shows its glyph alone, still read out with them. Read out as one element.
//
//   MVChatCardHeaderView{.header = {.name = "Ada", .initials = "A", .hue = 2,
//                                   .deviceLabel = "From the desktop"},
//                        .teamLabel = ChatWords::marvaneTeam(table)}

#include <string>

#include "agent/screens/chat/chat_card_data.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChat {

struct MVChatCardHeaderView {
  MVChatCardHeader header{};
  std::string teamLabel{};  // the team's face read out, for an administrator

  ui::View body(ui::Context& ctx) const;

  // The badge's glyph and words, by the first that holds: reactions only, a device, none.
  struct Badge {
    std::string glyph;
    std::string label;
    friend bool operator==(const Badge&, const Badge&) = default;
  };
  static std::optional<Badge> badge(const MVChatCardHeader& header);
};

}  // namespace MarvaneChat
