/*
 * Builds the checklist page from plain values and callbacks; the only state held here is each
 * row's hover flag. The page lays out a text column and a card of rows, and gives a row its open
 * flag by comparing the item's id with `openID`. Activating a row only reports its id through
 * `onOpen`: nothing opens until the caller passes a new `openID`. An open row then calls back
 * through `content` to the page's `open` builder for its detail view.
 */
#include "agent/kit/setup/checklist_page.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/setup/internal/setup_text.hpp"
#include "agent/kit/wide/wide_callout.hpp"
#include "agent/kit/wide/wide_link_style.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneDesign {

using setup_internal::kWraps;

namespace {

// The state word's colour: the tone's own, but the page's quietest text for quiet.
ui::Color toneInk(MVWideTone tone) {
  // Quiet is caught before toneText, so that function's own colour for quiet isn't used on this
  // page.
  return tone == MVWideTone::quiet ? MVColor::text3 : toneText(tone);
}

// Returns the label alone, so the button adds no look of its own and the row's fill is the only
// sign of hover.
ui::View bare(const ui::ButtonConfiguration& c) { return c.label; }

}  // namespace

ui::Color MVWideChecklistRow::background(Look look) {
  // Open is tested first, so hovering doesn't change an open row. A denied mark matters only here
  // too: a closed denied row is filled like any other closed row.
  if (look.open)
    return look.mark == MVWideStepMark::denied ? MVColor::coralTint.opacity(0.45) : MVColor::wash;
  return look.hover ? MVColor::page : ui::Color::clear();
}

ui::View MVWideChecklistRow::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHover{"hover"};
  auto hover = ctx.state(kHover, false);
  // Only the title is dimmed by the mark; the state word takes its colour and weight from
  // `row.tone`, which the caller sets separately.
  const bool quietTitle = row.mark == MVWideStepMark::later || row.mark == MVWideStepMark::skipped;
  ui::View head =
      ui::HStack({.spacing = 12},
                 {ui::View(MVWideStepDisc{row.number, row.mark, 28}),
                  ui::Text(row.title)
                      .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::body))
                      .foregroundStyle(quietTitle ? MVColor::text3 : MVColor::text)
                      .fixedSize(kWraps)
                      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                  ui::Text(row.state)
                      .font(mvFont(
                          row.tone == MVWideTone::quiet ? MVFace::nunitoBold : MVFace::nunitoBlack,
                          14, ui::TextStyle::body))
                      .foregroundStyle(toneInk(row.tone))
                      .multilineTextAlignment(ui::TextAlignment::trailing)})
          .contentShape(ui::Rectangle());
  // Hit testing is off while the row is open, so clicking its head again doesn't report it a
  // second time. The children are hidden from assistive technology and `row.spoken` is read in
  // their place, so it has to carry the number, title and state by itself.
  ui::View button = ui::Button(head, onOpen)
                        .buttonStyle(bare)
                        .allowsHitTesting(!open)
                        .onHover([hover](bool in) { hover.set(in); })
                        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                        .accessibilityLabel(row.spoken)
                        .accessibilityAddTraits(ui::AccessibilityTrait::button);
  // The selected trait is added on top of the button trait; `none` adds nothing for a closed row.
  button = button.accessibilityAddTraits(open ? ui::AccessibilityTrait::selected
                                              : ui::AccessibilityTrait::none);
  std::vector<ui::View> parts{button};
  // The builder runs only for an open row, so closed rows cost no detail view. The leading 40 is
  // the disc's 28 plus the head's spacing of 12, which lines the detail up with the title.
  if (open && content)
    parts.push_back(content()
                        .padding(ui::Edges::only(ui::Edge::leading), 40)
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                        .transition(ui::Transition::opacity()));
  const double vertical = open ? 16 : 14;
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 12},
                    std::move(parts))
      .padding({.top = vertical, .leading = 20, .bottom = vertical, .trailing = 20})
      .background(background({.open = open, .hover = hover.get(), .mark = row.mark}));
}

