#pragma once

// Keeps a wide sheet's window as tall as its content wants, within the room the window
// it is attached to leaves, and at the sheet's width. The sheet (wide_sheet.hpp) puts
// MVWideSheetIdeal around its content, which reports the wanted height on every
// placement, and MVWideSheetWindow behind it, whose fit view sizes the window:
//
//   auto fitter = std::make_shared<MVWideSheetFitter>();   // one per sheet
//   ui::LayoutView(MVWideSheetIdeal{fitter, std::nullopt}, {content})
//       .background(ui::View(MVWideSheetWindow{fitter, 520, 0, std::nullopt}));
//
// The window is never resized inside a layout pass: a changed height posts a fit to the
// window's next turn.

#include <memory>
#include <optional>

#include "agent/ui/layout.hpp"
#include "agent/ui/sheet.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

class MVWideSheetFitView;

// The sheet's record of the height its content wants.
class MVWideSheetFitter final : public ui::Observable {
 public:
  double wanted() const { return wanted_; }
  // A change of more than half a point is recorded and a fit posted to the window.
  void update(double height);

  std::weak_ptr<MVWideSheetFitView> view;

 private:
  double wanted_ = 0;
};

// Finds the sheet's window and the window it is attached to, and sizes the sheet's
// window: its width `width`, narrowed to the parent's room (never below 240) but never
// below min(width, minWidth); its height the wanted height rounded up, lowered to the
// parent's room (never below 160) but never below min(wanted, minHeight). The room is
// the parent's content layout rect less 48 points each way.
class MVWideSheetFitView final : public ui::Observable,
                                 public std::enable_shared_from_this<MVWideSheetFitView> {
 public:
  static constexpr int kMaxTries = 20;
  static constexpr double kRetryDelay = 0.05;

  std::weak_ptr<MVWideSheetFitter> fitter;
  double width = 0;
  double minWidth = 0;
  double minHeight = 0;
  int tries = 0;

  // The view moved into `window` (null: out of any window).
  void moveToWindow(const std::shared_ptr<ui::SheetWindow>& window);
  std::shared_ptr<ui::SheetWindow> window() const { return window_.lock(); }
  void fit();
  void follow(const ui::SheetParent& parent);
  void unfollow();
  std::optional<std::uint64_t> followed() const { return followed_; }

 private:
  std::weak_ptr<ui::SheetWindow> window_;
  std::optional<std::uint64_t> followed_;
  ui::SheetWindow::Subscription token_;
};

// The zero-size view behind the sheet's content that hosts the fit view: made once per
// sheet and linked with the fitter; every update copies the sizes and fits.
struct MVWideSheetWindow {
  std::shared_ptr<MVWideSheetFitter> fitter;
  double width = 0;
  double minHeight = 0;
  std::optional<double> minWidth{};  // absent: `width`

  ui::View body(ui::Context& ctx) const;
};

// Lays its one child out at the width offered and the height wanted, and reports that
// height to the fitter on every placement: `height` when given, else the child's height
// at the bounds' width.
struct MVWideSheetIdeal final : ui::Layout {
  std::shared_ptr<MVWideSheetFitter> fitter;
  std::optional<double> height;

  MVWideSheetIdeal(std::shared_ptr<MVWideSheetFitter> f, std::optional<double> h)
      : fitter(std::move(f)), height(h) {}
  ui::Size sizeThatFits(ui::ProposedSize proposal,
                        const ui::LayoutSubviews& subviews) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                     const ui::LayoutSubviews& subviews) const override;
};

}  // namespace MarvaneDesign
