#pragma once

// One message of the inbox list: the lead (a person's avatar with a glyph badge, or a glyph
// tile), the title with an optional message line, an optional square picture, and a trailing
// column with the time and an unread dot. The owner makes the row tappable by wrapping it in a
// button styled with mvInboxRowPress, which hands the row its pressed look:
//
//   ui::Button(MVInboxRow{.lead = MVInboxLead::tile(MVInboxGlyph::trophy, MVInboxAccent::streak),
//                         .title = title, .message = line, .time = "2h", .unread = true,
//                         .newLabel = words.newMessage},
//              [&] { open(id); })
//       .buttonStyle(mvInboxRowPress())
//
// Every word is shown as given; the row reads as one element: title, message and time.

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/inbox/inbox_lead.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneInbox {

struct MVInboxRow {
  // The row's horizontal padding, which dividers share.
  static constexpr double inset = 14;

  MarvaneDesign::MVInboxRowLead lead = MarvaneDesign::MVInboxTileLead{};
  std::string title;
  std::optional<std::string> message{};  // shown when it holds a visible character
  std::string time{};                    // shown when not empty
  bool unread = false;
  std::optional<std::string> image{};  // the address of a picture before the trailing column
  std::string newLabel{};              // what an unread row's value reads
  std::function<void()> onFace{};      // the lead's own action, when it has one
  std::string faceLabel{};             // the accessibility action that runs onFace
  std::optional<ui::View> tileArt{};

  // True for the sparkle and the quote, and for the shield on the success accent.
  static bool isSpecialPair(MarvaneDesign::MVInboxGlyph glyph, MarvaneDesign::MVInboxAccent accent);
  // Whether a message line is drawn: it holds more than spaces and line breaks.
  static bool showsMessage(const std::optional<std::string>& message);

  ui::View body(ui::Context& ctx) const;
};

// The style of the button around a row: the row's pressed look and a selection tick when
// the press begins.
ui::ButtonStyle mvInboxRowPress();
// The style of a lead that has its own action: it sinks to 0.92 while held, with the same tick.
ui::ButtonStyle mvInboxFacePress();

}  // namespace MarvaneInbox
