/*
 * Composes a window around a single statement. The moment measures the space it gets, passes the
 * height to the layout as room and, unless the environment asks for still drawing, puts the result
 * in a scroll view. The layout stacks stage, words and actions and places the group with spacers.
 * The remaining views are pieces a caller can put into those slots; they draw their sizes from the
 * shared metrics and size functions, so a line or button looks the same wherever it is placed.
 */
#include "agent/kit/wide/wide_centred_moment.hpp"

#include <cstddef>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/onboarding/motion_kit.hpp"
#include "agent/kit/wide/wide_keycap.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneDesign {

namespace CentredM = MVWideCentredMetrics;
using WordsSize = MVWideCentredWords::Size;

namespace {

// The display face of the language the subtree shows, at `size` scaled with `relativeTo`.
ui::Font displayFont(ui::Context& ctx, double size, ui::TextStyle relativeTo) {
  return mvFont(MVFonts::display(ctx.environment().get<appLanguage>()), size, relativeTo);
}

}  // namespace

ui::View MVWideCentredMoment::body(ui::Context& ctx) const {
  const bool still = ctx.environment().get<mvDrawsStill>();
  // The reader's closure holds a copy of the moment because it needs the measured size and may run
  // after this body has returned.
  return ui::GeometryReader([still, m = *this](const ui::GeometryProxy& proxy) {
    ui::View layout = MVWideCentredLayout{.room = proxy.size.height,
                                          .wordsGap = m.wordsGap,
                                          .actionsGap = m.actionsGap,
                                          .twinkles = m.twinkles,
                                          .stage = m.stage,
                                          .words = m.words,
                                          .actions = m.actions};
    // Still drawing gets the bare layout, with no scroll view or indicators around it.
    if (still) return layout;
    return ui::ScrollView(layout).modifier(
        ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible));
  });
}

ui::View MVWideCentredLayout::body(ui::Context&) const {
  // The twinkles are an overlay, so they take the stage's size and add nothing to the layout.
  // Fixing the group's height keeps it from being squeezed in a low window; it overflows the room
  // instead and the scroll view takes over.
  ui::View group =
      ui::VStack({.spacing = 0},
                 {stage.overlay(twinkles ? ui::View(MVWideTwinkles{}) : ui::EmptyView()),
                  words.frame({.maxWidth = CentredM::wordsWidth})
                      .padding(ui::Edges::only(ui::Edge::top), wordsGap),
                  actions.padding(ui::Edges::only(ui::Edge::top), actionsGap)})
          .padding(ui::Edges::horizontal(), 24)
          .fixedSize({.horizontal = false, .vertical = true});
  // The last spacer lifts the group. With a room of 800 and a group of 400, it takes its limit of
  // 68 and the other two share 332, or 166 each. The group's middle is then at 366, which is 34
  // above the centre. When little height is free the lift shrinks with it. The room is a minimum,
  // so a taller group makes the layout grow.
  return ui::VStack({.spacing = 0},
                    {ui::Spacer(CentredM::spacerMin), group, ui::Spacer(CentredM::spacerMin),
                     ui::Spacer(0).frame({.maxHeight = 2 * CentredM::lift})})
      .frame({.maxWidth = ui::infinity, .minHeight = room});
}

// Regular leaves the switch and takes the value after it. With no default case, a compiler can
// warn when a new Size is not handled here.
double MVWideCentredWords::titleSize(WordsSize size) {
  switch (size) {
    case WordsSize::hero:
      return 46;
    case WordsSize::compact:
      return 30;
    case WordsSize::regular:
      break;
  }
  return 40;
}

// MVWideMomentLine reads this too, so a line placed outside the words block matches one inside it
// at the same size.
double MVWideCentredWords::lineSize(WordsSize size) {
  switch (size) {
    case WordsSize::hero:
      return 19;
    case WordsSize::compact:
      return 16;
    case WordsSize::regular:
      break;
  }
  return 17;
}

ui::View MVWideCentredWords::body(ui::Context& ctx) const {
  const bool reduceMotion = ctx.environment().reduceMotion;
  ui::View heading = ui::Text(title)
                         .font(displayFont(ctx, titleSize(size), ui::TextStyle::largeTitle))
                         .foregroundStyle(MVColor::text)
                         .fixedSize({.horizontal = false, .vertical = true})
                         .accessibilityAddTraits(ui::AccessibilityTrait::header);
  ui::View under = ui::EmptyView();
  // A name wins over the lines, and an empty name still counts as one. The two branches carry
  // different ids, so going from lines to a name swaps one view for another and runs both
  // transitions. A change from one name to another keeps the id.
  if (name) {
    under = ui::Text(*name)
                .font(displayFont(ctx, 24, ui::TextStyle::title))
                .foregroundStyle(MVColor::ink)
                .transition(ui::Transition::opacity().combined(ui::Transition::offset(0, 10)))
                .id(std::string("name"));
  } else if (!lines.empty()) {
    // Each line's text serves as its identity, so an edited line counts as a new one.
    under = ui::VStack({.spacing = 2}, {ui::ForEach(
                                           lines, [](const std::string& l) { return l; },
                                           [s = size](const std::string& l) {
                                             return MVWideMomentLine{.text = l, .size = s};
                                           })})
                .transition(ui::Transition::opacity())
                .id(std::string("lines"));
  }
  // The stack is the lasting container in which the name or the lines come and go. Its animation
  // is tied to name, so a change of the lines alone does not start it; with reduced motion there
  // is no animation and the swap is immediate.
  ui::View box = ui::ZStack({under}).animation(
      reduceMotion ? std::nullopt : std::optional<ui::Animation>(MVMotion::quickSpring), name);
  return ui::VStack({.spacing = size == WordsSize::hero ? 8.0 : 6.0}, {heading, box})
      .multilineTextAlignment(ui::TextAlignment::center);
}

