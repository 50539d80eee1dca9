/*
 * Turns content into a sheet for two layout families and draws the head and close buttons that go
 * with it. The two sheet views read the layout from the environment when their body runs, then go
 * to wideSheet or phoneSheet. On the phone path the height travels in a loop: DetentMeasure
 * measures the content while placing it and writes the state, and phoneSheet reads that state for
 * its frame on the next update. The loop settles because the measured height depends on the width
 * and the content, not on the frame.
 */
#include "agent/kit/sheets/sheet_scaffolding.hpp"

#include <cmath>

#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/sheet/wide_sheet.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneDesign {

namespace {

// Lays its one child out at its ideal height and records that height as the sheet's detent
// whenever it moves by more than half a point; the next update shows the new detent.
struct DetentMeasure final : ui::Layout {
  // The same state that phoneSheet reads for its frame height. It is a handle, which is why the
  // const placeSubviews can still set it.
  ui::State<double> detent;
  explicit DetentMeasure(ui::State<double> d) : detent(std::move(d)) {}

  // Offers the child the proposed width and no height, so it answers with its ideal height.
  // Without a proposed width the child's own ideal width is used. Nothing is recorded here, since
  // a proposal may be only a trial; the detent is written on placement, when the width is settled.
  ui::Size sizeThatFits(ui::ProposedSize p, const ui::LayoutSubviews& subs) const override {
    if (subs.empty()) return {0, 0};
    const ui::Size ideal = subs[0].sizeThatFits({p.width, std::nullopt});
    return {p.width.value_or(ideal.width), ideal.height};
  }
  void placeSubviews(ui::Rect bounds, ui::ProposedSize,
                     const ui::LayoutSubviews& subs) const override {
    if (subs.empty()) return;
    // Measured again at the width really given, which can differ from the proposed one and wrap
    // the text differently.
    const double h = subs[0].sizeThatFits({bounds.width, std::nullopt}).height;
    // An infinite or NaN height is never stored. The half-point threshold keeps rounding from
    // causing update after update: from 420 a height of 612 is stored, and a later 612.3 is
    // ignored.
    if (std::isfinite(h) && std::abs(h - detent.get()) > 0.5) detent.set(h);
    subs[0].place({bounds.x, bounds.y}, ui::UnitPoint::topLeading(),
                  ui::ProposedSize{bounds.width, h});
  }
};

// The phone path: the content held at its ideal height in a scroll view with its indicator,
// in a sheet whose one detent is the measured height, with corners of 32.
ui::View phoneSheet(ui::Context& ctx, ui::View content, std::optional<ui::Color> background) {
  // The height starts at kSheetStartHeight, so the first pass shows 420 points until the content
  // has been placed once.
  static constexpr ui::StateKey<double> kHeight{"height"};
  auto detent = ctx.state(kHeight, kSheetStartHeight);
  ui::View measured = ui::LayoutView(DetentMeasure{detent}, {std::move(content)});
  // Equal minimum and maximum heights pin the scroll view to the detent. The clip comes after that
  // frame, so the corners are cut from the sheet's visible edge and not from the longer scrolling
  // content.
  ui::View v =
      ui::ScrollView(measured)
          .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible))
          .frame({.maxWidth = ui::infinity, .minHeight = detent.get(), .maxHeight = detent.get()})
          .accessibilityIdentifier("sheet-detent")
          .clipShape(ui::RoundedRectangle(32))
          .modifier(ui::presentationSizing(ui::PresentationSizing::fitted));
  // Only the standard sheet passes a colour; the fitted one leaves the presentation's background
  // as it is.
  if (background) v = v.modifier(ui::presentationBackground(*background));
  return v;
}

// Width and minimum width are the same, so the sheet stays at 460 points, while the height is left
// open. Padding is 0 because both callers have already added their own.
ui::View wideSheet(ui::View content) {
  return MVWideSheet{.width = kDesktopSheetWidth,
                     .minWidth = kDesktopSheetWidth,
                     .height = std::nullopt,
                     .minHeight = 0,
                     .padding = 0,
                     .scrolls = true,
                     .background = MVColor::surface}
      .apply(std::move(content));
}

