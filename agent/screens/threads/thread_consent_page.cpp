/*
 * Lays out a confirmation page in one of two forms, chosen by the layout value found in the
 * environment when the body is built. Both forms draw the same head and points and make their
 * buttons with the same two helpers, so the conditions for posting are kept in one place. The
 * state belongs to the caller: the tick is a binding shared by the check row and the post button,
 * while the busy flag is a plain copy, so a change in it shows only once the page is built again
 * with the new value.
 */
#include "agent/screens/threads/thread_consent_page.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/close_button.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/sheets/sheet_scaffolding.hpp"
#include "agent/kit/threads/sheet_foot.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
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

constexpr double kConsentEmberWidth = 66;
constexpr double kConsentEmberHeight = 77;
constexpr double kConsentHeadSide = 28;
// Also the side inset of the wide form's confirmation box, which keeps the box in line with the
// points above it.
constexpr double kConsentPointsSide = 24;
constexpr double kConsentPointsTop = 20;
constexpr double kConsentPointGap = 14;
constexpr double kConsentTile = 40;
constexpr double kConsentTileRadius = 12;
// Half the tile's side, so a 40-point tile leaves 10 points round its glyph.
constexpr double kConsentGlyph = 20;
constexpr double kConsentBarSide = 20;
constexpr double kConsentBarTopBottom = 8;

// The words take all the width left beside the tile and may grow downwards but not be cut, so a
// long line wraps and makes the row taller. The tile stays at the top of a tall row. Title and
// line are combined into one accessibility element, to be read together.
ui::View pointRow(const MVConsentPoint& point) {
  auto tile =
      ui::View(
          MVThreadGlyph{point.glyph, kConsentGlyph, MVThreadMetrics::glyphStroke, MVColor::ink})
          .frame(kConsentTile, kConsentTile)
          .background(ui::fill(ui::RoundedRectangle(kConsentTileRadius), MVColor::brandTint));
  auto words =
      ui::VStack(
          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
          {threadType(ui::Text(point.title), MVThreadType::rowTitle).foregroundStyle(MVColor::text),
           threadType(ui::Text(point.line), MVThreadType::line).foregroundStyle(MVColor::text2)})
          .fixedSize({.horizontal = false, .vertical = true})
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = kConsentPointGap},
                    {std::move(tile), std::move(words)})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// Builds the part common to both forms. It has no scroll view and no background of its own,
// because the phone form needs it both bare and inside a scroll view. With no points the stack
// below the head is empty, though its top padding of 20 remains.
ui::View sharedContent(const MVThreadConsentPage& page) {
  auto head =
      ui::VStack(
          {.spacing = 0},
          {page.ember.frame(kConsentEmberWidth, kConsentEmberHeight).accessibilityHidden(),
           threadType(ui::Text(page.title), MVThreadType::heroTitle)
               .foregroundStyle(MVColor::text)
               .accessibilityAddTraits(ui::AccessibilityTrait::header)
               .padding({.top = 10, .bottom = 4}),
           threadType(ui::Text(page.line), MVThreadType::line).foregroundStyle(MVColor::text3)})
          .multilineTextAlignment(ui::TextAlignment::center)
          .fixedSize({.horizontal = false, .vertical = true})
          .padding(ui::Edges::horizontal(), kConsentHeadSide);
  std::vector<ui::View> rows;
  // Keyed by place: two points may share a title.
  for (std::size_t i = 0; i < page.points.size(); ++i)
    rows.push_back(pointRow(page.points[i]).id(i));
  auto points =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kConsentPointGap},
                 std::move(rows))
          .padding(ui::Edges::horizontal(), kConsentPointsSide)
          .padding(ui::Edges::only(ui::Edge::top), kConsentPointsTop);
  return ui::VStack({.spacing = 0}, {std::move(head), std::move(points)})
      .padding({.top = 12, .bottom = 24});
}

// Guards posting twice, in the view and in the action. The button is disabled until the tick is
// set, but while busy it only stops taking hits, so it is not put in the disabled state under its
// busy label. A keyboard shortcut does not go through hit testing, which is why the action checks
// the busy flag itself.
ui::View postButton(const MVThreadConsentPage& page, MVButtonStyle::Size size, bool fills) {
  // The binding is read when the action runs, so it sees the tick as it is then; busy and the
  // callback are copies from the time the button was built. An empty callback is skipped, since
  // calling an empty std::function throws.
  auto post = [adult = page.adult, busy = page.busy, onPost = page.onPost] {
    if (adult.get() && !busy && onPost) onPost();
  };
  return ui::Button(MVBusyLabel(page.busy, ui::Text(page.post)), std::move(post))
      .buttonStyle(MVButtonStyle{MVButtonVariant::primary, size, fills})
      .disabled(!page.adult.get())
      .allowsHitTesting(!page.busy);
}

