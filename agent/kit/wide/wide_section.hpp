#pragma once

// Page sections of the wide layout: the section box (an optional title above the
// caller's content on a bordered card that takes the full width), and the section guide
// that lists a page's sections as a rail or a strip of chips, marks the current one and
// reports a click by the section's id.
//
//   ui::View(MVWideSection{.title = "Rules", .padding = 20, .content = {rows}})
//   ui::View(MVWideSectionGuide{.title = "On this page", .items = {{"rules", "Rules"}},
//                               .current = "rules", .style = MVWideSectionGuide::Style::rail,
//                               .pick = scrollTo})

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideSection {
  std::optional<std::string> title{};
  double padding = 0;
  std::vector<ui::View> content{};  // each a child of the column, 10 apart

  ui::View body(ui::Context& ctx) const;
};

namespace MVWideSectionGuideMetrics {
inline constexpr double railWidth = 184;
inline constexpr double rowHeight = 30;
inline constexpr double rowInset = 10;
inline constexpr double gap = 40;
}  // namespace MVWideSectionGuideMetrics

struct MVWideSectionGuide {
  struct Item {
    std::string id;
    std::string title;
    friend bool operator==(const Item&, const Item&) = default;
  };
  enum class Style { rail, chips };

  std::string title;
  std::vector<Item> items;
  std::optional<std::string> current{};
  Style style = Style::rail;
  std::optional<std::string> note{};
  std::function<void(const std::string&)> pick;

  // Which item is marked: the first whose id is `current`, none when there is none.
  static std::optional<std::size_t> currentIndex(const std::vector<Item>& items,
                                                 const std::optional<std::string>& current);
  // The identities of the rows: an item's id, or its position when an earlier item has
  // the same id, so two rows never share state.
  static std::vector<std::size_t> rowIds(const std::vector<Item>& items);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
