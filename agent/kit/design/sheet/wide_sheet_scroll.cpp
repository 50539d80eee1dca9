/*
 * Wraps content in a scroll view that draws a hairline at an edge while content is hidden behind
 * it. Two geometry readers, one behind the content and one behind the scroll view, write their
 * root frames into a shared record, and each then measures from both. The result goes into view
 * state, which body reads to choose the clipping and the two lines.
 */
#include "agent/kit/design/sheet/wide_sheet_scroll.hpp"

#include <memory>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneDesign {

namespace {

constexpr double kEdgeTolerance = 0.5;

ui::View edgeLine() {
  return ui::fill(ui::Rectangle(), MVColor::hairline)
      .frame({.maxWidth = ui::infinity, .minHeight = 1, .maxHeight = 1})
      .allowsHitTesting(false)
      .accessibilityHidden()
      .accessibilityIdentifier("edgeLine");
}

// The frames the two readers saw in this layout pass, in root coordinates.
struct Seen {
  ui::Rect container;
  ui::Rect content;
};

}  // namespace

MVWideSheetScroll::Edges MVWideSheetScroll::measure(const Geometry& g) {
  Edges e;
  e.overflow = g.contentHeight > g.containerHeight + kEdgeTolerance;
  if (e.overflow) {
    // With content 500 tall in a container of 300, the top position shows 0 to 300: above is
    // false, and below is true because 300 < 499.5. Without overflow both stay false, whatever the
    // offsets.
    e.above = g.visibleMinY > kEdgeTolerance;
    e.below = g.visibleMaxY < g.contentHeight - kEdgeTolerance;
  }
  return e;
}

ui::View MVWideSheetScroll::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<Edges> kEdges{"edges"};
  auto edges = ctx.state(kEdges, {});
  static constexpr ui::StateKey<std::shared_ptr<Seen>> kSeen{"seen"};
  // Kept in state by pointer, so the readers of successive passes share one record, and writing a
  // frame through it does not itself set the state.
  auto seen = ctx.state(kSeen, std::make_shared<Seen>()).get();
  // Scroll geometry is read from where the content and the scroll view land.
  const auto remeasure = [edges, seen] {
    // Root frames become content offsets by subtraction: a container at y 100 over content at y 60
    // has 40 points hidden above.
    const Edges now = measure({.contentHeight = seen->content.height,
                               .containerHeight = seen->container.height,
                               .visibleMinY = seen->container.y - seen->content.y,
                               .visibleMaxY = seen->container.maxY() - seen->content.y});
    edges.set(now);
  };
  const auto reader = [remeasure, seen](bool container) {
    return ui::GeometryReader([=](const ui::GeometryProxy& p) {
      (container ? seen->container : seen->content) = p.frameInRoot;
      remeasure();
      return ui::EmptyView();
    });
  };
  const Edges e = edges.get();
  // Content that fits is not clipped at the scroll view's bounds.
  return ui::ScrollView(content.frame({.maxWidth = ui::infinity}).background(reader(false)))
      .modifier(ui::scrollClipDisabled(!e.overflow))
      .background(reader(true))
      .overlay(e.above ? edgeLine() : ui::EmptyView(), ui::Alignment::top())
      .overlay(e.below ? edgeLine() : ui::EmptyView(), ui::Alignment::bottom());
}

}  // namespace MarvaneDesign
