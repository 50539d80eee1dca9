/*
 * Puts the wide layout's title block above a page's content, either inside a scrolling column or
 * above content that is shown as it is. The scrolling page works in a loop: the scroll view
 * reports its visible height, the height is kept in state, and the next build turns it into the
 * column's least height. The first build starts from 0, so a column that fills the page stretches
 * once the first measurement is in.
 */
#include "agent/kit/wide/wide_page_title.hpp"

#include <algorithm>
#include <cmath>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/wide/wide_page_header.hpp"
#include "agent/kit/wide/wide_surface.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneDesign {

namespace {

// Lengths measured after layout count as changed beyond half a point, so a page that
// stores its visible height does not lay itself out again for nothing.
constexpr double kLengthTolerance = 0.5;

}  // namespace

ui::Size MVWideAtLeast::sizeThatFits(ui::ProposedSize p, const ui::LayoutSubviews& subs) const {
  if (subs.empty()) return {};
  // The unset height asks for the child's ideal height. With a least height of 300, a child of 200
  // gives 300 and a child of 500 keeps its 500.
  const ui::Size child = subs[0].sizeThatFits({p.width, std::nullopt});
  return {p.width.value_or(child.width), std::max(child.height, height)};
}

void MVWideAtLeast::placeSubviews(ui::Rect bounds, ui::ProposedSize,
                                  const ui::LayoutSubviews& subs) const {
  if (subs.empty()) return;
  subs[0].place({bounds.x, bounds.y}, ui::UnitPoint::topLeading(),
                ui::ProposedSize::exactly(bounds.size()));
}

ui::View MVWidePageTitle::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  // Callers can add the title without checking the layout first, because it takes itself out here,
  // along with its bottom padding.
  if (env.get<mvLayout>() != MVLayout::wide || env.get<mvWideHeadedSheet>()) return ui::EmptyView();
  return ui::View(MVWidePageHeader{
                      .title = title, .line = line, .accessory = accessory, .trailing = trailing})
      .padding(ui::Edges::only(ui::Edge::bottom), MVWidePageHeaderMetrics::bottom);
}

double MVWidePageScroll::leastHeight(double visibleHeight, bool fillsHeight) {
  if (!fillsHeight) return 0;
  // A visible height of 700 gives 700 - 4 - 32 = 664. One of 20 would give -16 and is raised to 0.
  return std::max(0.0, visibleHeight - MVWidePageFrameMetrics::top - MVWidePageFrameMetrics::side);
}

ui::View MVWidePageScroll::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kVisibleHeight{"visibleHeight"};
  auto visible = ctx.state(kVisibleHeight, 0);
  ui::View column = ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
      {MVWidePageTitle{.title = title, .line = line, .accessory = accessory, .trailing = trailing},
       content});
  // The least height covers title and content together, so a filling page comes out as tall as the
  // visible region and not taller by the height of its title.
  column = ui::LayoutView(MVWideAtLeast(leastHeight(visible.get(), fillsHeight)), {column});
  return ui::ScrollView(mvWidePageFrame(column, maxWidth))
      .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible))
      .modifier(ui::onScrollGeometryChange(
          [](const ui::ScrollGeometry& g) {
            // The insets are taken off because the column cannot be seen behind them.
            return g.containerSize.height - g.contentInsets.top - g.contentInsets.bottom;
          },
          [visible](double, double now) {
            // Compares with the stored height and not with the previous report, so small steps add
            // up. From a stored 500, a report of 500.3 is ignored and a following 500.6 is stored.
            if (std::abs(now - visible.get()) > kLengthTolerance) visible.set(now);
          }))
      .background(ui::View(MVColor::page));
}

ui::View mvWideTitledPage(ui::View content, std::string title, std::optional<std::string> line) {
  // The layout is known only from a context, which this function does not have, so the choice
  // waits in a small view until its body runs.
  struct Titled {
    ui::View content;
    std::string title;
    std::optional<std::string> line;
    ui::View body(ui::Context& ctx) const {
      if (ctx.environment().get<mvLayout>() != MVLayout::wide) return content;
      // Clipping keeps content that reaches past its bounds from drawing over the title.
      return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                        {ui::View(MVWidePageTitle{.title = title, .line = line})
                             .padding(ui::Edges::horizontal(), 16)
                             .padding(ui::Edges::only(ui::Edge::top), 4),
                         content.clipped()});
    }
  };
  return ui::View(Titled{std::move(content), std::move(title), std::move(line)});
}

}  // namespace MarvaneDesign
