#pragma once

// One thread in the desktop forum's list: a head line of the alias mark, the alias, the details
// and the marks, the title, the pills, an excerpt and the reply and helpful counts, each count a
// button of its own. The whole row is one click target for `action`; hovering it lights it and
// shows a round more button at its top trailing corner, which opens `menu`, as a secondary click
// anywhere on the row does. Read first by `label`, which must say what the hidden words say,
// then the counts, then the more button.
//
//   MVWideThreadRow{.alias = "Quiet Cedar", .details = {"Sleep", "2 h"},
//                   .title = "Nights are hard",
//                   .replies = MVWideThreadCount{.text = "4", .label = "4 replies", .action =
//                   open}, .moreLabel = "More", .label = "Quiet Cedar: Nights are hard", .action =
//                   openThread, .menu = {{.title = "Report", .perform = report}}}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_action.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_pills.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

// A small fact of the head line: a glyph and a few words.
struct MVWideThreadMark {
  std::string text;
  MarvaneDesign::MVThreadIcon glyph = MarvaneDesign::MVThreadIcon::clock;
  friend bool operator==(const MVWideThreadMark&, const MVWideThreadMark&) = default;
};

// What one count button shows and does. Without a label it is read by its text.
struct MVWideThreadCount {
  std::string text;  // formatted by the caller
  std::optional<std::string> label{};
  bool on = false;    // in ink and read as selected
  bool busy = false;  // shown as usual, deaf to clicks
  std::function<void()> action{};

  const std::string& spokenLabel() const { return label ? *label : text; }
};

namespace MVWideThreadRowMetrics {
inline constexpr double padding = 16;
inline constexpr double radius = 14;
inline constexpr double moreSide = 30;
inline constexpr double gap = 16;
}  // namespace MVWideThreadRowMetrics

struct MVWideThreadRow {
  std::string alias;                   // a blank one draws the mark alone
  std::vector<std::string> details{};  // entries of white space only are left out
  std::vector<MVWideThreadMark> marks{};
  std::string title;
  std::vector<MarvaneDesign::MVThreadPill::Item> pills{};
  std::optional<std::string> excerpt{};  // not shown when empty
  std::optional<MVWideThreadCount> replies{};
  std::optional<MVWideThreadCount> helpful{};
  std::optional<std::string> moreLabel{};  // none: no more button (the secondary click stays)
  std::string label;
  std::function<void(bool)> onHover{};
  std::function<void()> action{};
  std::vector<MarvaneDesign::MVThreadAction::MenuItem> menu{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