ui::View MVWideMomentLine::body(ui::Context&) const {
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoBold, MVWideCentredWords::lineSize(size), ui::TextStyle::title3))
      .foregroundStyle(MVColor::text2)
      .multilineTextAlignment(ui::TextAlignment::center)
      .fixedSize({.horizontal = false, .vertical = true});
}

ui::View MVWideMomentNote::body(ui::Context&) const {
  std::vector<ui::View> parts;
  if (systemImage)
    parts.push_back(ui::Symbol(*systemImage)
                        .font(mvSystemFont(12, ui::FontWeight::bold))
                        .accessibilityHidden());
  parts.push_back(ui::Text(text).fixedSize({.horizontal = false, .vertical = true}));
  // The font set here reaches the text, while the symbol keeps the one set on it directly.
  return ui::HStack({.alignment = ui::VerticalAlignment::firstTextBaseline(), .spacing = 6},
                    std::move(parts))
      .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
      .multilineTextAlignment(ui::TextAlignment::center)
      .foregroundStyle(tone == Tone::leaf ? MVColor::leafInk : MVColor::text3);
}

// Digits of equal width keep a counting figure from shifting sideways as it changes.
ui::View MVWideMomentFigure::body(ui::Context& ctx) const {
  return ui::Text(text)
      .font(displayFont(ctx, 56, ui::TextStyle::largeTitle))
      .monospacedDigit()
      .foregroundStyle(MVColor::text);
}

ui::View MVWideMomentButton::body(ui::Context&) const {
  // The 28 points on both sides make room for the keycap and keep the title centred. They depend
  // on returnKey and not on busy, so the title's room stays the same when the keycap goes away.
  ui::View label = MVBusyLabel(busy, ui::Text(title))
                       .padding(ui::Edges::horizontal(), returnKey ? 28 : 0)
                       .frame({.maxWidth = ui::infinity});
  if (returnKey && !busy)
    label =
        label.overlay(ui::View(MVWideKeycap("return", MVWideKeycap::Ground::brand)).offset(6, 0),
                      ui::Alignment::trailing());
  // The guard holds for Return as for a click.
  ui::View button =
      ui::Button(label,
                 [busy = busy, action = action] {
                   // Busy is the value from when this body was built. Testing action matters as
                   // well, because calling an empty std::function throws.
                   if (!busy && action) action();
                 })
          .buttonStyle(mv(MVButtonVariant::primary, MVButtonStyle::Size::medium, true))
          .frame(CentredM::buttonWidth, std::nullopt);
  // The shortcut stays attached while the button is busy; the guard above then makes Return do
  // nothing.
  if (returnKey) button = button.modifier(ui::keyboardShortcut(ui::defaultActionKey()));
  return button;
}

ui::View MVWideMomentDone::body(ui::Context&) const {
  return ui::HStack({.spacing = 8}, {ui::Symbol("checkmark")
                                         .font(mvSystemFont(14, ui::FontWeight::black))
                                         .accessibilityHidden(),
                                     ui::Text(label)})
      .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline))
      .foregroundStyle(MVColor::leafInk)
      .frame(CentredM::doneWidth, 48)
      .background(ui::fill(ui::RoundedRectangle(16), MVColor::leafTint))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// The table is built on the first call, so the palette is read then and not at program start. The
// reference stays valid for later calls.
const std::array<MVWideScene::Twinkle, 3>& MVWideScene::twinkles() {
  static const std::array<Twinkle, 3> table{{
      {0.02, 0.16, 18, MVPalette::grape300, 0},
      {0.9, 0.02, 24, MVPalette::sun500, 800},
      {0.86, 0.6, 12, MVPalette::brand500, 1400},
  }};
  return table;
}

ui::View MVWideTwinkles::body(ui::Context&) const {
  return ui::GeometryReader([](const ui::GeometryProxy& proxy) {
           std::vector<ui::View> sparkles;
           std::size_t row = 0;
           for (const auto& t : MVWideScene::twinkles()) {
             // The padding places each sparkle by its centre. On a stage of 200 by 200, the second
             // has a leading padding of 0.9 * 200 - 12 = 168 and a top padding of 0.02 * 200 - 12
             // = -8, which centres it at 180, 4. A negative value lets it hang over the edge. The
             // row number is its identity.
             sparkles.push_back(
                 ui::View(MVSparkle{.size = t.size, .color = t.color, .delay = t.delay})
                     .accessibilityIdentifier("twinkle")
                     .padding({.top = t.y * proxy.size.height - t.size / 2,
                               .leading = t.x * proxy.size.width - t.size / 2})
                     .id(row++));
           }
           // The paddings count from the top leading corner, so both the stack and its frame must
           // align there.
           return ui::ZStack(ui::Alignment::topLeading(), std::move(sparkles))
               .frame({.maxWidth = ui::infinity,
                       .maxHeight = ui::infinity,
                       .alignment = ui::Alignment::topLeading()});
         })
      .allowsHitTesting(false)
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
