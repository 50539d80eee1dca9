/*
 * Shows the rules as pages to step through, with the current page and an arrival flag held in view
 * state. Each build gathers both, with the callbacks, into one IntroNow that the drawing helpers
 * read. The button and swipes write the page state, which brings the next build; on the last page,
 * moving forward calls the done callback instead. Appearing sets the arrival flag, which reveals
 * the content. When motion is off, the same states are written without an animation.
 */
#include "agent/screens/chat/chat_rules_intro.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/onboarding/motion_kit.hpp"
#include "agent/kit/onboarding/said_text.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/timeline.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;
using Tint = MVChatRulesPage::Tint;

// The art's full height and the box its parts are placed in; smaller sizes scale the finished
// drawing.
constexpr double kIntroArt = 236;
constexpr double kIntroSwipe = 60;
constexpr double kIntroHop = -22;
constexpr double kIntroHopGrowth = 0.06;
// The backdrop draws one layer for each tint listed here, so a tint left out would show the bare
// page colour.
constexpr std::array<Tint, 4> kIntroTints = {Tint::brand, Tint::coral, Tint::sky, Tint::sun};

const ui::Color& introInk(Tint t) {
  switch (t) {
    case Tint::brand:
      return MVColor::ink;
    case Tint::coral:
      return MVColor::coralInk;
    case Tint::sky:
      return MVColor::skyInk;
    case Tint::sun:
      return MVColor::sunInk;
  }
  // Reached only by a value outside the enumerators; the function must still return a reference.
  return MVColor::ink;
}

const ui::Color& introWash(Tint t) {
  switch (t) {
    case Tint::brand:
      return MVColor::brandTint;
    case Tint::coral:
      return MVColor::coralTint;
    case Tint::sky:
      return MVColor::skyTint;
    case Tint::sun:
      return MVColor::sunTint;
  }
  return MVColor::brandTint;
}

// What one build of the introduction knows: where it is and how it moves on. It keeps its
// own copy of the introduction, for the layout that runs after the build.
struct IntroNow {
  // Shared, so copying this struct into the layout closure copies a pointer and not the pages.
  std::shared_ptr<const MVChatRulesIntro> intro;
  std::string face{};  // the display face of the interface language
  int page = 0;
  bool last = true;
  bool moving = false;
  bool arrived = false;
  Tint tint = Tint::brand;
  std::function<void()> advance{};
  std::function<void()> goBack{};
  std::function<void()> skip{};
};

// Skip is hidden on the last page but keeps its place. Opacity alone would leave it pressable and
// readable by assistive technologies, so it is also disabled and hidden from them.
ui::View introTopBar(const IntroNow& n) {
  return ui::HStack(
             {.spacing = 8},
             {ui::Spacer(), ui::Button(n.intro->skip, n.skip)
                                .buttonStyle(MVButtonStyle{.variant = MVButtonVariant::ghost,
                                                           .size = MVButtonStyle::Size::small,
                                                           .fillWidth = false})
                                .opacity(n.last ? 0 : 1)
                                .disabled(n.last)
                                .accessibilityHidden(n.last)})
      .frame({.minHeight = 44})
      .padding(ui::EdgeInsets{6, 16, 0, 16});
}

ui::View introSparks(const IntroNow& n) {
  struct Spark {
    const ui::Color* colour;
    double size, delay, x, y;
  };
  // Size, delay and the offset from the top leading corner of the 300 by 236 box. The delay goes
  // unused when the introduction is still.
  const Spark sparks[] = {{&MVPalette::sun500, 20, 0, 30, 34},
                          {&MVPalette::grape300, 14, 800, 254, 16},
                          {&MVPalette::leaf500, 18, 1400, 266, 160},
                          {&MVPalette::sky500, 12, 400, 22, 176}};
  std::vector<ui::View> drawn;
  for (const auto& s : sparks) {
    const ui::Color& colour = *s.colour;
    ui::View spark = n.intro->still
                         ? ui::fill(MVSparkShape(), colour).frame(s.size, s.size)
                         : ui::View(MVSparkle{.size = s.size, .color = colour, .delay = s.delay});
    drawn.push_back(spark.offset(s.x, s.y));
  }
  return ui::ZStack(ui::Alignment::topLeading(), std::move(drawn))
      .frame(300, kIntroArt, ui::Alignment::topLeading())
      .opacity(n.arrived ? 1 : 0);
}

