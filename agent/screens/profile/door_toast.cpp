/*
 * Lays out a symbol, a sentence, an action pill and a close button in one row on the shared toast
 * ground. The sentence takes the width the others leave. Both callbacks go straight to their
 * buttons, and nothing here hides the toast after a press.
 */
#include "agent/screens/profile/door_toast.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/screens/profile/internal/toast_ground.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kDoorPillSides = 14;
constexpr double kDoorPillHeight = 40;
constexpr double kDoorPillRadius = 12;
constexpr double kDoorClose = 44;

ui::View actionPill(const MVDoorToast& t) {
  // Side padding and minimum height are applied before the fill, so the coloured shape covers them
  // and not just the word.
  return ui::Button(
             ui::Text(t.action)
                 .font(
                     mvFont(MVFace::nunitoBlack, internal::kToastTextSize, ui::TextStyle::callout))
                 .foregroundStyle(MVPalette::coal)
                 .lineLimit(1)
                 .fixedSize()
                 .padding(ui::Edges::horizontal(), kDoorPillSides)
                 .frame({.minHeight = kDoorPillHeight})
                 .background(ui::fill(ui::RoundedRectangle(kDoorPillRadius), MVPalette::sun)),
             t.onAction)
      .buttonStyle(MVIconButtonStyle{})
      .fixedSize();
}

// The button shows only a symbol, so `close` is never drawn and serves as its accessibility label.
ui::View closeButton(const MVDoorToast& t) {
  return ui::Button(ui::Symbol("xmark")
                        .font(mvSystemFont(internal::kToastTextSize, ui::FontWeight::bold))
                        .foregroundStyle(MVProfileColor::toastText)
                        .frame(kDoorClose, kDoorClose),
                    t.onClose)
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(t.close);
}
}  // namespace

ui::View MVDoorToast::body(ui::Context&) const {
  // The trailing padding is smaller because the close button's 44-point box already leaves space
  // around its symbol. That box also sets the least height, 44 + 2 × 6 = 56 points before anything
  // the ground adds.
  return internal::onToastGround(
      ui::HStack({.spacing = 10},
                 {internal::toastSymbol(systemImage),
                  internal::toastSentence(text).frame(
                      {.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  actionPill(*this), closeButton(*this)})
          .padding(ui::Edges::only(ui::Edge::leading), 16)
          .padding(ui::Edges::only(ui::Edge::trailing), 6)
          .padding(ui::Edges::vertical(), 6));
}

}  // namespace MarvaneProfile
