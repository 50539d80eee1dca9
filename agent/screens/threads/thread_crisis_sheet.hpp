#pragma once

// A sheet of help lines: the mascot with a title and words, the caller's help lines (each a row
// that runs its own action, its number at the end or the external mark for a page), a privacy
// line, an optional call button and an okay button. Content for a bottom sheet on the phone
// layout; a sheet body ending in the wide sheet foot, Escape okay and Return calling, on the
// wide one. It dials, opens and tells nothing itself: every action is the caller's.
//
//   MVThreadCrisisSheet{.title = "You’re not alone", .line = line, .lines = helpLines,
//                       .privacy = "Only you can see this.", .call = "Call 988",
//                       .onCall = call, .okay = "Okay", .onOkay = close, .ember = mascot}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVHelpLine {
  std::string id;
  MarvaneDesign::MVThreadIcon glyph = MarvaneDesign::MVThreadIcon::phone;
  std::string title;
  std::string line;
  std::optional<std::string> number{};  // shown as given; none for a directory page
  std::optional<std::string> hint{};    // what the row's action will do
  std::function<void()> action{};
};

struct MVThreadCrisisSheet {
  std::string title;
  std::string line;
  std::vector<MVHelpLine> lines{};
  std::string privacy;
  std::optional<std::string> call{};
  std::function<void()> onCall{};
  std::string okay;
  std::function<void()> onOkay{};
  ui::View ember{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