ui::View introMascot(const IntroNow& n) {
  // The caller's drawing is asked for anew with the page number; without one the mascot is an
  // empty view.
  ui::View art = n.intro->ember ? n.intro->ember(n.page) : ui::View();
  art = mvBob(art.frame(210, std::nullopt), n.moving);
  // One track carries the hop; the growth follows it, 6 % at the top of the 22-point lift.
  const ui::KeyframeTrack hop{
      0,
      {{.value = kIntroHop, .duration = 0.18, .kind = ui::Keyframe::Kind::cubic},
       {.value = 0,
        .duration = 0.45,
        .kind = ui::Keyframe::Kind::spring,
        .dampingFraction = 0.7,
        .response = 0.5}}};
  // The page number triggers the hop, on the way back as well as forward. With motion off the
  // trigger is a constant 0, so it never fires.
  return ui::KeyframeAnimator(
             n.moving ? n.page : 0, hop,
             [art](double lift) {
               // Both numbers are negative on the way up, so the ratio is positive: a lift of -11
               // gives 1 + 0.06 * 0.5 = 1.03. If the spring carries the lift below the resting
               // place, the scale dips just under 1.
               const double scale = 1 + kIntroHopGrowth * lift / kIntroHop;
               return art.scaleEffect(scale, scale, ui::UnitPoint::bottom()).offset(0, lift);
             })
      .offset(0, n.arrived ? 0 : 28)
      .opacity(n.arrived ? 1 : 0);
}

// The parts keep their full-size coordinates and are scaled together: a side of 140 gives about
// 0.59. The frame then sets the height the layout sees to the scaled one.
ui::View introArt(const IntroNow& n, double side) {
  const double scale = side / kIntroArt;
  return ui::ZStack(ui::Alignment::center(), {introSparks(n), introMascot(n)})
      .scaleEffect(scale, scale)
      .frame(std::nullopt, side)
      .accessibilityHidden();
}

