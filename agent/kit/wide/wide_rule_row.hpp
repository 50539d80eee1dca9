#pragma once

// The wide list row of one rule (a site, an app, a word): a lead tile with a letter or a
// symbol, the title on one line, a status pill, and a trailing zone for the caller's own
// content with a remove key that fades in while the pointer is over the row or the key has
// keyboard focus. In selection mode a check box leads the row and a click anywhere on it
// toggles the selection.
//
//   ui::View(MVWideRuleRow{.title = "example.com", .lead = MVWideRuleLead::letter("E"),
//                          .pill = "Blocked", .tone = MVWideRuleTone::quiet,
//                          .removeLabel = "Remove example.com", .onRemove = remove})
//
// An invisible remove key takes no clicks (a view at opacity 0 takes no pointer), so a
// click on the row's empty trailing corner never removes a rule; assistive technologies
// reach the same action by name on the row's title.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWideRuleRowMetrics {
inline constexpr double rowHeight = 54;
inline constexpr double leadSize = 32;
inline constexpr double trailWidth = 84;
inline constexpr double dividerInset = 54;           // 10 + 32 + 12: where the title starts
inline constexpr double dividerInsetSelecting = 86;  // 10 + 20 + 12 + 32 + 12
}  // namespace MVWideRuleRowMetrics

struct MVWideRuleLead {
  enum class Kind { letter, glyph };
  Kind kind = Kind::letter;
  std::string text;  // the letter as shown, or a symbol name

  static MVWideRuleLead letter(std::string text) { return {Kind::letter, std::move(text)}; }
  static MVWideRuleLead glyph(std::string name) { return {Kind::glyph, std::move(name)}; }
  friend bool operator==(const MVWideRuleLead&, const MVWideRuleLead&) = default;
};

enum class MVWideRuleTone { quiet, fresh, waiting };

struct MVWideRuleRow {
  std::string title;
  std::optional<std::string> spoken{};  // said instead of the title
  bool hidden = false;                  // the title with a point of tracking
  MVWideRuleLead lead{};
  std::string pill;
  MVWideRuleTone tone = MVWideRuleTone::quiet;
  bool divider = false;
  bool selecting = false;
  bool selected = false;
  std::string removeLabel{};
  std::function<void()> onRemove{};  // absent: no remove key and no remove action
  std::function<void()> onToggle{};
  ui::View trail{};

  // What the title and pill say: the spoken title (else the title), a comma, the pill.
  std::string spokenLabel() const;

  ui::View body(ui::Context& ctx) const;
};

// The row's remove key: an "xmark" in a 30-point square that turns coral while hovered.
struct MVWideRuleRemove {
  std::string label;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
