/*
 * Sizes a sheet's window to its content within the room its parent offers. Layout measures the
 * natural height and passes it to the fitter, which stores it and posts a fit for the next turn;
 * the fit view then works out the size and sets it on the window. Moving to a window, a rebuild
 * and a parent resize also lead to a fit. The fitter and the view refer to each other weakly, and
 * posted work holds weak pointers too.
 */
#include "agent/kit/design/sheet/wide_sheet_fit.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneDesign {

namespace {
constexpr double kFitTolerance = 0.5;
}

// Called during layout, so it posts the fit instead of resizing there. The height is stored even
// without a window, and moveToWindow picks it up later.
void MVWideSheetFitter::update(double height) {
  if (std::abs(height - wanted_) <= kFitTolerance) return;
  wanted_ = height;
  auto v = view.lock();
  auto window = v ? v->window() : nullptr;
  if (!window) return;
  std::weak_ptr<MVWideSheetFitView> weakView = v;
  window->post(0, [weakView] {
    if (auto fitView = weakView.lock(); fitView && fitView->fitter.lock()) fitView->fit();
  });
}

void MVWideSheetFitView::moveToWindow(const std::shared_ptr<ui::SheetWindow>& window) {
  window_ = window;
  tries = 0;
  if (window)
    fit();
  else
    unfollow();
}

void MVWideSheetFitView::fit() {
  auto window = window_.lock();
  if (!window) return;
  auto f = fitter.lock();
  if (!f) return;
  const double wanted = f->wanted();
  if (wanted <= 1 || width <= 0) return;
  if (auto parent = window->parent()) {
    follow(*parent);
    const ui::Rect& room = parent->contentLayoutRect;
    // The room less 48 is the cap, though not below 240 by 160, and the floors are applied after
    // it so that they win. With a room 300 high, 600 wanted and a minimum of 320, the cap is 252
    // and the target 320. The height floor stops at the wanted height, so short content is not
    // stretched.
    const double capW = std::min(std::max(240.0, room.width - 48), width);
    const double capH = std::min(std::max(160.0, room.height - 48), std::ceil(wanted));
    const double floorW = std::min(width, minWidth);
    const double floorH = std::min(wanted, minHeight);
    const ui::Size target{std::max(capW, floorW), std::max(capH, floorH)};
    const ui::Size now = window->contentSize();
    // Skipping near-equal sizes keeps a fit from setting off another round of layout for nothing.
    if (std::abs(now.width - target.width) > kFitTolerance ||
        std::abs(now.height - target.height) > kFitTolerance)
      window->setContentSize(target);
    return;
  }
  // Not attached yet: the window gets its parent a little later.
  if (tries >= kMaxTries) return;
  ++tries;
  std::weak_ptr<MVWideSheetFitView> self = weak_from_this();
  window->post(kRetryDelay, [self] {
    if (auto v = self.lock()) v->fit();
  });
}

void MVWideSheetFitView::follow(const ui::SheetParent& parent) {
  // Every fit comes through here, so an unchanged parent must return early or each one would
  // subscribe again.
  if (followed_ == parent.window) return;
  unfollow();
  auto window = window_.lock();
  if (!window) return;
  followed_ = parent.window;
  std::weak_ptr<MVWideSheetFitView> self = weak_from_this();
  token_ = window->observeParentResize([self] {
    if (auto v = self.lock()) v->fit();
  });
}

void MVWideSheetFitView::unfollow() {
  token_.reset();
  followed_.reset();
}

ui::View MVWideSheetWindow::body(ui::Context& ctx) const {
  static constexpr ui::ModelKey<MVWideSheetFitView> kFitView{"fitView"};
  auto view = ctx.model(kFitView, [this] {
    auto v = std::make_shared<MVWideSheetFitView>();
    v->fitter = fitter;
    // The fitter outlives single builds along with this view, so the link is made once, when the
    // view is created.
    if (fitter) fitter->view = v;
    return v;
  });
  view->width = width;
  view->minWidth = minWidth.value_or(width);
  view->minHeight = minHeight;
  auto window = ctx.environment().get<ui::SheetWindowKey>();
  // Moving resets the retry count, so a rebuild in the same window must only refit, or the retries
  // could go on without end.
  if (window != view->window())
    view->moveToWindow(window);
  else
    view->fit();
  return ui::EmptyView().frame(0, 0).accessibilityHidden();
}

ui::Size MVWideSheetIdeal::sizeThatFits(ui::ProposedSize p, const ui::LayoutSubviews& subs) const {
  if (subs.empty()) return {0, 0};
  // No height is proposed, which makes the content answer with its natural height at this width.
  const ui::Size measured = subs[0].sizeThatFits({p.width, std::nullopt});
  return {p.width.value_or(measured.width),
          p.height ? *p.height : height.value_or(measured.height)};
}

void MVWideSheetIdeal::placeSubviews(ui::Rect bounds, ui::ProposedSize,
                                     const ui::LayoutSubviews& subs) const {
  if (subs.empty()) return;
  // Measures afresh instead of using the bounds: a capped window would otherwise report its own
  // height as wanted and could not grow when the parent does.
  const double wanted =
      height ? *height : subs[0].sizeThatFits({bounds.width, std::nullopt}).height;
  if (fitter) fitter->update(wanted);
  subs[0].place({bounds.x, bounds.y}, ui::UnitPoint::topLeading(),
                ui::ProposedSize::exactly(bounds.size()));
}

}  // namespace MarvaneDesign