ui::View introTexts(const IntroNow& n) {
  // Needs at least one page; the layout in the body leaves the texts out when there are none.
  const MVChatRulesPage& p = n.intro->pages[static_cast<std::size_t>(n.page)];
  std::vector<ui::View> texts;
  if (p.eyebrow)
    texts.push_back(
        mvTextStyle(ui::Text(*p.eyebrow), MVTextStyle::overline).foregroundStyle(introInk(p.tint)));
  texts.push_back(ui::View(MVSaidText{.text = p.title,
                                      .font = mvFont(n.face, 32, ui::TextStyle::title),
                                      .color = MVColor::text,
                                      .at = n.moving ? std::optional<double>(140) : std::nullopt})
                      .multilineTextAlignment(ui::TextAlignment::center)
                      .accessibilityAddTraits(ui::AccessibilityTrait::header));
  texts.push_back(ui::Text(p.line)
                      .font(mvFont(MVFace::nunitoBold, 19, ui::TextStyle::body))
                      .foregroundStyle(MVColor::text2)
                      .multilineTextAlignment(ui::TextAlignment::center)
                      .fixedSize({.horizontal = false, .vertical = true}));
  // The footnote is laid out on every page and only made visible on the last, so it takes up its
  // room from the start instead of shifting the texts when it appears.
  texts.push_back(ui::Text(ui::AttributedText().append("\u26A0 ", {}).append(n.intro->footnote))
                      .font(mvFont(MVFace::nunitoExtraBold, 15, ui::TextStyle::body))
                      .foregroundStyle(MVColor::coralInk)
                      .multilineTextAlignment(ui::TextAlignment::center)
                      .fixedSize({.horizontal = false, .vertical = true})
                      .padding(ui::EdgeInsets{8, 0, 0, 0})
                      .opacity(n.last ? 1 : 0)
                      .accessibilityHidden(!n.last));
  // With motion, the new page's texts slide in from 36 points to the side while the old ones only
  // fade. Without it, both fade.
  const ui::Transition change =
      n.moving ? ui::Transition::asymmetric(
                     ui::Transition::offset(36, 0).combined(ui::Transition::opacity()),
                     ui::Transition::opacity())
               : ui::Transition::opacity();
  // The page number as identity makes a page change replace the whole stack; with a fixed identity
  // it would be updated in place and the transition would not run.
  return ui::VStack({.spacing = 10}, std::move(texts))
      .frame({.maxWidth = 420})
      .id(n.page)
      .transition(change)
      .opacity(n.arrived ? 1 : 0)
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View introDots(const IntroNow& n) {
  const std::size_t count = n.intro->pages.size();
  std::vector<ui::View> dots;
  for (std::size_t i = 0; i < count; ++i) {
    const bool current = static_cast<int>(i) == n.page;
    // One dot is always the wide one, so the row keeps its width as the page changes: with four
    // pages, 24 + 3 * 8 + 3 * 8 of spacing = 72.
    dots.push_back(ui::fill(ui::Capsule(), current ? introInk(n.tint) : MVColor::line)
                       .frame(current ? 24 : 8, 8));
  }
  const std::optional<ui::Animation> spring =
      n.moving ? std::optional(ui::Animation::spring(0.35, 0.7)) : std::nullopt;
  // The dots are read as one label, counted from 1: the second of four pages gives "2 / 4".
  return ui::HStack({.spacing = 8}, std::move(dots))
      .animation(spring, n.page)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(count == 0 ? std::string()
                                     : std::to_string(n.page + 1) + " / " + std::to_string(count));
}

ui::View introBottom(const IntroNow& n) {
  std::vector<ui::View> actions;
  // Like the footnote, the agreement holds its space on every page. Until the last one it also
  // takes no presses, so its links cannot be opened while invisible.
  if (n.intro->agreement) {
    actions.push_back(mvTextStyle(ui::Text(*n.intro->agreement), MVTextStyle::caption)
                          .foregroundStyle(MVColor::text2)
                          .tint(MVColor::ink)
                          .multilineTextAlignment(ui::TextAlignment::center)
                          .fixedSize({.horizontal = false, .vertical = true})
                          .frame({.maxWidth = 420})
                          .opacity(n.last ? 1 : 0)
                          .allowsHitTesting(n.last)
                          .accessibilityHidden(!n.last));
  }
  // The title and the action both depend on `last`, so the button says done exactly when pressing
  // it finishes.
  actions.push_back(ui::Button(n.last ? n.intro->done : n.intro->next, n.advance)
                        .buttonStyle(MVButtonStyle{.variant = MVButtonVariant::primary,
                                                   .size = MVButtonStyle::Size::large,
                                                   .fillWidth = true}));
  return ui::VStack({.spacing = 16},
                    {introDots(n), ui::VStack({.spacing = 12}, std::move(actions))})
      .padding(ui::EdgeInsets{0, 20, 24, 20})
      .opacity(n.arrived ? 1 : 0);
}

// All the washes are stacked and only the current tint's is opaque, so a change of tint is a
// cross-fade between two layers. The animation is keyed to the tint: pages that share one cause no
// fade.
ui::View introBackdrop(const IntroNow& n) {
  std::vector<ui::View> layers{ui::View(MVColor::page)};
  for (const Tint t : kIntroTints) {
    const ui::Color& wash = introWash(t);
    layers.push_back(
        ui::fill(ui::Rectangle(), ui::LinearGradient{{{wash, 0}, {wash.opacity(0), 0.5}},
                                                     ui::UnitPoint::top(),
                                                     ui::UnitPoint::bottom()})
            .opacity(t == n.tint ? 1 : 0));
  }
  const std::optional<ui::Animation> fade =
      n.moving ? std::optional(ui::Animation::easeInOut(0.45)) : std::nullopt;
  return ui::ZStack(ui::Alignment::center(), std::move(layers))
      .animation(fade, static_cast<int>(n.tint));
}

}  // namespace

// With four pages, 7 becomes 3 and -2 becomes 0. No pages gives 0, returned before the subtraction
// below.
int MVChatRulesIntro::clampedPage(int start, std::size_t pages) {
  if (pages == 0 || start < 0) return 0;
  const auto lastIndex = static_cast<long long>(pages) - 1;
  return static_cast<int>(std::min<long long>(start, lastIndex));
}

// With an agreement the art gives up height to make room: a height of 700 leaves 200, 600 is held
// at the minimum of 140, and 736 or more gives the full 236.
double MVChatRulesIntro::artSize(double height, bool agreement) {
  if (!agreement) return kIntroArt;
  // NaN fails the comparison and gets the minimum, as negative infinity does; an unbounded height
  // gets the full size.
  if (!std::isfinite(height)) return height > 0 ? kIntroArt : 140;
  return std::clamp(height - 500, 140.0, kIntroArt);
}

// Works on its own copy and returns it; only the parts that carry a link change.
ui::AttributedText MVChatRulesIntro::underlineLinks(ui::AttributedText text) {
  for (auto& part : text.parts)
    if (!part.attributes.link.empty()) part.attributes.underline = true;
  return text;
}

