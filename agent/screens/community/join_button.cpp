/*
 * Builds the join pill from the button's fields and the metrics of its size, then wraps it in a
 * button that reports clicks through `action`. Nothing here changes `joined` or `busy`: the caller
 * does that and hands in new values.
 */
#include "agent/screens/community/join_button.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/thread_icon.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

constexpr double kJoinReach = 44;

ui::View joinLabel(const MVJoinButton& b, const MVJoinButton::Metrics& m, const ui::Color& ink) {
  return ui::HStack({.spacing = m.spacing},
                    {ui::View(MVThreadGlyph{b.joined ? MVThreadIcon::check : MVThreadIcon::plus,
                                            m.glyph, 2.2, ink}),
                     threadType(ui::Text(b.joined ? b.joinedLabel : b.join).lineLimit(1), m.role)
                         .foregroundStyle(ink)});
}

ui::View joinPill(const MVJoinButton& b) {
  const MVJoinButton::Metrics m = MVJoinButton::metrics(b.size);
  const ui::Color& ink = b.joined ? MVColor::text2 : MVColor::ink;
  // In a bar the fill is the surface colour in both states; elsewhere joining turns clear into
  // sunken.
  const ui::Color fill = b.size == MVJoinButton::Size::bar ? MVColor::surface
                         : b.joined                        ? MVColor::sunken
                                                           : ui::Color::clear();
  const ui::Shape pill = ui::RoundedRectangle(m.height / 2);
  ui::View face = MVBusyLabel(b.busy, joinLabel(b, m, ink))
                      .tint(ink)
                      .padding(ui::EdgeInsets{m.vertical, m.leading, m.vertical, m.trailing})
                      .frame({.minHeight = m.height})
                      .background(ui::fill(pill, fill))
                      .overlay(b.joined ? ui::View() : ui::strokeBorder(pill, MVColor::brand, 1.5));
  // The taller frame comes after the background, so a 34-point row pill gains 10 points of
  // clickable height without being drawn taller.
  return face.frame({.minHeight = kJoinReach}).contentShape(ui::Rectangle());
}

}  // namespace

// The lists follow the field order of Metrics, so reordering the fields would silently swap
// numbers: a bar is 32 high with 10 leading, 12 trailing, 6 vertical, 4 spacing and a 16-point
// glyph.
MVJoinButton::Metrics MVJoinButton::metrics(Size size) {
  switch (size) {
    case Size::header:
      return {40, 16, 16, 0, 5, 16, MVThreadType::tab};
    case Size::bar:
      return {32, 10, 12, 6, 4, 16, MVThreadType::chip};
    case Size::row:
      break;
  }
  return {34, 14, 14, 0, 5, 14, MVThreadType::action};
}

ui::View MVJoinButton::body(ui::Context&) const {
  // The click handler keeps its own copy of `action`, so it doesn't depend on this struct still
  // existing when the click comes.
  const auto run = action;
  ui::View button = ui::Button(joinPill(*this),
                               [run] {
                                 // Calling an empty std::function throws, and `action` is empty by
                                 // default.
                                 if (run) run();
                               })
                        .buttonStyle(MVIconButtonStyle{})
                        .fixedSize()
                        .disabled(busy)
                        .animation(MVMotion::quick, joined)
                        .accessibilityLabel(accessibility.value_or(joined ? joinedLabel : join));
  // Always applied, so the view's structure stays the same in both states.
  return button.accessibilityAddTraits(joined ? ui::AccessibilityTrait::selected
                                              : ui::AccessibilityTrait::none);
}

}  // namespace MarvaneCommunity
