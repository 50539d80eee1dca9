/*
 * Builds the card as a leading column: the head button first, then the caller's `open` view while
 * `expanded` is set. The head gathers its lines in a vector, so an optional text that is missing
 * leaves neither an empty line nor a gap. Nothing is remembered here: a press only calls
 * `onToggle`, and the chevron and the details change once the caller builds the card with another
 * `expanded`.
 */
#include "agent/screens/urge/ward_card.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/plain_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kWardChevron = 20;

// The text column takes all the width that the face and the chevron leave, which keeps the chevron
// at the trailing edge however short the name is.
ui::View wardNameRow(const MVWardCard& w) {
  std::vector<ui::View> texts{ui::Text(w.name)
                                  .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline))
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(1)};
  if (w.since)
    texts.push_back(
        mvTextStyle(ui::Text(*w.since), MVTextStyle::caption).foregroundStyle(MVColor::text3));
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::center(), .spacing = 12},
      {ui::View(w.face).accessibilityHidden(),
       ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1}, std::move(texts))
           .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
       ui::Symbol(w.expanded ? "chevron.down" : "chevron.forward")
           .font(mvSystemFont(14, ui::FontWeight::heavy))
           .foregroundStyle(MVColor::text3)
           .frame(kWardChevron, kWardChevron)
           .accessibilityIdentifier("ward.chevron")
           .accessibilityHidden()});
}

void addStreak(std::vector<ui::View>& out, const MVWardCard& w) {
  // Returning here also skips `seen`, so a last-seen phrase given without `days` is not shown.
  if (!w.days) {
    out.push_back(ui::Text(w.noStreak)
                      .font(mvFont(MVFace::nunitoBold, 15, ui::TextStyle::subheadline))
                      .foregroundStyle(MVColor::text2));
    return;
  }
  // One flag drives both looks. With 12 days and a stale tone, the 12 turns from leaf to grey, and
  // the phrase below turns to the sun colour in a heavier face.
  const bool stale = w.seenTone == MVSeenTone::stale;
  out.push_back(
      ui::HStack({.alignment = ui::VerticalAlignment::lastTextBaseline(), .spacing = 8},
                 {ui::Text(std::to_string(*w.days))
                      .font(mvFont(MVFace::fredokaSemiBold, 30, ui::TextStyle::largeTitle))
                      .monospacedDigit()
                      .foregroundStyle(stale ? MVColor::text2 : MVColor::leafInk),
                  ui::Text(w.dayWord)
                      .font(mvFont(MVFace::nunitoBold, 15, ui::TextStyle::subheadline))
                      .foregroundStyle(MVColor::text2)}));
  if (w.seen)
    out.push_back(ui::Text(*w.seen)
                      .font(mvFont(stale ? MVFace::nunitoExtraBold : MVFace::nunitoBold, 13,
                                   ui::TextStyle::footnote))
                      .foregroundStyle(stale ? MVColor::sunInk : MVColor::text3));
}

ui::View wardHead(const MVWardCard& w) {
  std::vector<ui::View> parts{wardNameRow(w)};
  addStreak(parts, w);
  if (w.counts)
    parts.push_back(
        mvTextStyle(ui::Text(*w.counts), MVTextStyle::caption).foregroundStyle(MVColor::text3));
  // The frame comes before the content shape, so the blank space beside short texts belongs to the
  // button too and can be pressed.
  return ui::Button(ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                               std::move(parts))
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                        .contentShape(ui::Rectangle()),
                    [onToggle = w.onToggle] {
                      // Calling an empty `std::function` throws, so a card without a handler takes
                      // the press and does nothing.
                      if (onToggle) onToggle();
                    })
      .buttonStyle(plainPress)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine)
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .accessibilityIdentifier("ward.head");
}

}  // namespace

ui::View MVWardCard::body(ui::Context&) const {
  std::vector<ui::View> rows{wardHead(*this)};
  // The details stand beside the head and not inside its button, so pressing them does not toggle
  // the card.
  if (expanded) rows.push_back(open);
  return MVCard{
      .look = MVCard::Look::standard,
      .radius = 24,
      .padding = 16,
      .content = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                            std::move(rows))};
}

}  // namespace MarvaneUrge
