#include "agent/kit/design/tokens/page_layout.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneDesign {

MVPageWidth pageWidthOf(double width) {
  if (std::isnan(width)) return MVPageWidth::wide;
  if (width < 700) return MVPageWidth::compact;
  if (width < 1040) return MVPageWidth::regular;
  return MVPageWidth::wide;
}

int columns(const ColumnFit& fit) {
  const int most = std::max(fit.maximum, 1);
  if (!(fit.minimum > 0) || !(fit.available > 0)) return 1;
  const double step = fit.minimum + fit.gap;
  // A gap so negative that columns take no room would fit any number: the most wanted.
  if (!(step > 0)) return most;
  const double n = std::floor((fit.available + fit.gap) / step);
  return n >= most ? most : std::max(static_cast<int>(n), 1);
}

namespace {

struct PageWidthMeasure {
  ui::View content;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<MVPageWidth> kWidth{"width"};
    auto width = ctx.state(kWidth, MVPageWidth::regular);
    // The reader in the background is offered the content's own size; a write that
    // changes nothing is dropped, so only a crossing rebuilds.
    return content.environment<mvPageWidth>(width.get())
        .background(ui::GeometryReader([width](const ui::GeometryProxy& proxy) {
          width.set(pageWidthOf(proxy.size.width));
          return ui::EmptyView();
        }));
  }
};

}  // namespace

ui::View mvMeasuresPageWidth(ui::View content) { return PageWidthMeasure{std::move(content)}; }

}  // namespace MarvaneDesign
