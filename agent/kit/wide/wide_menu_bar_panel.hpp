#pragma once

// The content of the menu-bar panel: a 340-point card with the mascot, a big title, a
// status line coloured by its tone, an optional fix button, a short table of labelled
// values, the actions (the open action is the default button) and an optional footnote.
// Built from data; its host builds it again when any of it changes.
//
//   ui::View(MVWideMenuBarPanel{
//       .title = "Protected", .status = "Filtering on", .tone = MVWideTone::good,
//       .rows = {MVWideMenuBarRow("Streak", "12 days", MVWideTone::good)},
//       .open = {.title = "Open Marvane", .run = open},
//       .ember = mascot})

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/wide/wide_action.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The tone of a wide status or value.
enum class MVWideTone { good, problem, quiet };

// A tone's dot colour, and the colour of its status text and values.
const ui::Color& toneDot(MVWideTone tone);
const ui::Color& toneText(MVWideTone tone);

struct MVWideMenuBarRow {
  std::string id;  // the label, which names the row among its siblings
  std::string label;
  std::string value;
  MVWideTone tone = MVWideTone::quiet;

  MVWideMenuBarRow(std::string label, std::string value, MVWideTone tone)
      : id(label), label(std::move(label)), value(std::move(value)), tone(tone) {}
  friend bool operator==(const MVWideMenuBarRow&, const MVWideMenuBarRow&) = default;
};

struct MVWideMenuBarPanel {
  static constexpr double width = 340;

  std::string title;
  std::string status;
  MVWideTone tone = MVWideTone::quiet;
  std::optional<MVWideAction> fix{};
  std::vector<MVWideMenuBarRow> rows{};
  std::optional<MVWideAction> secondary{};
  MVWideAction open;
  std::optional<std::string> footnote{};
  ui::View ember{};
  ui::View hold{};

  // The identities of the table's entries: each row's id, and for a row whose id an
  // earlier row already took, its position, so two rows never share one identity.
  static std::vector<std::size_t> entryIds(const std::vector<MVWideMenuBarRow>& rows);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
