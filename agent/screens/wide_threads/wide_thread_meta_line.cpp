/*
 * Builds a flat list of views from whichever of alias, place and audience are set, then hands it
 * to a wrapping flow layout. The dots are list items of their own, so they wrap like the rest. The
 * whole line is merged into one accessibility element.
 */
#include "agent/screens/wide_threads/wide_thread_meta_line.hpp"

#include <vector>

#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/alias_mark.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/wide_threads/internal/wide_parts.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kMetaSpacing = 6;
constexpr double kMetaLineSpacing = 4;
constexpr double kMetaGlyph = 16;

ui::View metaItem(MVThreadIcon icon, const std::string& words) {
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::center(), .spacing = kMetaSpacing},
      {ui::View(MVThreadGlyph{icon, kMetaGlyph, MVThreadMetrics::glyphStroke, MVColor::text3}),
       threadType(ui::Text(words), MVThreadType::action).foregroundStyle(MVColor::text2)});
}

// Hidden from accessibility so that the merged phrase holds only the words, not the dots.
ui::View separator() {
  return threadType(ui::Text(internal::kWideDot), MVThreadType::action)
      .foregroundStyle(MVColor::text3)
      .accessibilityHidden();
}

}  // namespace

ui::View MVWideThreadMetaLine::body(ui::Context&) const {
  std::vector<ui::View> items;
  if (alias)
    items.push_back(ui::HStack(
        {.alignment = ui::VerticalAlignment::center(), .spacing = kMetaSpacing},
        {ui::View(MVAliasMark{*alias, MVAliasMark::Size::reply, std::nullopt}),
         threadType(ui::Text(*alias), MVThreadType::postName).foregroundStyle(MVColor::text)}));
  if (place) {
    // A dot goes in only when something already stands before it, so a line never starts with one.
    // All three parts give five items, place and audience alone give three, and nothing set gives
    // an empty flow.
    if (!items.empty()) items.push_back(separator());
    items.push_back(metaItem(place->icon, place->name));
  }
  if (audience) {
    if (!items.empty()) items.push_back(separator());
    items.push_back(
        metaItem(audience->isPublic ? MVThreadIcon::globe : MVThreadIcon::lock, audience->title));
  }
  return ui::LayoutView(MVThreadFlow(kMetaSpacing, kMetaLineSpacing), std::move(items))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneWideThreads
