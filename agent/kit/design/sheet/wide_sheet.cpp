/*
 * Turns a sheet description into a view that measures its content and has the sheet window follow.
 * Both public forms fill in an MVWideSheet and apply it; when the body is built, the limits are
 * made consistent and the layers are stacked. One fitter joins two of them: the layout layer
 * reports the wanted height to it, and a hidden window layer resizes from it.
 */
#include "agent/kit/design/sheet/wide_sheet.hpp"

#include <cmath>

#include "agent/kit/design/sheet/wide_sheet_fit.hpp"
#include "agent/kit/design/sheet/wide_sheet_scroll.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneDesign {

namespace {

struct WideSheetBody {
  MVWideSheet sheet;
  ui::View content;

  ui::View body(ui::Context& ctx) const {
    // A nested sheet returns before making a fitter, so two sheets do not compete for one window's
    // size.
    if (ctx.environment().get<MVInWideSheetKey>()) return content.padding(sheet.padding);
    const auto [s, contradictory] = this->sheet.sound();
    // Once per sheet; the flag is no view state, so reporting rebuilds nothing.
    static constexpr ui::StateKey<std::shared_ptr<bool>> kReported{"reported"};
    // The state holds a pointer and the flag behind it is changed in place, which leaves the
    // state's own value untouched.
    auto reported = ctx.state(kReported, std::make_shared<bool>(false)).get();
    if (contradictory && !*reported) {
      if (const auto log = ctx.environment().get<mvKitLog>())
        log->error("Contradictory frame constraints specified.");
      *reported = true;
    }
    return shown(ctx, s);
  }

  // Each step wraps the one before. Scrolling comes first, inside the minimum height; the
  // measuring layout goes around both, so its wanted height includes the padding and the minimum;
  // the width limits go outside, so the measuring happens at the sheet's width.
  ui::View shown(ui::Context& ctx, const MVWideSheet& sheet) const {
    ui::View inset = content.padding(sheet.padding);
    static constexpr ui::ModelKey<MVWideSheetFitter> kFitter{"fitter"};
    auto fitter = ctx.model(kFitter, [] { return std::make_shared<MVWideSheetFitter>(); });
    ui::View v = sheet.scrolls ? ui::View(MVWideSheetScroll{inset}) : inset;
    v = v.frame({.minHeight = sheet.minHeight});
    v = ui::LayoutView(MVWideSheetIdeal{fitter, sheet.height}, {v});
    v = v.frame({.minWidth = sheet.minWidth, .idealWidth = sheet.width, .maxWidth = sheet.width});
    v = v.background(ui::View(sheet.background));
    // A background takes no part in sizing, so the window layer joins the tree without changing
    // the layout.
    v = v.background(
        ui::View(MVWideSheetWindow{fitter, sheet.width, sheet.minHeight, sheet.minWidth}),
        ui::Alignment::topLeading());
    // The mark is set outermost and so reaches all the content, but not this sheet's own check in
    // body, which reads the environment from above it.
    return v.modifier(ui::presentationSizing(ui::PresentationSizing::fitted))
        .modifier(ui::presentationBackground(sheet.background))
        .environment<MVInWideSheetKey>(true);
  }
};

}  // namespace

// Works on a copy and leaves the caller's sheet as it was. For example, a width of 400 with a
// minimum of 520 becomes 400 for both, flagged as contradictory.
MVWideSheet::Sound MVWideSheet::sound() const {
  Sound out{*this, false};
  if (out.sheet.minWidth > out.sheet.width) {
    out.sheet.minWidth = out.sheet.width;
    out.contradictory = true;
  }
  if (std::isnan(out.sheet.minHeight)) {
    out.sheet.minHeight = 0;
    out.contradictory = true;
  }
  return out;
}

ui::View MVWideSheet::apply(ui::View content) const {
  return ui::View(WideSheetBody{*this, std::move(content)});
}

// The minimum equals the width, so a narrow parent cannot make this form narrower.
ui::View mvWideSheet(ui::View content, double width, double padding, bool scrolls) {
  return MVWideSheet{.width = width,
                     .minWidth = width,
                     .padding = padding,
                     .scrolls = scrolls,
                     .background = MVColor::surface}
      .apply(std::move(content));
}

ui::View mvWideSheet(ui::View content, double width, std::optional<double> minWidth, double height,
                     double minHeight, ui::Color background) {
  return MVWideSheet{.width = width,
                     .minWidth = minWidth.value_or(width),
                     .height = height,
                     .minHeight = minHeight,
                     .background = background}
      .apply(std::move(content));
}

}  // namespace MarvaneDesign
