/*
 * Lays out the pinned-messages sheet: a top strip, a heading, and either the scrolling cards or
 * the empty text. The list's height is found in two passes: the cards are measured inside the
 * scroll view, the height goes into view state, and the next build turns it into a frame through
 * listFrame. The layout read from the environment decides the top strip, the scroll indicators and
 * how far the list may shrink. A toast is laid over the finished column, so it takes no room in
 * it.
 */
#include "agent/screens/chat/chat_pinned_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/chat/chat_type.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/chat/chat_toast.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;

constexpr double kPinnedListMost = 520;
// On the wide layout the list can be squeezed down to this height when space is short, and scrolls
// inside it.
constexpr double kPinnedListLeastWide = 120;

// The wide layout gets 20 points of clear space; the phone layout gets the grabber, 12 + 4 + 12 =
// 28 points in all.
ui::View pinnedTop(MVChatPinnedSheet::Layout layout) {
  if (layout == MVChatPinnedSheet::Layout::wide)
    return ui::View(ui::Color::clear()).frame(std::nullopt, 20);
  return ui::fill(ui::RoundedRectangle(2), MVChatColor::line)
      .frame(32, 4)
      .padding(ui::EdgeInsets{12, 0, 12, 0})
      .frame({.maxWidth = ui::infinity})
      .accessibilityHidden();
}

ui::View pinnedHead(const MVChatPinnedSheet& s) {
  std::vector<ui::View> row{
      // The pinned messages' accent (#5640C2, dark #D3C9FC), not the fill of accent buttons.
      ui::Symbol("pin")
          .font(mvSystemFont(22))
          .foregroundStyle(MVChatColor::pin)
          .accessibilityHidden(),
      ui::Text(s.title)
          .font(MVChatType::font(MVChatType::Weight::bold, ui::TextStyle::title3, 18))
          .foregroundStyle(MVChatColor::text)
          .padding(ui::EdgeInsets{0, 8, 0, 0})
          .accessibilityAddTraits(ui::AccessibilityTrait::header),
      ui::Spacer(0)};
  if (s.count >= 2) {
    row.push_back(
        ui::Text(std::to_string(s.count))
            .font(MVChatType::font(MVChatType::Weight::semibold, ui::TextStyle::caption, 12))
            .foregroundStyle(MVChatColor::ink)
            .padding(ui::EdgeInsets{4, 10, 4, 10})
            .background(ui::fill(ui::Capsule(), MVChatColor::ink.opacity(0.12))));
  }
  return ui::HStack({.spacing = 0}, std::move(row)).padding(ui::EdgeInsets{0, 0, 12, 0});
}

ui::View pinnedBody(const MVChatPinnedSheet& s, MVChatPinnedSheet::Layout layout,
                    ui::State<double> listHeight) {
  // Decided by count, not by cards: with a count of 0 or less the cards are ignored even if the
  // caller gave some.
  if (s.count <= 0) {
    return ui::Text(s.empty)
        .font(MVChatType::font(MVChatType::Weight::regular, ui::TextStyle::subheadline, 14))
        .foregroundStyle(MVChatColor::text2)
        .multilineTextAlignment(ui::TextAlignment::center)
        .frame({.maxWidth = ui::infinity})
        .padding(ui::EdgeInsets{24, 0, 48, 0});
  }
  const auto frame = MVChatPinnedSheet::listFrame(listHeight.get(), layout);
  const bool wide = layout == MVChatPinnedSheet::Layout::wide;
  // Measures the content inside the scroll view, not the scroll view itself. The content's height
  // doesn't depend on the frame set below, so storing it can't start a loop of resizing.
  return ui::ScrollView(ui::VStack({.spacing = 10}, {s.cards})
                            .modifier(ui::onGeometryChange<double>(
                                [](const ui::GeometryProxy& g) { return g.size.height; },
                                [listHeight](const double& h) { listHeight.set(h); })))
      .modifier(ui::scrollIndicators(wide ? ui::ScrollIndicatorVisibility::automatic
                                          : ui::ScrollIndicatorVisibility::hidden))
      .frame({.minHeight = frame.least, .idealHeight = frame.ideal, .maxHeight = frame.most})
      .padding(ui::EdgeInsets{0, 0, 16, 0});
}

}  // namespace

// Cards 300 tall on the phone give 300 for all three values, and 800 gives 520. On the wide layout
// 800 gives 120, 520, 520, while 80 gives 80 throughout, so the least never exceeds the cards.
MVChatPinnedSheet::ListFrame MVChatPinnedSheet::listFrame(double listHeight, Layout layout) {
  // A negative, infinite or NaN height counts as 0, which keeps the three values finite and in
  // order.
  const double h = std::isfinite(listHeight) ? std::max(0.0, listHeight) : 0;
  const double least = std::min(h, layout == Layout::wide ? kPinnedListLeastWide : kPinnedListMost);
  return {least, std::min(h, kPinnedListMost), std::min(h, kPinnedListMost)};
}

ui::View MVChatPinnedSheet::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kPinnedListHeight{"pinned-list-height"};
  // Starts at 0, so the list has no height until the first measurement arrives. The key has to
  // stay the same between builds for the height to be kept.
  const auto listHeight = ctx.state(kPinnedListHeight, 0.0);
  // Any layout value other than wide is treated as phone.
  const Layout layout =
      ctx.environment().get<mvLayout>() == MVLayout::wide ? Layout::wide : Layout::phone;
  ui::View column = ui::VStack({.spacing = 0}, {pinnedTop(layout), pinnedHead(*this),
                                                pinnedBody(*this, layout, listHeight)})
                        .padding(ui::EdgeInsets{0, 16, 0, 16});
  // The phone column holds its full height; the wide one is left flexible so that its list can
  // shrink.
  if (layout == Layout::phone) column = column.fixedSize({.horizontal = false, .vertical = true});
  ui::View notice;
  // Without a toast, notice stays an empty view. With one, hit testing is off so that presses
  // reach the cards beneath it.
  if (toast) {
    notice =
        ui::View(MVToast{.text = *toast})
            .padding(ui::EdgeInsets{0, 16, 24, 16})
            .allowsHitTesting(false)
            .transition(ui::Transition::move(ui::Edge::bottom).combined(ui::Transition::opacity()));
  }
  // The column is stretched before the overlay is added, so the toast sits at the foot of the
  // sheet and not of a short column. The animation runs when the toast's text changes; "\n" stands
  // for no toast, which keeps even an empty text distinct from none.
  return column.frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .overlay(notice, ui::Alignment::bottom())
      .animation(ui::Animation::timingCurve(0.2, 0, 0, 1, 0.2), toast.value_or(std::string("\n")))
      .modifier(ui::presentationSizing(ui::PresentationSizing::fitted))
      .modifier(ui::presentationBackground(MVChatColor::pane));
}

}  // namespace MarvaneChat
