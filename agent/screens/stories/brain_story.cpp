/*
 * Draws the brain story from a play's values and joins it to the environment and the player. body
 * picks one of three ways: a still page when motion is reduced, a fixed moment when `at` is set,
 * or the live player. The last two go through movingBrain, which samples the play once into a
 * BrainMoment and hands it to animatedStage, so brain, glow, Kip and confetti agree on one moment.
 * The play's clock t drives the story, while the wall time drives only the idle sway and
 * breathing. All three wrap their view with the same spoken label.
 */
#include "agent/screens/stories/brain_story.hpp"

#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/moments/confetti.hpp"
#include "agent/kit/moments/haptic_system.hpp"
#include "agent/kit/onboarding/scene_kit.hpp"
#include "agent/screens/stories/brain_view.hpp"
#include "agent/screens/stories/day_pill.hpp"
#include "agent/screens/stories/internal/story_life.hpp"
#include "agent/screens/stories/internal/story_views.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneStories {

namespace {

namespace MVColor = MarvaneDesign::MVColor;
using internal::clamp01;
using internal::ease;
using MarvaneDesign::stories::MVEmberLook;

// Milliseconds after the healing finished during which the confetti layer exists; a bit with delay
// plus life beyond this would be cut off.
constexpr double kBrainBurstFor = 2660;
// The layer is lined up with the stage's bottom edge, and drawBrainBurst measures its start point
// from that edge.
constexpr double kBrainBurstHeight = 560;
// Kip is laid out at his largest width and scaled down from it, so walking changes a transform and
// not his layout. At his rest the scale is 150 / 180, about 0.83.
constexpr double kBrainKipFrame = 180;

// The bits are made once and kept. drawBrainBurst works out each place from the time alone, so the
// set must stay the same from one drawing to the next.
const std::vector<MarvaneDesign::MVConfettiBit>& brainConfetti() {
  static const auto bits = MarvaneDesign::MVConfetti::bits(90, 26, -90, 120, 520, 320);
  return bits;
}

void drawBrainBurst(ui::GraphicsContext& g, double done, double height) {
  const auto& tones = MarvaneDesign::MVConfetti::tones();
  for (const MarvaneDesign::MVConfettiBit& b : brainConfetti()) {
    const double local = done - b.delay;
    // Skips a bit that has not started yet or has outlived its life; a NaN time is skipped too.
    if (!(local >= 0 && local <= b.life)) continue;
    const double s = local / 1000;
    // Drag slows the sideways flight, so a bit ends vx / 4.2 points from its start: a vx of 420
    // carries it 100 points. The sway grows in over the first 0.4 s, which keeps the bits together
    // as they leave.
    const double x = 241 + (1 - std::exp(-4.2 * s)) * b.vx / 4.2 +
                     std::min(1.0, s / 0.4) * std::sin(5 * s + b.phase) * b.sway;
    // A bit starts at speed vy and drag brings it to a steady fall of 300 points a second. In the
    // 560-point layer the start lies at 560 - 320 + 98 = 338, which is 222 points above the
    // bottom.
    const double y = (height - 320 + 98) + 300 * s + (1 - std::exp(-3.2 * s)) * (b.vy - 300) / 3.2;
    ui::Path piece;
    // Centred on the origin, so that the turn and the flutter below act about the bit's own
    // middle.
    const ui::Rect r{-b.w / 2, -b.h / 2, b.w, b.h};
    if (b.round)
      piece.addEllipse(r);
    else
      piece = ui::RoundedRectangle(1.5).path(r);
    g.save();
    g.translateBy(x, y);
    g.rotate(b.spin * s * std::numbers::pi / 180);
    // The cosine narrows the bit to nothing and mirrors it, which looks like a flat piece turning
    // over in the air.
    g.scaleBy(std::cos(s * b.flutter + b.phase), 1);
    // The remainder keeps the index inside the list of tones, which must not be empty.
    const auto tone = static_cast<std::size_t>(b.tone) % tones.size();
    // Fades over the last 450 ms of life: with 225 ms left the bit is at half opacity.
    g.fill(piece, tones[tone].opacity(clamp01((b.life - local) / 450)));
    g.restore();
  }
}

struct BrainStage {
  const MVBrainStory& story;
  bool atTop = false;
  double grow = 1;

