#pragma once

// The tops and stand-ins of the thread sheets and pages: the sheet head with its close
// button, the page head, the hint under a choice, the notice of an empty or finished list,
// and the skeleton that stands for a list while it loads.
//
//   MVThreadSheetHead{.title = "Sort", .closeLabel = "Close", .onClose = close}
//   MVThreadHint{.text = "Only you see this.", .glyph = MVThreadIcon::lock}
//   MVThreadListSkeleton{.rows = 5, .lead = MVThreadListSkeleton::Lead::tile}

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// A head's line is left out only when absent: an empty one keeps its place.
struct MVThreadSheetHead {
  std::string title;
  std::optional<std::string> line{};
  std::string closeLabel;
  std::function<void()> onClose{};

  ui::View body(ui::Context& ctx) const;
};

struct MVThreadPageHead {
  std::string title;
  std::optional<std::string> line{};

  ui::View body(ui::Context& ctx) const;
};

struct MVThreadHint {
  std::string text;
  std::optional<MVThreadIcon> glyph{};
  bool centered = false;

  ui::View body(ui::Context& ctx) const;
};

struct MVThreadNotice {
  std::string title;
  std::optional<std::string> line{};
  std::optional<std::string> button{};  // the button's title; no button without one
  std::function<void()> onButton{};
  ui::View ember;  // the mascot's art, framed 80 × 93

  ui::View body(ui::Context& ctx) const;
};

// Placeholder rows on the list face, breathing (phone) or shimmering (wide), read as one
// "Loading" element. At least one row, and at most MVThreadMetrics::skeletonMostRows.
struct MVThreadListSkeleton {
  enum class Lead { tile, mark, none };

  int rows = 1;
  Lead lead = Lead::none;

  // The rows drawn for `rows`.
  static int shownRows(int rows);
  // The share of the width the title bar of row `index` covers: 0.5, 0.38, 0.62, 0.44 in turn.
  static double titleShare(int index);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