// The limits are exclusive: -61 moves forward, 61 moves back, and exactly 60 either way does
// nothing.
MVChatRulesIntro::Swipe MVChatRulesIntro::swipe(double dx) {
  if (dx < -kIntroSwipe) return Swipe::forward;
  if (dx > kIntroSwipe) return Swipe::back;
  return Swipe::none;
}

ui::View MVChatRulesIntro::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<int> kIntroPage{"intro-page"};
  static constexpr ui::StateKey<bool> kIntroArrived{"intro-arrived"};
  const auto page = ctx.state(kIntroPage, clampedPage(startPage, pages.size()));
  // A still introduction starts as arrived, so its content is visible from the first build.
  const auto arrived = ctx.state(kIntroArrived, still);
  const bool moving = !still && !ctx.environment().reduceMotion;
  const auto tx = ctx.transactions();
  const int count = static_cast<int>(pages.size());
  const auto finish = onDone;
  const auto go = [page, tx, moving, count](int target) {
    // The inner max keeps the upper bound at 0 when there are no pages; std::clamp is undefined if
    // its upper bound is below the lower.
    const int to = std::clamp(target, 0, std::max(0, count - 1));
    if (moving && tx) {
      tx->withAnimation(ui::Animation::spring(0.4, 0.85), [&] { page.set(to); });
    } else {
      page.set(to);
    }
  };
  IntroNow n{.intro = std::make_shared<const MVChatRulesIntro>(*this),
             .face = displayFontName(ctx.environment().get<appLanguage>()),
             .page = page.get(),
             .moving = moving,
             .arrived = arrived.get()};
  // With no pages this is 0 >= -1, so the introduction counts as being on its last page and its
  // one button finishes it.
  n.last = n.page >= count - 1;
  n.tint = count > 0 ? pages[static_cast<std::size_t>(n.page)].tint : Tint::brand;
  // Inside the lambda `n` is the page number of this build, not the IntroNow. Two presses handled
  // before the next build therefore both aim at the same page, and none is jumped over.
  n.advance = [n = n.page, last = n.last, go, finish] {
    if (last) {
      if (finish) finish();
    } else {
      go(n + 1);
    }
  };
  n.goBack = [n = n.page, go] {
    if (n > 0) go(n - 1);
  };
  // Without a skip action, skipping counts as being done.
  const auto skipped = onSkip ? onSkip : onDone;
  n.skip = [skipped] {
    if (skipped) skipped();
  };
  const bool hasAgreement = agreement.has_value();
  // Runs at layout, after the body has returned, so it takes `n` by value. The copy is made here,
  // so every field and callback must be set above this line.
  const auto column = [n, hasAgreement](const ui::GeometryProxy& g) {
    // An empty introduction has nothing to tell or to count: the backdrop and the way out.
    if (n.intro->pages.empty()) {
      return ui::VStack({.spacing = 0}, {ui::Spacer(), introBottom(n)})
          .frame(g.size.width, g.size.height);
    }
    return ui::VStack(
               {.spacing = 0},
               {introTopBar(n), ui::Spacer(12), introArt(n, artSize(g.size.height, hasAgreement)),
                ui::Spacer(16), introTexts(n).padding(ui::EdgeInsets{0, 28, 0, 28}), ui::Spacer(16),
                introBottom(n)})
        .frame(g.size.width, g.size.height);
  };
  const auto advance = n.advance;
  const auto back = n.goBack;
  // The content shape lets a drag start on the empty areas as well. The escape action calls skip
  // on every page, including the last, where the skip button is disabled.
  return ui::GeometryReader(column)
      .background(introBackdrop(n))
      .contentShape(ui::Rectangle())
      .gesture({.minimumDistance = 24,
                .onChanged = {},
                .onEnded =
                    [advance, back](const ui::DragValue& v) {
                      switch (swipe(v.translation.x)) {
                        // On the last page this runs the done callback, so a forward swipe there
                        // finishes the introduction just as the button does.
                        case Swipe::forward:
                          advance();
                          break;
                        case Swipe::back:
                          back();
                          break;
                        case Swipe::none:
                          break;
                      }
                    }})
      .modifier(ui::accessibilityEscapeAction(n.skip))
      .modifier(ui::onAppear([arrived, tx, moving] {
        // The flag is set on appearing, not in the first build, so that there is a hidden state
        // for the spring to start from.
        if (moving && tx) {
          tx->withAnimation(ui::Animation::spring(0.55, 0.75).delayed(0.05),
                            [&] { arrived.set(true); });
        } else {
          arrived.set(true);
        }
      }));
}

}  // namespace MarvaneChat