  ui::View pill(const MVBrainFrame& f) const {
    return mvDayPillPlace(MVDayPill{.frame = f, .label = story.dayLabel},
                          {.onAxis = atTop, .grow = grow});
  }

  ui::View brainGroup(const MVBrainFrame& f, double rise, double time) const {
    // The canvas is 64 points larger on every side than the stage, and the negative padding takes
    // that margin back out of the layout. The translate keeps stage coordinates for the drawing,
    // so a wash or shake can pass the stage's edge without being cut.
    std::vector<ui::View> layers{
        ui::Canvas([f, rise, time](ui::GraphicsContext& g, ui::Size) {
          g.translateBy(64, 64);
          MVBrainArt::draw(f, g, rise, time);
        })
            .frame(MVBrainArt::stageWidth + 128, MVBrainArt::stageHeight + 128)
            .padding(-64)};
    // Added after the canvas, so the pill lies over the brain.
    if (f.pill > 0) layers.push_back(pill(f));
    return ui::ZStack(ui::Alignment::top(), std::move(layers))
        .frame(MVBrainArt::stageWidth, MVBrainArt::stageHeight);
  }

  ui::View glow(const MVKipBody& body, double x, double kipW) const {
    // A glow this faint would not be seen, so no canvas is made for it.
    if (!(body.glow > 0.01)) return ui::EmptyView();
    const ui::Color rose = MarvaneDesign::MVPalette::coral500;
    // For a Kip 150 wide the disc has a radius of 120 and its centre 67.5 points above the floor.
    // The offset below takes off r because it places the disc's top left corner.
    const double r = 0.8 * kipW;
    return ui::Canvas([rose, r, g = body.glow](ui::GraphicsContext& c, ui::Size) {
             ui::Path disc;
             disc.addEllipse({0, 0, 2 * r, 2 * r});
             c.fill(disc, ui::Shading::radialGradient(
                              {{rose.opacity(0.42 * g), 0}, {rose.opacity(0), 1}}, {r, r}, 0, r));
           })
        .frame(2 * r, 2 * r)
        .offset(x + body.dx - r, MVBrainStory::floorY - 0.45 * kipW - r + body.dy)
        .accessibilityIdentifier("brain-kip-glow");
  }
};

// The values of one play at one clock time, taken together so that the drawing needs no clock. The
// defaults are Kip at his rest, fully shown. wall is in milliseconds and apart from the play's
// clock, so idle movement does not depend on the beat.
struct BrainMoment {
  MVBrainFrame frame;
  double stage = 1;
  std::pair<double, double> move{0, 1};
  MVKipBody body{};
  double x = MVBrainStage::kipRestX;
  double kipW = 150;
  double shown = 1;
  double lift = 0;
  MVEmberLook look{};
  double wall = 0;
};

ui::View animatedStage(const BrainMoment& m, const BrainStage& stage) {
  // Runs from 0 to 1 and back every 4200 ms and is 1 at 2100. Multiplied by the frame's lift, it
  // lets the brain float up by at most that many points.
  const double sway = (1 - std::cos(2 * std::numbers::pi * std::fmod(m.wall, 4200) / 4200)) / 2;
  const auto [dy, scale] = m.move;
  const ui::View brain = stage.brainGroup(m.frame, m.frame.lift * sway, m.wall)
                             .scaleEffect(scale, scale)
                             .offset(0, dy)
                             .opacity(m.stage);
  // The flare swells Kip by up to 6 percent in both directions, on top of the squash and stretch.
  const double flare = 1 + 0.06 * m.body.flare;
  const double sx = m.kipW / kBrainKipFrame * m.body.scaleX * flare;
  const double sy = m.kipW / kBrainKipFrame * m.body.scaleY * flare;
  const double breathLift = -6 * internal::idleBreath(m.wall);
  // With the words at the top, Kip stands lower while he is in the middle: 64 points there, 32
  // halfway and none at his rest, so he comes back to the floor as he walks aside.
  const double topShift =
      stage.atTop ? 64 * clamp01((m.x - MVBrainStage::kipRestX) / MVBrainStage::walkReach) : 0;
  // Scale and turn pivot on the bottom edge, which keeps Kip's footing. The 90 is half of his 180
  // layout width, since m.x is his centre. Scaling about the bottom pulls down what stands above
  // it, and the 11/260 term makes up for that: nothing at 180, about 1.27 points at 150. A slump
  // lowers bob, and so quiets the breathing.
  const ui::View kip =
      ui::View(MarvaneDesign::MVLookSlot{m.look, 0, stage.story.ember})
          .frame(kBrainKipFrame, std::nullopt)
          .scaleEffect(sx, sy, ui::UnitPoint::bottom())
          .rotationEffect(m.body.turn * std::numbers::pi / 180, ui::UnitPoint::bottom())
          .offset(m.x - 90 + m.body.dx, MVBrainStory::floorY - kBrainKipFrame * 259 / 260 -
                                            (kBrainKipFrame - m.kipW) * 11 / 260 + m.body.dy +
                                            m.lift + breathLift * m.body.bob + topShift)
          .opacity(m.shown)
          .accessibilityIdentifier("brain-kip");
  // The order is the depth: the glow lies over the brain and behind Kip.
  ui::View scene =
      ui::ZStack(ui::Alignment::topLeading(), {brain, stage.glow(m.body, m.x, m.kipW), kip});
  // A negative done means the healing has not finished. A settled frame counts from long ago and
  // so shows no confetti when a story opens on it.
  if (m.frame.done >= 0 && m.frame.done < kBrainBurstFor)
    scene = scene.overlay(ui::Canvas([done = m.frame.done](ui::GraphicsContext& g, ui::Size s) {
                            drawBrainBurst(g, done, s.height);
                          })
                              .frame(MVBrainArt::stageWidth, kBrainBurstHeight)
                              .allowsHitTesting(false),
                          ui::Alignment::bottom());
  return ui::View(MarvaneDesign::MVFitBox(MVBrainArt::stageWidth, MVBrainArt::stageHeight,
                                          [&] { return scene; }));
}

ui::View movingBrain(const MVBrainPlay& p, double t, double wall, const BrainStage& stage,
                     const internal::StoryWordsStyle& style) {
  // Every reader gets the same t; mixing times here would pull Kip apart from the brain he reacts
  // to.
  BrainMoment m{.frame = p.frame(t),
                .stage = p.stageShown(t),
                .move = p.stageMove(t),
                .body = p.kipBody(t),
                .x = p.kipX(t),
                .kipW = p.kipSizeAt(t),
                .shown = p.kipShownAt(t),
                .lift = p.kipLift(t),
                .look = p.kipLookAt(t),
                .wall = wall};
  // The spoken lines are an overlay, so they take no room and do not push the heading or the stage
  // as they come and go.
  return ui::VStack({.spacing = 6}, {internal::storyHeading(p.leaving, p.heading, p.headT(t), t,
                                                            style, p.headAlpha(t)),
                                     animatedStage(m, stage)})
      .overlay(internal::storySpoken(p.leaving, p.times.said, t, MVBrainStory::kipFromBottom,
                                     MVBrainArt::stageWidth, style));
}

// The page for reduced motion: the beat's resting frame with the heading and the whole intro as
// plain text, and no play or clock behind it.
ui::View stillBrain(const MVBrainStory& story, const BrainStage& stage,
                    const std::string& language) {
  const MVBrainFrame f = MVBrainFrame::rest(story.beat);
  const MVBrainWords& w = MVBrainPlay::wordsOf(story.words, story.beat);
  std::string intro;
  for (const std::string& line : w.intro) intro += (intro.empty() ? "" : " ") + line;
  std::vector<ui::View> brain{MVBrainView{.frame = f}};
  if (f.pill > 0) brain.push_back(stage.pill(f));
  // The last value is 0, where kipLookAt gives 1 once the healing is done.
  const MVEmberLook look{
      f.face, f.gesture,
      f.sparked ? MarvaneCore::EmberStage::spark : MarvaneCore::EmberStage::flicker, 0};
  // Kip has his rest size here, laid out at 150 with no scaling from 180, so the floor line needs
  // no 11/260 term.
  const double kipTop = MVBrainStory::floorY - 150.0 * 259 / 260;
  const ui::View kip =
      (story.ember ? story.ember(look) : ui::EmptyView())
          .frame(150, std::nullopt)
          .scaleEffect(1 + 0.03 * f.slump, 1 - 0.06 * f.slump, ui::UnitPoint::bottom())
          .rotationEffect(f.lean * std::numbers::pi / 180, ui::UnitPoint::bottom())
          .offset(f.step + 4, 5 * f.slump + kipTop)
          .accessibilityIdentifier("brain-kip");
  return ui::VStack(
      {.spacing = 6},
      {ui::VStack({.spacing = 8},
                  {ui::Text(w.heading)
                       .font(internal::storyHeadingFont(language))
                       .foregroundStyle(MVColor::text),
                   ui::Text(intro)
                       .font(MarvaneDesign::mvFont(MarvaneDesign::MVFace::nunitoBold, 18,
                                                   ui::TextStyle::body))
                       .foregroundStyle(MVColor::text2)})
           .multilineTextAlignment(ui::TextAlignment::center)
           .padding(ui::Edges::horizontal(), 24),
       ui::View(MarvaneDesign::MVFitBox(MVBrainArt::stageWidth, MVBrainArt::stageHeight, [&] {
         return ui::ZStack(ui::Alignment::topLeading(),
                           {ui::ZStack(ui::Alignment::top(), std::move(brain)), kip});
       }))});
}

}  // namespace