std::optional<ui::View> secondAction(const MVThreadConsentPage& page, MVButtonVariant variant,
                                     MVButtonStyle::Size size, bool fills) {
  // The label and the action must both be present, or there is no button at all. A label holding
  // an empty string still counts as present.
  if (!page.keepPrivate || !page.onKeepPrivate) return std::nullopt;
  return mvDimmed(ui::Button(ui::Text(*page.keepPrivate), page.onKeepPrivate)
                      .buttonStyle(MVButtonStyle{variant, size, fills}),
                  page.busy);
}

// The action bar is attached as a bottom inset of the page and not as the last item of the
// content, so the buttons stay in view while long content scrolls above them.
ui::View phonePage(const MVThreadConsentPage& page) {
  std::vector<ui::View> bar{ui::View(MVCheckRow{page.adultLabel, page.adult}),
                            postButton(page, MVButtonStyle::Size::large, true)
                                .padding(ui::Edges::only(ui::Edge::top), 8)};
  // The spacing of the stack is zero and each gap is padding on the item below it, so without a
  // second action no gap is left at the foot of the bar.
  if (auto second = secondAction(page, MVButtonVariant::ghost, MVButtonStyle::Size::medium, true))
    bar.push_back(second->padding(ui::Edges::only(ui::Edge::top), 6));
  auto actions = ui::VStack({.spacing = 0}, std::move(bar))
                     .padding({.top = kConsentBarTopBottom,
                               .leading = kConsentBarSide,
                               .bottom = kConsentBarTopBottom,
                               .trailing = kConsentBarSide})
                     .background(ui::fill(ui::Rectangle(), MVColor::page));
  auto scrolling = ui::ScrollView(sharedContent(page))
                       .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible));
  // The first candidate that fits the height is used: the bare content on a tall screen, the
  // scroll view when large text or many points make it too tall. The order matters, as the scroll
  // view can fit any height and would win if it came first.
  return ui::ViewThatFits({sharedContent(page), std::move(scrolling)},
                          {.horizontal = false, .vertical = true})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .overlay(ui::View(MVCloseButton{.label = page.closeLabel, .action = page.onClose})
                   .padding(ui::Edges::only(ui::Edge::trailing), 10),
               ui::Alignment::topTrailing())
      .modifier(ui::safeAreaInsetBottom(std::move(actions)))
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

// The confirmation sits in the body here and not beside the buttons, and the foot holds the second
// action at its leading end and the post button at the other.
ui::View widePage(const MVThreadConsentPage& page) {
  auto confirm = ui::View(MVCheckRow{page.adultLabel, page.adult})
                     .padding(ui::Edges::horizontal(), 12)
                     .background(ui::fill(ui::RoundedRectangle(12), MVThreadColor::consentBox))
                     .overlay(ui::strokeBorder(ui::RoundedRectangle(12), MVThreadColor::offFill))
                     .padding(ui::Edges::horizontal(), kConsentPointsSide)
                     .padding(ui::Edges::only(ui::Edge::bottom), 20);
  // The 12 points added here join the 12 already in the shared content, so the head starts 24
  // points down.
  auto body =
      ui::VStack({.spacing = 0}, {sharedContent(page).padding(ui::Edges::only(ui::Edge::top), 12),
                                  std::move(confirm)})
          .overlay(ui::View(MVSoftCloseButton{page.closeLabel, page.onClose})
                       .padding({.top = 12, .trailing = 12}),
                   ui::Alignment::topTrailing());
  auto post = postButton(page, MVButtonStyle::Size::small, false)
                  .modifier(ui::keyboardShortcut(ui::defaultActionKey()));
  // With no second action an empty view fills the foot's leading slot.
  auto second = secondAction(page, MVButtonVariant::secondary, MVButtonStyle::Size::small, false);
  return mvExitCommand(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                                  {std::move(body), ui::View(MVWideThreadSheetFoot{
                                                        .leading = second.value_or(ui::EmptyView()),
                                                        .buttons = std::move(post)})}),
                       page.onClose);
}

}  // namespace

ui::View MVThreadConsentPage::body(ui::Context& ctx) const {
  return ctx.environment().get<mvLayout>() == MVLayout::wide ? widePage(*this) : phonePage(*this);
}

}  // namespace MarvaneThreads
