/*
 * Builds the composer's strip from a who item, an optional place and an optional audience, set in
 * a flow above a hairline. A callback decides whether place and audience are controls or plain
 * text: place.pick and audience.choose turn their chips into buttons with a chevron, and without
 * them the chips are flattened to a single spoken label. The body owns two separate flags, one for
 * the popover that explains who is posting and one for the audience picker, and hands each to the
 * item that opens it. Both chips share chipFace and chipWords, so their height and wrapping stay
 * alike.
 */
#include "agent/screens/threads/thread_paper_line.hpp"

#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/design/effects/loading_pulse.hpp"
#include "agent/kit/design/tokens/chat_tokens.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/threads/alias_mark.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/threads_words.hpp"
#include "agent/ui/inline_picker.hpp"
#include "agent/ui/presentation.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

using WhoKind = MVThreadPaperLine::Who::Kind;
using ShownKind = MVThreadPaperLine::Place::Shown::Kind;

constexpr double kPaperLineHeight = 44;
constexpr double kPaperLineLeading = 4;
constexpr double kPaperLineTrailing = 8;
constexpr double kPaperLineSpacing = 6;
constexpr double kPaperLineWhoSide = 12;
constexpr double kPaperLineChipSide = 6;
constexpr double kPaperLineGlyph = 16;
constexpr double kPaperLineChevron = 12;
constexpr double kPaperLineChevronStroke = 2.4;
constexpr double kPaperLineBarWidth = 96;
constexpr double kPaperLineBarHeight = 12;
constexpr double kPaperLineDotSide = 2;
constexpr double kPaperLinePopoverWidth = 264;
constexpr double kPaperLinePopoverSide = 16;
constexpr double kPaperLinePopoverTopBottom = 12;
constexpr const char* kPaperLineDot = "\xC2\xB7";

// Equal minimum and maximum widths pin the text at 264, so a longer sentence grows downwards only.
// With 16 of padding on each side the pane is 296 wide.
ui::View explanation(const std::string& sentence) {
  return threadType(ui::Text(sentence), MVThreadType::line)
      .foregroundStyle(MVColor::text)
      .fixedSize({.horizontal = false, .vertical = true})
      .frame({.minWidth = kPaperLinePopoverWidth,
              .maxWidth = kPaperLinePopoverWidth,
              .alignment = ui::Alignment::leading()})
      .padding(ui::Edges::horizontal(), kPaperLinePopoverSide)
      .padding(ui::Edges::vertical(), kPaperLinePopoverTopBottom)
      .background(ui::fill(ui::Rectangle(), MVChatColor::pane));
}

// A named author shows the mark and the words side by side and has nothing to tap. Any other kind
// shows only the mark, made with an empty name, and its words move into the popover and the
// accessibility label.
ui::View whoItem(const MVThreadPaperLine::Who& who, ui::State<bool> explaining) {
  if (who.kind == WhoKind::named)
    return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kPaperLineSpacing},
                      {ui::View(MVAliasMark{who.words, MVAliasMark::Size::reply, std::nullopt}),
                       threadType(ui::Text(who.words), MVThreadType::postName)
                           .foregroundStyle(MVColor::text)})
        .padding(ui::Edges::horizontal(), kPaperLineWhoSide)
        .frame({.minHeight = kPaperLineHeight});
  // The clear ground and the rectangular content shape make the full 44 by 44 square respond to a
  // tap, not just the drawn mark.
  const ui::View face = ui::View(MVAliasMark{"", MVAliasMark::Size::reply, std::nullopt})
                            .frame(kPaperLineHeight, kPaperLineHeight)
                            .background(ui::fill(ui::Rectangle(), ui::Color::clear()))
                            .contentShape(ui::Rectangle());
  // The tap sets the same state that the popover is bound to, so dismissing the popover through
  // that binding resets the flag for the next tap.
  return ui::Button(face, [explaining] { explaining.set(true); })
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(who.words)
      .modifier(ui::popover(explaining.binding(), explanation(who.words)));
}

// An unnamed place is drawn as a bar without words, so speech gets the kit's word for loading in
// their place.
std::string spokenShown(const MVThreadPaperLine::Place::Shown& shown,
                        const ui::EnvironmentValues& env) {
  if (shown.kind == ShownKind::unnamed) return kitWord(env.get<mvWords>(), "Loading");
  return shown.words;
}

// The height is a minimum, not a fixed size, so a chip whose words wrap can grow past 44 instead
// of clipping them.
ui::View chipFace(std::vector<ui::View> parts) {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kPaperLineSpacing},
                    std::move(parts))
      .padding(ui::Edges::horizontal(), kPaperLineChipSide)
      .frame({.minHeight = kPaperLineHeight})
      .background(ui::fill(ui::Rectangle(), ui::Color::clear()))
      .contentShape(ui::Rectangle());
}

ui::View chevron(const ui::Color& color) {
  return ui::View(
      MVThreadGlyph{MVThreadIcon::chevronDown, kPaperLineChevron, kPaperLineChevronStroke, color});
}

// Only the vertical size is fixed: the words may be narrowed and wrap, but the lines they need are
// not cut off.
ui::View chipWords(const std::string& words, const ui::Color& color) {
  return threadType(ui::Text(words), MVThreadType::action)
      .foregroundStyle(color)
      .multilineTextAlignment(ui::TextAlignment::leading)
      .fixedSize({.horizontal = false, .vertical = true});
}

// Two questions settle the look: whether a place has been chosen and whether it can be picked.
// With none chosen, glyph, words and chevron are all in ink, pickable or not. Once one is shown,
// the glyph falls back to text3 and the words are text when pickable, text2 when fixed.
ui::View placeItem(const MVThreadPaperLine::Place& place, const ui::EnvironmentValues& env) {
  const bool prompt = place.shown.kind == ShownKind::none;
  const bool pickable = static_cast<bool>(place.pick);
  const ui::Color glyph = prompt ? MVColor::ink : MVColor::text3;
  const ui::Color words = prompt ? MVColor::ink : pickable ? MVColor::text : MVColor::text2;
  std::vector<ui::View> parts{
      ui::View(MVThreadGlyph{place.icon.value_or(MVThreadIcon::grid), kPaperLineGlyph,
                             MVThreadMetrics::glyphStroke, glyph})};
  // The breathing bar stands in for the words at a set 96 by 12, so the chip has a width before
  // the name is there.
  if (place.shown.kind == ShownKind::unnamed)
    parts.push_back(mvBreathing(
        ui::fill(ui::Capsule(), MVColor::surface2).frame(kPaperLineBarWidth, kPaperLineBarHeight)));
  else
    parts.push_back(chipWords(place.shown.words, words));
  if (pickable) parts.push_back(chevron(glyph));
  const ui::View face = chipFace(std::move(parts));
  // Without a pick callback the chip is one element labelled with what it shows, and place.label
  // goes unused. The button below speaks place.label as its name and the shown words as its value.
  if (!pickable)
    return face.accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(spokenShown(place.shown, env));
  return ui::Button(face, place.pick)
      .buttonStyle(MVIconButtonStyle{})
      .accessibilityLabel(place.label)
      .accessibilityValue(spokenShown(place.shown, env));
}

// The menu flag adds the chevron and the stronger ink together. It concerns looks only; the caller
// attaches the tap.
ui::View audienceFace(const MVThreadPaperLine::Audience& audience, bool menu) {
  std::vector<ui::View> parts{
      ui::View(MVThreadGlyph{audience.isPublic ? MVThreadIcon::globe : MVThreadIcon::lock,
                             kPaperLineGlyph, MVThreadMetrics::glyphStroke, MVColor::text3}),
      chipWords(audience.current().shortWords, menu ? MVColor::text : MVColor::text2)};
  if (menu) parts.push_back(chevron(MVColor::text3));
  return chipFace(std::move(parts));
}

