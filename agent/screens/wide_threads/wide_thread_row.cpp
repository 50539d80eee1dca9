/*
 * Builds a thread's row in three layers: a button behind everything that opens the thread, the
 * visible column, and a menu button over the top corner. The column's words and pills let clicks
 * through to the button behind, while the counts in front take their own. One hover state, kept by
 * the body, drives both the wash and the menu button. Assistive tools get the row's label from the
 * button behind, so the visible words and pills are hidden from them.
 */
#include "agent/screens/wide_threads/wide_thread_row.hpp"

#include <utility>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/threads/alias_mark.hpp"
#include "agent/kit/threads/thread_byline.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/internal/thread_post_parts.hpp"
#include "agent/screens/wide_threads/internal/wide_parts.hpp"
#include "agent/screens/wide_threads/wide_thread_menu.hpp"
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/menu_button.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;
namespace Metrics = MVWideThreadRowMetrics;

namespace {

constexpr double kWideRowHeadSpacing = 6;
constexpr double kWideRowHeadHeight = 18;
constexpr double kWideRowMarkSpacing = 4;
constexpr double kWideRowMarkGlyph = 13;
constexpr double kWideRowTitleTop = 6;
constexpr double kWideRowPillsTop = 8;
constexpr double kWideRowExcerptTop = 4;
constexpr double kWideRowCountsTop = 10;
constexpr int kWideRowLines = 2;
constexpr double kWideStatSpacing = 5;
constexpr double kWideStatGlyph = 16;
constexpr double kWideStatTopBottom = 4;
constexpr double kWideRowMoreGlyph = 16;
constexpr double kWideRowMoreTop = 11;
constexpr double kWideRowMoreTrailing = 12;
constexpr double kWideRowHoverWash = 0.85;

// The row's wash: full while held, lighter while the pointer is over the row.
struct WideThreadRowPress {
  bool hovering = false;

  ui::View operator()(const ui::ButtonConfiguration& configuration) const {
    // Held wins over hovering: a pressed row shows the wash at 1 even with the pointer on it, a
    // hovered one at 0.85, any other at 0.
    const double shown = configuration.isPressed ? 1 : hovering ? kWideRowHoverWash : 0;
    // The label is only a clear colour, so the frame stretches it over the whole row to give the
    // wash and the click shape their size.
    return configuration.label.frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
        .background(ui::fill(ui::RoundedRectangle(Metrics::radius), MVColor::wash)
                        .opacity(shown)
                        .animation(MVMotion::snapSpring, hovering))
        .contentShape(ui::RoundedRectangle(Metrics::radius));
  }
};

// One count: in ink while on, a shade darker while the pointer is over it.
struct WideThreadStat {
  MVWideThreadCount stat;
  MVThreadIcon glyph = MVThreadIcon::replies;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kWideStatHovering{"wideStatHovering"};
    auto hovering = ctx.state(kWideStatHovering, false);
    // The on state is tested first, so a count that is on stays in ink when the pointer passes
    // over it.
    const ui::Color ink = stat.on ? MVColor::ink : hovering.get() ? MVColor::text2 : MVColor::text3;
    const ui::View face = internal::clickableAcross(
        ui::HStack(
            {.alignment = ui::VerticalAlignment::center(), .spacing = kWideStatSpacing},
            {ui::View(MVThreadGlyph{glyph, kWideStatGlyph, MVThreadMetrics::glyphStroke, ink}),
             threadType(ui::Text(stat.text), MVThreadType::stat)
                 .monospacedDigit()
                 .foregroundStyle(ink)
                 .lineLimit(1)
                 .modifier(ui::numericTextTransition())})
            .fixedSize()
            .padding(ui::Edges::vertical(), kWideStatTopBottom),
        ui::Rectangle());
    // A busy count is disabled, so a second click cannot run its action again before the caller
    // clears the flag. The spoken label replaces the bare number, and the selected trait tells
    // whether the count is on.
    return ui::Button(face, stat.action)
        .buttonStyle(MVIconButtonStyle{})
        .disabled(stat.busy)
        .onHover([hovering](bool inside) { hovering.set(inside); })
        .animation(MVMotion::snapSpring, stat.on)
        .accessibilityLabel(stat.spokenLabel())
        .accessibilityAddTraits(stat.on ? ui::AccessibilityTrait::selected
                                        : ui::AccessibilityTrait::none);
  }
};