// The label holds the heading and then the intro lines, parted by single spaces; with an empty
// heading it starts at the first line without a leading space.
std::string MVBrainStory::spokenLabel() const {
  const MVBrainWords& w = MVBrainPlay::wordsOf(words, beat);
  std::string label = w.heading;
  for (const std::string& line : w.intro) label += (label.empty() ? "" : " ") + line;
  return label;
}

ui::View MVBrainStory::body(ui::Context& ctx) const {
  using Life = internal::StoryLife<MVBrainPlay, MVBrainBeat>;
  const ui::EnvironmentValues& env = ctx.environment();
  const std::string language = env.get<MarvaneDesign::appLanguage>();
  const BrainStage stage{*this, env.get<MarvaneDesign::mvSaidAtTop>(),
                         env.get<MarvaneDesign::mvSceneGrow>()};
  std::vector<std::string> headings;
  for (const MVBrainWords& w : words) headings.push_back(w.heading);
  const internal::StoryWordsStyle style{language, headings, stage.grow, stage.atTop};
  // Comes before the check of `at`, so reduced motion gives the still page even when a fixed
  // moment is asked for.
  if (env.reduceMotion)
    return internal::storyElement(stillBrain(*this, stage, language), spokenLabel());
  // The said set is a fresh local one and the start is 0, so drawing a fixed moment marks no beat
  // as spoken in the reader's own record. The same value serves as play clock and wall time, which
  // makes the picture repeatable.
  if (at) {
    std::set<MVBrainBeat> said;
    const MVBrainPlay p = MVBrainPlay::make(beat, words, reading.get().skipped, said, playFrom, 0);
    return internal::storyElement(movingBrain(p, *at, *at, stage, style), spokenLabel());
  }
  const Life life = Life::in(ctx, reading, playback);
  const ui::View shown = life.running(!env.get<MarvaneDesign::mvInFront>(),
                                      [stage, style](const MVBrainPlay& p, double t, double wall) {
                                        return movingBrain(p, t, wall, stage, style);
                                      });
  // The maker copies beat, words and playFrom, and takes the skip count, the said set and the
  // clock reading from its caller. The last closure gives the play's buzzes, which are absent for
  // a step back or a settled play.
  return internal::storyElement(life.attach(
                                    shown, beat, words,
                                    [beat = beat, words = words, playFrom = playFrom](
                                        int skipped, std::set<MVBrainBeat>& said, double now) {
                                      return MVBrainPlay::make(beat, words, skipped, said, playFrom,
                                                               now);
                                    },
                                    [](const MVBrainPlay& p) { return p.rumble(); }),
                                spokenLabel());
}

}  // namespace MarvaneStories