// A view of its own rather than a plain function, because the layout is known only once a context
// is at hand.
struct FittedSheet {
  ui::View content;
  ui::View body(ui::Context& ctx) const {
    if (ctx.environment().get<mvLayout>() == MVLayout::wide)
      return wideSheet(content.padding(ui::Edges::vertical(), 16));
    return phoneSheet(ctx, content, std::nullopt);
  }
};

struct StandardSheet {
  ui::View content;
  ui::View body(ui::Context& ctx) const {
    const ui::VStackOptions column{.alignment = ui::HorizontalAlignment::leading(), .spacing = 14};
    if (ctx.environment().get<mvLayout>() == MVLayout::wide)
      return wideSheet(ui::VStack(column, {content})
                           .padding({.top = 24, .leading = 20, .bottom = 28, .trailing = 20}));
    // The inner frame sizes the bar to 44 by 5; the outer one takes the full width and so centres
    // it, although the column is aligned to the leading edge.
    ui::View grabber = ui::fill(ui::Capsule(), MVColor::line)
                           .frame(44, 5)
                           .frame({.maxWidth = ui::infinity})
                           .accessibilityIdentifier("grabber")
                           .accessibilityHidden();
    return phoneSheet(ctx,
                      ui::VStack(column, {grabber, content})
                          .padding({.top = 10, .leading = 20, .bottom = 28, .trailing = 20}),
                      MVColor::surface);
  }
};

ui::View closeCross() {
  return ui::View(MVChallengeGlyph{MVChallengeIcon::close, 24, 2.5, MVColor::text3}).frame(44, 44);
}

// The label is only a drawn cross, so the name supplies the spoken text. The circular content
// shape makes the whole 44-point circle respond, not just the strokes.
ui::View closeButton(ui::View label, const std::string& name, std::function<void()> action) {
  return ui::Button(label.contentShape(ui::Circle()), std::move(action))
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityElement()
      .accessibilityLabel(name)
      .accessibilityAddTraits(ui::AccessibilityTrait::button);
}

}  // namespace

ui::View mvFittedSheet(ui::View content) { return FittedSheet{std::move(content)}; }
ui::View mvStandardSheet(ui::View content) { return StandardSheet{std::move(content)}; }

// The display font is chosen by the app's language. The text column is free to grow in height but
// not in width, so long lines wrap, and 92 is a minimum that such text can push past.
ui::View MVSheetHead::body(ui::Context& ctx) const {
  std::vector<ui::View> texts;
  if (eyebrow)
    texts.push_back(
        mvTextStyle(ui::Text(*eyebrow), MVTextStyle::overline).foregroundStyle(eyebrowTone));
  const std::string display = displayFontName(ctx.environment().get<appLanguage>());
  texts.push_back(ui::Text(title)
                      .font(mvFont(display, 24, ui::TextStyle::title2))
                      .foregroundStyle(MVColor::text)
                      .accessibilityAddTraits(ui::AccessibilityTrait::header));
  texts.push_back(mvTextStyle(ui::Text(line), MVTextStyle::body).foregroundStyle(MVColor::text2));
  return ui::HStack(
             {.spacing = 14},
             {lead, ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 3},
                               std::move(texts))
                        .fixedSize({.horizontal = false, .vertical = true})
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .frame({.minHeight = 92})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View MVSoftCloseButton::body(ui::Context&) const {
  return closeButton(
      closeCross().background(
          ui::fill(ui::Circle(), MVColor::sunk).accessibilityIdentifier("close-circle")),
      label, action);
}

ui::View MVPlainCloseButton::body(ui::Context&) const {
  return closeButton(closeCross(), label, action);
}

}  // namespace MarvaneDesign