ui::View metaWords(const std::string& text) {
  return threadType(ui::Text(text), MVThreadType::meta)
      .foregroundStyle(MVColor::text3)
      .lineLimit(1);
}

ui::View markView(const MVWideThreadMark& mark) {
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kWideRowMarkSpacing},
                    {ui::View(MVThreadGlyph{mark.glyph, kWideRowMarkGlyph,
                                            MVThreadMetrics::glyphStroke, MVColor::text3}),
                     metaWords(mark.text)})
      .fixedSize();
}

ui::View headLine(const MVWideThreadRow& row) {
  // An alias of white space only counts as missing: its words are left out, and the first detail
  // then gets no dot before it.
  const bool named = !platform::text::trimmed(row.alias).empty();
  std::vector<ui::View> line{
      ui::View(MVAliasMark{row.alias, MVAliasMark::Size::small, std::nullopt})};
  if (named)
    line.push_back(threadType(ui::Text(row.alias), MVThreadType::name)
                       .foregroundStyle(MVColor::text2)
                       .lineLimit(1)
                       .layoutPriority(1));
  // Blank entries go before the loop, so index 0 is the first detail really shown. With an alias
  // and the detail "2 h" the line reads alias, dot, "2 h"; without an alias it starts at "2 h".
  const std::vector<std::string> details = MVThreadByline::keptDetails(row.details);
  for (std::size_t i = 0; i < details.size(); ++i) {
    if (named || i > 0) line.push_back(metaWords(internal::kWideDot));
    line.push_back(metaWords(details[i]).id(i));
  }
  for (std::size_t i = 0; i < row.marks.size(); ++i) {
    line.push_back(metaWords(internal::kWideDot));
    line.push_back(markView(row.marks[i]).id(i));
  }
  line.push_back(ui::Spacer(0));
  // The trailing padding keeps the head clear of the menu button, which floats over this corner
  // and takes no room in the layout. It is there whenever the row has that button, hovered or not,
  // so the words do not shift as the pointer comes and goes.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kWideRowHeadSpacing},
                    std::move(line))
      .padding(ui::Edges::only(ui::Edge::trailing), row.moreLabel ? Metrics::moreSide : 0)
      .frame({.minHeight = kWideRowHeadHeight})
      .allowsHitTesting(false)
      .accessibilityHidden();
}

// Words the row shows but does not read: its label says them.
ui::View shownWords(const std::string& text, MVThreadType role, const ui::Color& color) {
  // Wraps to two lines at most and takes the height those lines need. Hit testing is off so that a
  // click on the words reaches the row's button behind them.
  return threadType(ui::Text(text), role)
      .foregroundStyle(color)
      .lineLimit(kWideRowLines)
      .multilineTextAlignment(ui::TextAlignment::leading)
      .fixedSize({.horizontal = false, .vertical = true})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .allowsHitTesting(false)
      .accessibilityHidden();
}

// Either count may be missing, and the other then stands alone. The helpful count changes its
// glyph as well as its ink when it is on.
ui::View countsLine(const MVWideThreadRow& row) {
  std::vector<ui::View> counts;
  if (row.replies) counts.push_back(ui::View(WideThreadStat{*row.replies, MVThreadIcon::replies}));
  if (row.helpful)
    counts.push_back(ui::View(WideThreadStat{
        *row.helpful, row.helpful->on ? MVThreadIcon::helpfulOn : MVThreadIcon::helpful}));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = Metrics::gap},
                    std::move(counts));
}

// Each part below the head brings its own top gap, so a missing one leaves no hole. A part added
// here should turn off hit testing, unless it has an action of its own like the counts; otherwise
// it could keep clicks from the row's button behind.
ui::View column(const MVWideThreadRow& row) {
  std::vector<ui::View> parts{headLine(row),
                              shownWords(row.title, MVThreadType::cardTitle, MVColor::text)
                                  .padding(ui::Edges::only(ui::Edge::top), kWideRowTitleTop)};
  if (!row.pills.empty())
    parts.push_back(MarvaneThreads::internal::threadPillFlow(row.pills)
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                        .allowsHitTesting(false)
                        .accessibilityHidden()
                        .padding(ui::Edges::only(ui::Edge::top), kWideRowPillsTop));
  if (row.excerpt && !row.excerpt->empty())
    parts.push_back(shownWords(*row.excerpt, MVThreadType::excerpt, MVColor::text3)
                        .padding(ui::Edges::only(ui::Edge::top), kWideRowExcerptTop));
  // Guards against an empty counts line, which would still add its gap of 10 under the text.
  if (row.replies || row.helpful)
    parts.push_back(countsLine(row).padding(ui::Edges::only(ui::Edge::top), kWideRowCountsTop));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    std::move(parts));
}

// Needs row.moreLabel to be set. The button is always built and only faded, so hovering changes no
// layout, and while it is invisible it takes no clicks, which leaves that corner to the row. Its
// priority of -1 puts it last in the reading order.
ui::View moreButton(const MVWideThreadRow& row, bool hovering, const ui::EnvironmentValues& env) {
  const bool still = env.get<mvThreadMenusStill>();
  const ui::View face = ui::View(MVThreadGlyph{MVThreadIcon::more, kWideRowMoreGlyph,
                                               MVThreadMetrics::glyphStroke, MVColor::text2})
                            .frame(Metrics::moreSide, Metrics::moreSide)
                            .background(ui::fill(ui::Circle(), MVColor::surface))
                            .overlay(ui::strokeBorder(ui::Circle(), MVColor::line2, 1))
                            .contentShape(ui::Circle());
  // In the still setting the bare face is shown with no menu behind it.
  const ui::View shown = still ? face
                               : ui::MenuButton(face, MVWideThreadMenu{row.menu}.entries())
                                     .buttonStyle(internal::plainButtonStyle());
  return shown.fixedSize()
      .modifier(ui::help(*row.moreLabel))
      .accessibilityLabel(*row.moreLabel)
      .modifier(ui::accessibilitySortPriority(-1))
      .opacity(hovering ? 1 : 0)
      .animation(MVMotion::snapSpring, hovering)
      .padding({.top = kWideRowMoreTop, .trailing = kWideRowMoreTrailing})
      .allowsHitTesting(hovering);
}

// Placed as the column's background, so the counts and the menu button lie in front and get their
// clicks first. Its priority of 2 has the row's label read before the counts, which set none, and
// before the menu button at -1.
ui::View pressLayer(const MVWideThreadRow& row, bool hovering) {
  return ui::Button(ui::Color::clear(), row.action)
      .buttonStyle(WideThreadRowPress{hovering})
      .accessibilityLabel(row.label)
      .modifier(ui::accessibilitySortPriority(2));
}

}  // namespace

ui::View MVWideThreadRow::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kWideRowHovering{"wideRowHovering"};
  auto hovering = ctx.state(kWideRowHovering, false);
  const bool on = hovering.get();
  // The order matters: padding and full width come before the background, so the wash and the
  // click area reach the row's outer edge and not just the words.
  ui::View shown = column(*this)
                       .padding(Metrics::padding)
                       .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
                       .background(pressLayer(*this, on));
  if (moreLabel)
    shown = shown.overlay(moreButton(*this, on, ctx.environment()), ui::Alignment::topTrailing());
  // The context menu is built from the same entries as the menu button, and it is there even when
  // the row has no moreLabel.
  return shown.modifier(ui::contextMenu(MVWideThreadMenu{menu}.entries()))
      .onHover([hovering, told = onHover](bool inside) {
        hovering.set(inside);
        // The caller hears of the change after the row's own state is set. The callback is
        // optional, so it is tested before the call.
        if (told) told(inside);
      })
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneWideThreads
