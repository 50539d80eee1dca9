/*
 * Lays out a page that reports a finished post, in a phone form or a wide form according to the
 * environment's layout value. Both pass their own set of measures to one content builder and make
 * their buttons through one helper, so the forms differ in sizes, button order and keyboard
 * handling but not in what they say. The page holds no state; leaving it is up to the two
 * callbacks.
 */
#include "agent/screens/threads/thread_held_page.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/sheet_foot.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/kit/wide/wide_commands.hpp"
#include "agent/ui/accessibility.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/safe_area.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

// The measures that differ between the two forms.
struct HeldMeasures {
  // The two sets below fill these four by position, so changing the order here would swap sizes
  // without a compile error.
  double emberWidth, emberHeight, titleGap, headSide;
  ui::EdgeInsets card;
};

constexpr HeldMeasures kHeldPhone{112, 130, 18, 28, {.top = 28, .leading = 16, .trailing = 16}};
constexpr HeldMeasures kHeldWide{
    96, 111, 16, 24, {.top = 24, .leading = 24, .bottom = 20, .trailing = 24}};

// Only the head is centred and inset by the head's side measure. The caller's card is placed
// outside that stack with insets of its own, so its text keeps its own alignment and it can be
// wider than the head: 16 points from the edge against 28 on the phone.
ui::View heldContent(const MVThreadHeldPage& page, const HeldMeasures& m) {
  auto head = ui::VStack({.spacing = 0},
                         {page.ember.frame(m.emberWidth, m.emberHeight).accessibilityHidden(),
                          threadType(ui::Text(page.title), MVThreadType::heroTitle)
                              .foregroundStyle(MVColor::text)
                              .accessibilityAddTraits(ui::AccessibilityTrait::header)
                              .padding({.top = m.titleGap, .bottom = 8}),
                          threadType(ui::Text(page.line), MVThreadType::fieldBody)
                              .foregroundStyle(MVColor::text3)})
                  .multilineTextAlignment(ui::TextAlignment::center)
                  .fixedSize({.horizontal = false, .vertical = true})
                  .padding(ui::Edges::horizontal(), m.headSide);
  return ui::VStack({.spacing = 0}, {std::move(head), page.card.padding(m.card)});
}

ui::View heldButton(const std::string& title, const std::function<void()>& action,
                    MVButtonVariant variant, MVButtonStyle::Size size, bool fills) {
  return ui::Button(ui::Text(title), action).buttonStyle(MVButtonStyle{variant, size, fills});
}

ui::View phoneHeld(const MVThreadHeldPage& page) {
  // Called twice, once for the bare candidate and once for the scrolling one, so both have the
  // same content and padding. It holds the page by reference and must not outlive this function.
  const auto content = [&page] {
    return heldContent(page, kHeldPhone).padding({.top = 72, .bottom = 24});
  };
  auto scrolling = ui::ScrollView(content()).modifier(
      ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible));
  // The main action is on top here, while the wide form puts it last in its row.
  auto bar =
      ui::VStack({.spacing = 6}, {heldButton(page.done, page.onDone, MVButtonVariant::primary,
                                             MVButtonStyle::Size::large, true),
                                  heldButton(page.seeMine, page.onSeeMine, MVButtonVariant::ghost,
                                             MVButtonStyle::Size::medium, true)})
          .padding({.top = 8, .leading = 16, .bottom = 8, .trailing = 16})
          .background(ui::fill(ui::Rectangle(), MVColor::page));
  // Takes the bare content if it fits the height and falls back to the scroll view if not, so a
  // short page does not scroll. The bar is a bottom inset and stays in place in both cases.
  return ui::ViewThatFits({content(), std::move(scrolling)},
                          {.horizontal = false, .vertical = true})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .modifier(ui::safeAreaInsetBottom(std::move(bar)))
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

ui::View wideHeld(const MVThreadHeldPage& page) {
  auto buttons = ui::HStack({.spacing = 8},
                            {heldButton(page.seeMine, page.onSeeMine, MVButtonVariant::secondary,
                                        MVButtonStyle::Size::small, false),
                             heldButton(page.done, page.onDone, MVButtonVariant::primary,
                                        MVButtonStyle::Size::small, false)
                                 .modifier(ui::keyboardShortcut(ui::defaultActionKey()))});
  // The exit command runs the same callback as the done button, so leaving by the keyboard and
  // pressing the button have the same effect on the caller. There is no fallback to scrolling in
  // this form.
  return mvExitCommand(
      ui::VStack({.spacing = 0},
                 {heldContent(page, kHeldWide)
                      .padding(ui::Edges::only(ui::Edge::top), 28)
                      .frame({.maxWidth = ui::infinity}),
                  ui::View(MVWideThreadSheetFoot::withHint(std::nullopt, std::move(buttons)))}),
      page.onDone);
}

}  // namespace

ui::View MVThreadHeldPage::body(ui::Context& ctx) const {
  return ctx.environment().get<mvLayout>() == MVLayout::wide ? wideHeld(*this) : phoneHeld(*this);
}

}  // namespace MarvaneThreads