ui::View MVWideChecklistPage::body(ui::Context& ctx) const {
  const auto& env = ctx.environment();
  // Read once and used for the mascot's size, the gap above the leave link, the column's width and
  // the outer stack, so these change together.
  const bool compact = env.get<mvPageWidth>() == MVPageWidth::compact;

  std::vector<ui::View> texts{
      ember.frame(compact ? 96 : 130, compact ? 100 : 135).accessibilityHidden(),
      mvTextStyle(ui::Text(heading), MVTextStyle::headline)
          .foregroundStyle(MVColor::text)
          .fixedSize(kWraps)
          .accessibilityAddTraits(ui::AccessibilityTrait::header),
      mvTextStyle(ui::Text(line), MVTextStyle::body)
          .foregroundStyle(MVColor::text2)
          .fixedSize(kWraps)};
  if (notice)
    texts.push_back(MVWideCallout{.text = *notice, .hue = MVWideHue::sun, .systemImage = "person"});
  // The Return shortcut belongs to this button, so without a primary action the page doesn't
  // handle Return. The Escape shortcut depends on `leave` in the same way.
  if (primary)
    texts.push_back(
        ui::Button(ui::Text(primary->title), primary->run)
            .buttonStyle(mv(MVButtonVariant::primary, MVButtonStyle::Size::medium, false))
            .modifier(ui::keyboardShortcut({.key = "Return"})));
  // In the wide layout the extra 24 adds to the column's spacing of 16, setting the link 40 points
  // below what comes before it.
  if (leave)
    texts.push_back(ui::Button(ui::Text(*leave), onLeave)
                        .buttonStyle(MVWideLinkStyle{})
                        .modifier(ui::keyboardShortcut({.key = "Escape"}))
                        .padding(ui::Edges::only(ui::Edge::top), compact ? 0 : 24));
  ui::View textColumn = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
                                   std::move(texts));
  // The fixed 300 leaves the rest to the card. At the full 1040 that is 1040 - 2 × 48 padding -
  // 300 - 40 spacing = 604 points.
  if (!compact) textColumn = textColumn.frame(300, std::nullopt, ui::Alignment::topLeading());

  std::vector<ui::View> entries;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const MVWideChecklistItem& item = rows[i];
    std::vector<ui::View> entry;
    // The line sits above a row, from the second one on, so three rows get two lines and a single
    // row gets none.
    if (i > 0) entry.push_back(ui::View(MVColor::lineSoft).frame(std::nullopt, 1));
    // Ids must be unique within `rows`: two items sharing one would open together. An `openID`
    // that matches no item leaves the whole card closed.
    entry.push_back(MVWideChecklistRow{.row = item,
                                       .open = openID && *openID == item.id,
                                       .onOpen =
                                           [tell = onOpen, id = item.id] {
                                             // The closure owns copies of the callback and the id,
                                             // so it doesn't depend on the page value or the
                                             // loop's reference still existing when the row is
                                             // clicked. An unset callback makes the click do
                                             // nothing.
                                             if (tell) tell(id);
                                           },
                                       .content = [build = open, item]() -> ui::View {
                                         // The row always receives a callable `content`, so a
                                         // missing builder has to be handled here, with an empty
                                         // view.
                                         return build ? build(item) : ui::EmptyView();
                                       }});
    // Keyed by the item's id and not its position, so a row's hover flag stays with its item when
    // rows are added or reordered.
    entries.push_back(ui::VStack({.spacing = 0}, std::move(entry)).id(item.id));
  }
  const auto cardShape = ui::RoundedRectangle(20);
  // Full width before its fill, so a card without rows still spans the column.
  ui::View card = ui::VStack({.spacing = 0}, std::move(entries))
                      .frame({.maxWidth = ui::infinity})
                      .padding(ui::Edges::vertical(), 8)
                      .background(ui::fill(cardShape, MVColor::surface))
                      .overlay(ui::strokeBorder(cardShape, MVColor::lineSoft, 1))
                      .clipShape(cardShape)
                      .frame({.maxWidth = ui::infinity})
                      .animation(MVMotion::quickSpring, openID);

  // One container either way, so rows keep their state when the window changes class.
  ui::View content =
      compact ? ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 24},
                           {textColumn, card})
                    .padding(ui::Edges::horizontal(), 24)
              : ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 40},
                           {textColumn, card})
                    .padding(ui::Edges::horizontal(), 48);
  // The inner frame caps the content at `maxWidth`, side padding included; the outer one then
  // takes the full width offered, so a wider window adds margin and not longer rows.
  content = content.padding(ui::Edges::vertical(), 32)
                .frame({.maxWidth = maxWidth})
                .frame({.maxWidth = ui::infinity});
  // With this flag set the page is returned without a scroll view, so content taller than the
  // space given can't be scrolled into view.
  if (env.get<mvDrawsStill>()) return content;
  return ui::ScrollView(content).modifier(
      ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible));
}

}  // namespace MarvaneDesign