ui::View audienceControl(const MVThreadPaperLine::Audience& audience, bool still,
                         ui::State<bool> choosing) {
  const MVThreadPaperLine::Audience::Choice& current = audience.current();
  // With no callback to report to, the audience is plain text under its full title, though the
  // chip itself shows the short words.
  if (!audience.choose)
    return audienceFace(audience, false)
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(current.title);
  ui::View control = audienceFace(audience, true);
  // When still, the chip keeps its chevron and menu ink, but neither button nor popover is built,
  // so it looks the same and cannot open.
  if (!still) {
    // The two choices in place, the current one checked; a pick reports its value and closes.
    const ui::View picker =
        ui::InlinePicker({{.id = "public",
                           .title = audience.open.title,
                           .subtitle = audience.open.line,
                           .systemImage = "globe"},
                          {.id = "members",
                           .title = audience.members.title,
                           .subtitle = audience.members.line,
                           .systemImage = "lock"}},
                         audience.isPublic ? "public" : "members",
                         [choose = audience.choose, choosing](const std::string& id) {
                           // The picker is closed before the choice is reported, so the caller's
                           // handler runs with the flag already cleared. The id decides the value:
                           // "public" reports true and "members" false, so these strings must
                           // match the ids and the selection given above.
                           choosing.set(false);
                           choose(id == "public");
                         });
    control = ui::Button(control, [choosing] { choosing.set(true); })
                  .buttonStyle(MVIconButtonStyle{})
                  .modifier(ui::popover(choosing.binding(), picker));
  }
  // The label and hint are set on both the still and the live form, so the full title and its line
  // are spoken in either case.
  return control.accessibilityLabel(current.title).accessibilityHint(current.line);
}

}  // namespace

ui::View MVThreadPaperLine::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kPaperLineExplaining{"paperLineExplaining"};
  static constexpr ui::StateKey<bool> kPaperLineChoosing{"paperLineChoosing"};
  // Both flags start false, so the strip first appears with its popovers closed.
  auto explaining = ctx.state(kPaperLineExplaining, false);
  auto choosing = ctx.state(kPaperLineChoosing, false);
  const ui::EnvironmentValues& env = ctx.environment();
  std::vector<ui::View> items{whoItem(who, explaining)};
  if (place) items.push_back(placeItem(*place, env));
  // The dot and the audience control go in as one item with no spacing, so the flow cannot part
  // them and leave the dot alone at the end of a line. With no audience there is no dot either.
  if (audience)
    items.push_back(
        ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 0},
                   {threadType(ui::Text(kPaperLineDot), MVThreadType::action)
                        .foregroundStyle(MVColor::text3)
                        .padding(ui::Edges::horizontal(), kPaperLineDotSide)
                        .accessibilityHidden(),
                    audienceControl(*audience, env.get<mvThreadMenusStill>(), choosing)}));
  // Place and audience count as separate controls only when present and given a callback. If
  // either does, the strip keeps its children apart for accessibility; a fixed place beside a
  // fixed audience is combined and read as one element.
  const bool separate = (place && place->pick) || (audience && audience->choose);
  return ui::VStack({.spacing = 0},
                    {ui::LayoutView(MVThreadFlow(0, 0), std::move(items))
                         .padding({.leading = kPaperLineLeading, .trailing = kPaperLineTrailing})
                         .frame({.maxWidth = ui::infinity,
                                 .minHeight = kPaperLineHeight,
                                 .alignment = ui::Alignment::leading()}),
                     ui::fill(ui::Rectangle(), MVColor::line)
                         .frame({.maxWidth = ui::infinity, .minHeight = 1, .maxHeight = 1})
                         .accessibilityHidden()})
      .accessibilityElement(separate ? ui::AccessibilityChildBehavior::contain
                                     : ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneThreads
