/*
 * Lays out a header button, a foldable area of cards and a divider, all from one `HelpfulShown`
 * read at the start of `body`. A press on the header flips the caller's binding, and the next pass
 * draws the new state with the fold's and the cards' own animations. The cards go through
 * `helpfulPlacedCards` in every layout, and only the frame, the line count and the container
 * differ. The area stays in the tree while folded, so opening animates cards that are already
 * there.
 */
#include "agent/screens/threads/thread_most_helpful.hpp"

#include <numbers>
#include <utility>

#include "agent/kit/design/tokens/chat_tokens.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/alias_mark.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/threads_words.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/transaction.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr std::size_t kHelpfulHeaderMarks = 3;
constexpr double kHelpfulCarouselMargin = 16;

// What one pass draws by, read once so that the header, the cards and the divider agree on it.
struct HelpfulShown {
  bool open;
  bool reduceMotion;
  bool wide;
};

// The wide layout adds no side padding of its own; otherwise the header, the divider and the
// stacked cards keep 16 points. The carousel uses its own margin instead.
double helpfulSidePadding(const HelpfulShown& s) { return s.wide ? 0 : 16; }

ui::Animation helpfulFoldMotion(bool reduceMotion) {
  return reduceMotion ? ui::Animation::easeInOut(0.2) : MVMotion::quickSpring;
}

// The header's wash while held: in over 0.12 s, out over 0.2, a tick as it begins.
struct MVThreadLinePress {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const {
    const bool pressed = configuration.isPressed;
    return configuration.label
        .background(ui::fill(ui::Rectangle(), MVChatColor::wash).opacity(pressed ? 1 : 0))
        .animation(ui::Animation::timingCurve(0.2, 0, 0, 1, pressed ? 0.12 : 0.2), pressed)
        .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, pressed,
                                      [](const bool&, const bool& now) { return now; }));
  }
};

// The negative spacing makes neighbouring marks overlap by 6 points. An alias can serve as the id
// because `headerAliases` has already dropped repeats.
ui::View helpfulMarks(const std::vector<std::string>& aliases, bool wide) {
  std::vector<ui::View> row;
  for (const std::string& alias : aliases)
    row.push_back(ui::View(MVAliasMark{alias, MVAliasMark::Size::reply,
                                       wide ? MVColor::page : MVColor::surface})
                      .id(alias));
  return ui::HStack({.spacing = -6}, std::move(row)).fixedSize();
}

// Title and count are runs of one text, so they wrap together as a sentence would. The infinite
// width pushes the fold indicator to the trailing end.
ui::View helpfulTitleLine(const MVThreadMostHelpful& s) {
  ui::AttributedText text;
  text.append(s.title, {.font = threadTypeFont(MVThreadType::action), .color = MVColor::text2})
      .append("\xC2\xA0\xC2\xB7\xC2\xA0" + s.count, {.font = threadTypeFont(MVThreadType::postMeta),
                                                     .color = MVColor::text3,
                                                     .monospacedDigits = true});
  return threadType(ui::Text(std::move(text)), MVThreadType::action)
      .multilineTextAlignment(ui::TextAlignment::leading)
      .fixedSize({.horizontal = false, .vertical = true})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
}

ui::View helpfulFoldIndicator(const HelpfulShown& s) {
  const auto chevron = [](MVThreadIcon icon) {
    return ui::View(MVThreadGlyph{icon, 18, 1.8, MVColor::text3});
  };
  // With reduced motion two chevrons cross-fade in place; otherwise a single one turns by half a
  // circle. Both are hidden from assistive technologies, since the header's value already says
  // expanded or collapsed.
  if (s.reduceMotion)
    return ui::ZStack({chevron(MVThreadIcon::chevronDown).opacity(s.open ? 0 : 1),
                       chevron(MVThreadIcon::chevronUp).opacity(s.open ? 1 : 0)})
        .accessibilityHidden();
  return chevron(MVThreadIcon::chevronDown)
      .rotationEffect(s.open ? std::numbers::pi : 0)
      .accessibilityHidden();
}

ui::View helpfulHeader(const MVThreadMostHelpful& s, const HelpfulShown& shown, ui::Context& ctx) {
  std::vector<ui::View> parts;
  const std::vector<std::string> aliases = MVThreadMostHelpful::headerAliases(s.cards);
  // Cards whose aliases are all blank give no marks, and the row is then left out so that its
  // spacing does not indent the title.
  if (!aliases.empty()) parts.push_back(helpfulMarks(aliases, shown.wide));
  parts.push_back(helpfulTitleLine(s));
  parts.push_back(helpfulFoldIndicator(shown));
  const auto transactions = ctx.transactions();
  const ui::Binding<bool> open = s.open;
  const bool reduce = shown.reduceMotion;
  // The action runs after this pass has ended, so it holds copies and not the context. It reads
  // the binding again when pressed, and so flips the value of that moment and not the one that was
  // drawn.
  const auto toggle = [transactions, open, reduce] {
    const auto flip = [&] { open.set(!open.get()); };
    // Without a transactions object the section still folds, only without this animation.
    if (transactions)
      transactions->withAnimation(helpfulFoldMotion(reduce), flip);
    else
      flip();
  };
  const auto& words = ctx.environment().get<mvWords>();
  return ui::Button(ui::HStack({.spacing = 10}, std::move(parts))
                        .padding(ui::Edges::horizontal(), helpfulSidePadding(shown))
                        .padding(ui::Edges::vertical(), 12)
                        .frame({.maxWidth = ui::infinity, .minHeight = 48})
                        .contentShape(ui::Rectangle()),
                    toggle)
      .buttonStyle(MVThreadLinePress{})
      .accessibilityLabel(s.label)
      .accessibilityValue(
          kitWord(words, shown.open ? ThreadsWords::kExpanded.key : ThreadsWords::kCollapsed.key))
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

// A card fading and sliding in, one after another from the first, when the section opens.
ui::View helpfulArrival(ui::View card, std::size_t index, const HelpfulShown& s) {
  // When opening, each card starts 0.03 s after the one before, so the third (index 2) waits 0.06
  // s. Closing and reduced motion use one plain fade with no delay, so the cards leave together.
  const ui::Animation motion =
      s.open && !s.reduceMotion ? MVMotion::quickSpring.delayed(0.03 * static_cast<double>(index))
                                : ui::Animation::easeInOut(0.2);
  // Reduced motion keeps the fade but drops the 16-point slide.
  return card.opacity(s.open ? 1 : 0)
      .offset(s.open || s.reduceMotion ? 0 : 16, 0)
      .animation(motion, s.open);
}

// Each card is framed first, then given its arrival, then its id. The caller's `frame` sets the
// card's size inside the animation, and the reply's id names the outermost view, so ids must not
// repeat within the section.
std::vector<ui::View> helpfulPlacedCards(const MVThreadMostHelpful& s, const HelpfulShown& shown,
                                         int lines,
                                         const std::function<ui::View(ui::View)>& frame) {
  std::vector<ui::View> out;
  for (std::size_t i = 0; i < s.cards.size(); ++i)
    out.push_back(helpfulArrival(frame(ui::View(MVThreadHelpfulCard{s.cards[i], lines})), i, shown)
                      .id(s.cards[i].id));
  return out;
}

// With a fixed width, an unlimited height and the row fixed to its ideal height, the cards all
// become as tall as the tallest. `still` leaves out the scroll targets, since that row is not put
// in a scroll view.
ui::View helpfulCardRow(const MVThreadMostHelpful& s, const HelpfulShown& shown, bool still) {
  std::vector<ui::View> cards = helpfulPlacedCards(s, shown, 4, [](ui::View card) {
    return card.frame(MVThreadMetrics::helpfulCardWidth, std::nullopt)
        .frame({.maxHeight = ui::infinity});
  });
  // Each card is a target a scroll comes to rest on, by its id.
  if (!still)
    for (std::size_t i = 0; i < cards.size(); ++i)
      cards[i] = cards[i].modifier(ui::scrollTarget(s.cards[i].id));
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 8}, std::move(cards))
      .fixedSize({.horizontal = false, .vertical = true});
}

ui::View helpfulCardsLayout(const MVThreadMostHelpful& s, const HelpfulShown& shown,
                            const ui::EnvironmentValues& env) {
  // The small tolerance keeps a scale that equals the first accessibility size, but for
  // floating-point rounding, on the large side.
  const bool large = env.textScale >= ui::textScale(ui::DynamicTypeSize::accessibility1) - 1e-9;
  // Text size is tested before the layout, so large text stacks the cards in the wide layout too.
  // They get 6 lines here in place of 4.
  if (large)
    return ui::VStack({.spacing = 8},
                      helpfulPlacedCards(s, shown, 6, [](ui::View card) { return card; }))
        .padding(ui::Edges::horizontal(), helpfulSidePadding(shown));
  if (shown.wide)
    return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 8},
                      helpfulPlacedCards(s, shown, 4,
                                         [](ui::View card) {
                                           // An unlimited width on every card makes the columns
                                           // share the row equally, and the unlimited height evens
                                           // out their bottoms.
                                           return card.frame({.maxWidth = ui::infinity,
                                                              .maxHeight = ui::infinity});
                                         }))
        .fixedSize({.horizontal = false, .vertical = true});
  // The still form shows the carousel at rest: the row keeps its full width, starts at the leading
  // margin and is cut off at the section's edge. The minimum width of 0 lets the frame be narrower
  // than the row.
  if (env.get<mvThreadSwipesStill>())
    return helpfulCardRow(s, shown, true)
        .fixedSize()
        .padding(ui::Edges::horizontal(), kHelpfulCarouselMargin)
        .frame({.minWidth = 0, .maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
        .clipped();
  // The margins belong to the scroll content, not to padding around the scroll view, so cards
  // slide through to the screen's edge yet come to rest 16 points in.
  return ui::ScrollView(helpfulCardRow(s, shown, false), ui::Axis::horizontal)
      .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::hidden))
      .modifier(ui::scrollContentMargins({.top = 0,
                                          .leading = kHelpfulCarouselMargin,
                                          .bottom = 0,
                                          .trailing = kHelpfulCarouselMargin}))
      .modifier(ui::scrollSnap(ui::ScrollSnap::viewAligned));
}

}  // namespace

std::vector<std::string> MVThreadMostHelpful::headerAliases(const std::vector<Card>& cards) {
  // Two lists run in step: `taken` holds the aliases as given, to be returned, and `trimmedTaken`
  // their trimmed forms, to compare by.
  std::vector<std::string> taken, trimmedTaken;
  for (const Card& card : cards) {
    if (taken.size() == kHelpfulHeaderMarks) break;
    const std::string trimmed = platform::text::trimmed(card.alias);
    // For "Fern", " Fern " and "Moss" the second trims to an alias already taken and is skipped,
    // leaving "Fern" and "Moss". The limit counts aliases taken, not cards seen, so later cards
    // can fill the places of those skipped.
    if (trimmed.empty() ||
        std::find(trimmedTaken.begin(), trimmedTaken.end(), trimmed) != trimmedTaken.end())
      continue;
    taken.push_back(card.alias);
    trimmedTaken.push_back(trimmed);
  }
  return taken;
}

ui::View MVThreadMostHelpful::body(ui::Context& ctx) const {
  // An empty section draws no header or divider either.
  if (cards.empty()) return ui::EmptyView();
  const ui::EnvironmentValues& env = ctx.environment();
  // The fold state is read from the binding here and passed down as a plain value.
  const HelpfulShown shown{open.get(), env.reduceMotion, env.get<mvLayout>() == MVLayout::wide};
  // Open, the area takes the cards' own height; folded, none of it, clipped from the top.
  ui::View area = helpfulCardsLayout(*this, shown, env)
                      .padding(ui::Edges::only(ui::Edge::bottom), 16)
                      .fixedSize({.horizontal = false, .vertical = true});
  // The same modifiers open and folded, so the cards keep their identity and arrive animated.
  area =
      area.frame(std::nullopt, shown.open ? std::nullopt : std::optional(0.0), ui::Alignment::top())
          .clipped()
          .allowsHitTesting(shown.open)
          .accessibilityHidden(!shown.open);
  // The divider sits outside the folding area, so it stays under the header when the cards are
  // folded away.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
                    {helpfulHeader(*this, shown, ctx), area,
                     ui::View(MVThreadDivider{})
                         .padding(ui::Edges::horizontal(), helpfulSidePadding(shown))})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneThreads
