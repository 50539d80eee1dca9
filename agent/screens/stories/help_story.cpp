/*
 * Draws the help story as a view: the heading, the stage below it and the spoken lines laid over
 * both. For a live or fixed-time picture movingLayout asks one MVHelpPlay about time t, gathers
 * the answers in a HelpMoment and passes it to HelpStage, which places the ground, browser,
 * shadow, mascot and pill in design units. body picks the route: a still finished picture under
 * reduce motion, a single moment when `at` is set, or else a running story driven by StoryLife,
 * which is given the closures that start a play and give its rumble.
 */
#include "agent/screens/stories/help_story.hpp"

#include <charconv>
#include <cmath>
#include <set>
#include <utility>

#include "agent/kit/design/art/svg_path.hpp"
#include "agent/kit/design/tokens/art_palette.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/moments/haptic_system.hpp"
#include "agent/kit/moments/rumble.hpp"
#include "agent/kit/onboarding/said_text.hpp"
#include "agent/kit/onboarding/scene_kit.hpp"
#include "agent/screens/stories/help_browser.hpp"
#include "agent/screens/stories/help_day_pill.hpp"
#include "agent/screens/stories/internal/story_life.hpp"
#include "agent/screens/stories/internal/story_math.hpp"
#include "agent/screens/stories/internal/story_views.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneStories {

namespace {

namespace MVColor = MarvaneDesign::MVColor;
namespace MVPalette = MarvaneDesign::MVPalette;
using internal::clamp01;
using internal::ease;
using MarvaneDesign::stories::MVEmberLook;

// What one frame of the story draws from: the stage's and the mascot's frames and the rise.
struct HelpMoment {
  MVHelpFrame scene;
  // Kept apart from scene because box fades and lifts the browser and pill while the mascot stays
  // on to speak; under reduce motion both hold the same frame.
  MVHelpFrame kip;
  double stageAlpha = 1;
  std::pair<double, double> rise{0, 1};
  std::string typed{};
  bool caret = false;
  double wall = 0;  // ms, for the idle breath only
};

// The ground: a mound, an inner mound and six blades of grass, revealed by `grass`.
void drawGround(ui::GraphicsContext& g, const MVHelpFrame& scene) {
  const double grass = scene.grass;
  if (grass <= 0.001) return;
  static const ui::Path mound = MarvaneDesign::MVSVGPath::parse(
      "M20 44C46 16 120 6 170 6C220 6 294 16 320 44C300 50 40 50 20 44Z");
  static const ui::Path inner = MarvaneDesign::MVSVGPath::parse(
      "M34 42C70 30 130 26 170 26C210 26 270 30 306 42C280 48 60 48 34 42Z");
  static const ui::Path blades = [] {
    // Each blade is a start point and a lean: {86, 22, -2} becomes a curve from (86, 22), with its
    // control point 2 left and 9 up, to an end 4 left and 12 up, at (82, 10).
    std::string d;
    for (const auto& [x, y, l] : std::initializer_list<std::array<double, 3>>{
             {86, 22, -2}, {100, 16, 2}, {236, 16, -2}, {252, 22, 2}, {122, 12, 2}, {214, 12, -2}})
      d += "M" + internal::shortestNumber(x) + " " + internal::shortestNumber(y) + "q" +
           internal::shortestNumber(l) + " -9 " + internal::shortestNumber(2 * l) + " -12";
    return MarvaneDesign::MVSVGPath::parse(d);
  }();
  const double o = std::min(1.6 * grass, 1.0);
  g.save();
  g.translateBy(10, 282);
  // The mounds grow from the point (170, 30) of their drawing, which lies at (180, 312) on the
  // stage. At grass 0.5 they are 0.7 of their width and 0.8 of their height.
  g.translateBy(170, 30);
  g.scaleBy(0.4 + 0.6 * grass, 0.6 + 0.4 * grass);
  g.translateBy(-170, -30);
  g.fill(mound, MVPalette::leaf300.opacity(o));
  g.fill(inner, MVColor::leaf.opacity(0.32 * o));
  ui::StrokeStyle bladeLine;
  bladeLine.lineWidth = 3;
  bladeLine.lineCap = ui::LineCap::round;
  g.stroke(blades, MVPalette::leaf600.opacity(o), bladeLine);
  g.restore();
}

void drawShadow(ui::GraphicsContext& g, const MVHelpFrame& k) {
  const double a = k.shadow * k.kipAlpha;
  // The width test also keeps r above 0, as ry / r would otherwise divide by 0.
  if (a <= 0.001 || !(k.kipW > 0)) return;
  // The higher the hop, the smaller and fainter the shadow, up to 20 points. At width 130 the
  // radius is 33 on the ground and 23.1 at a hop of -20, where the opacity is down by 40 percent.
  const double c = clamp01(k.hop / -20);
  const double r = (1 - 0.3 * c) * k.kipW * 33 / 130;
  const double ry = (1 - 0.3 * c) * k.kipW * 4.25 / 130;
  const ui::Point centre{k.kipX, k.kipY - k.kipW * 4 / 130};
  const ui::Color ink = MarvaneDesign::MVArtPalette::groundShadow;
  g.save();
  g.setOpacity(a * (1 - 0.4 * c));
  g.translateBy(centre.x, centre.y);
  // A circle is flattened rather than an ellipse filled, so the radial gradient is squashed along
  // with the shape.
  g.scaleBy(1, ry / r);
  ui::Path disc;
  disc.addEllipse({-r, -r, 2 * r, 2 * r});
  g.fill(disc, ui::Shading::radialGradient(
                   {{ink.opacity(0.34), 0}, {ink.opacity(0.12), 0.7}, {ink.opacity(0), 1}}, {0, 0},
                   0, r));
  g.restore();
}

void drawRingAndBurst(ui::GraphicsContext& g, const MVHelpFrame& k) {
  const double s = k.kipW / 260;
  // A value below 0 means no ring. From 0 to 1 the radius goes from 13.8 to 55.2 for a mascot 260
  // wide, while the line fades out.
  if (k.ring >= 0 && k.ring <= 1) {
    const double e = ease(0.2, 0, 0, 1, k.ring);
    const double r = 46 * s * (0.3 + 0.9 * e);
    ui::Path ring;
    ring.addEllipse({130 * s - r, 40 * s - r, 2 * r, 2 * r});
    ui::StrokeStyle line;
    line.lineWidth = 5 * s;
    g.stroke(ring, MVColor::leaf.opacity((1 - k.ring) * 0.55), line);
  }
  if (k.burst >= 0) {
    const double e = ease(0.2, 0, 0, 1, k.burst);
    // Unlike the ring, the burst has a fixed size in points and only its centre follows the
    // mascot's width. Subtracting half the 5-point line keeps its outer edge on the eased radius;
    // r runs from 6.7 to 48.1.
    const double r = std::max(0.0, 46 * (0.2 + 0.9 * e) - 2.5);
    ui::Path burst;
    burst.addEllipse({221 * s - r, 104 * s - r, 2 * r, 2 * r});
    ui::StrokeStyle line;
    line.lineWidth = 5;
    g.stroke(burst, MVPalette::grape500.opacity((1 - k.burst) * 0.8), line);
  }
}

struct HelpStage {
  const MVHelpStory& story;
  // Extra space between mascot and browser, split evenly: the browser moves right by half, the
  // mascot left by half.
  double gap = 0;

  ui::View browserGroup(const HelpMoment& m) const {
    const MVHelpFrame& f = m.scene;
    const MVHelpFrame scene = f;
    return ui::ZStack(
               ui::Alignment::topLeading(),
               {ui::Canvas([scene](ui::GraphicsContext& g, ui::Size) {
                  drawGround(g, scene);
                }).frame(MVHelpStory::designWidth, MVHelpStory::stageHeight),
                ui::View(MVHelpBrowser{
                             .frame = f, .page = story.page, .typed = m.typed, .caret = m.caret})
                    .scaleEffect(f.browserScale, f.browserScale, ui::UnitPoint::bottom())
                    .opacity(f.browser)
                    .offset(140 + gap / 2 + f.browserX + f.knock, 12 + f.browserY)})
        .frame(MVHelpStory::designWidth, MVHelpStory::stageHeight, ui::Alignment::topLeading())
        .offset(0, MVHelpStory::stageTop);
  }

  ui::View mascot(const MVHelpFrame& k, double wall, bool still) const {
    const double h = k.kipW * 270 / 260;
    const MVEmberLook look{k.face, k.gesture, k.stage, 0};
    ui::View kip = still ? (story.ember ? story.ember(look) : ui::EmptyView())
                         : ui::View(MarvaneDesign::MVLookSlot{look, 0, story.ember});
    kip = kip.frame(k.kipW, h);
    // The picture stands on kipY, with 98.5 percent of its height above that line.
    double y = k.kipY + MVHelpStory::stageTop - 0.985 * h;
    if (!still) {
      // Only 35 percent of the pop reaches the picture, so 1.2 scales it by 1.07. Scaling from the
      // bottom keeps the feet in place, and the ring and burst are overlaid afterwards so that
      // neither scale distorts them.
      const double pop = 1 + 0.35 * (k.pop - 1);
      const MVHelpFrame frame = k;
      kip = kip.scaleEffect(pop, pop, ui::UnitPoint::bottom())
                .scaleEffect(k.squashX, k.squashY, ui::UnitPoint::bottom())
                .overlay(ui::Canvas([frame](ui::GraphicsContext& g, ui::Size) {
                           drawRingAndBurst(g, frame);
                         }).allowsHitTesting(false))
                .opacity(k.kipAlpha);
      // Hop and breath shift the picture alone; the shadow is a separate view placed from kipY, so
      // it stays on the ground. A bob of 0 stops the breath.
      y += k.hop - 6 * k.bob * internal::idleBreath(wall);
    }
    return kip.offset(k.kipX - k.kipW / 2, y).accessibilityIdentifier("help-kip");
  }

  ui::View shadow(const MVHelpFrame& k) const {
    return ui::Canvas([k](ui::GraphicsContext& g, ui::Size) { drawShadow(g, k); })
        .frame(MVHelpStory::designWidth, MVHelpStory::stageHeight)
        .offset(0, MVHelpStory::stageTop);
  }

  ui::View pill(const MVHelpFrame& f) const {
    return ui::View(MVHelpDayPill{.frame = f, .label = story.page.day})
        .frame(MVHelpStory::designWidth, std::nullopt)
        .offset(0, 58);
  }

  // The stage with its rise and opacity on the browser and the pill.
  ui::View box(const HelpMoment& m, bool still) const {
    const auto [riseOffset, riseScale] = m.rise;
    const auto risen = [&](ui::View v) {
      return v.scaleEffect(riseScale, riseScale).offset(0, riseOffset).opacity(m.stageAlpha);
    };
    return ui::View(MarvaneDesign::MVFitBox(MVHelpStory::designWidth, MVHelpStory::boxHeight, [&] {
      // Drawn back to front, so the shadow and mascot stand before the browser and the pill lies
      // over them all. The middle two are not passed through risen, which keeps a speaking mascot
      // visible while the stage is hidden.
      return ui::ZStack(ui::Alignment::topLeading(),
                        {risen(browserGroup(m)), shadow(m.kip), mascot(m.kip, m.wall, still),
                         risen(pill(m.scene))});
    }));
  }
};

// The story at play time t: the heading over the stage, the spoken lines laid over both.
ui::View movingLayout(const MVHelpPlay& p, double t, double wall, const HelpStage& stage,
                      const internal::StoryWordsStyle& style) {
  HelpMoment m{.scene = p.sceneFrame(t),
               .kip = p.frame(t),
               .stageAlpha = p.stageOpacity(t),
               .rise = p.stageRise(t),
               .wall = wall};
  // The mascot's half of the gap applies as far as the browser is visible: with a gap of 20 it is
  // 10 points at 1, 5 at 0.5 and none when the browser has gone.
  m.kip.kipX -= 0.5 * stage.gap * m.scene.browser;
  m.typed = MVHelpBrowser::typedPart(m.scene.typed);
  m.caret = MVHelpStory::caretShown(m.scene.caret, t);
  return ui::VStack({.spacing = 0},
                    {internal::storyHeading(p.leaving, p.title, p.headingTime(t), t, style),
                     stage.box(m, false)})
      .overlay(internal::storySpoken(p.leaving, p.times.said, t, MVHelpStory::kipFromBottom,
                                     MVHelpStory::designWidth, style));
}

}  // namespace

std::string MVHelpStory::rumbleKey(const std::optional<MVHelpPlay>& play) {
  if (!play) return internal::storyRumbleKey(std::nullopt);
  return internal::storyRumbleKey(std::pair{play->start, play->skip});
}

bool MVHelpStory::caretShown(bool asked, double t) {
  if (!asked || !std::isfinite(t)) return false;
  // Shown for 530 ms, hidden for the next 530: t = 500 shows it, 600 hides it and 1100 shows it
  // again.
  return static_cast<long long>(std::floor(t / 530)) % 2 == 0;
}

// Joins title and intro with single spaces whether or not this play speaks the intro, so the label
// does not change as lines come and go.
std::string MVHelpStory::spokenLabel() const {
  const MVHelpWords& w = MVHelpPlay::wordsOf(words, beat);
  std::string label = w.title;
  for (const std::string& line : w.intro) label += (label.empty() ? "" : " ") + line;
  return label;
}

ui::View MVHelpStory::body(ui::Context& ctx) const {
  using Life = internal::StoryLife<MVHelpPlay, MVHelpBeat>;
  const ui::EnvironmentValues& env = ctx.environment();
  const HelpStage stage{*this, env.get<MarvaneDesign::mvHelpGap>()};
  const std::string language = env.get<MarvaneDesign::appLanguage>();
  std::vector<std::string> titles;
  for (const MVHelpWords& w : words) titles.push_back(w.title);
  const internal::StoryWordsStyle style{language, titles, env.get<MarvaneDesign::mvSceneGrow>(),
                                        env.get<MarvaneDesign::mvSaidAtTop>()};
  if (env.reduceMotion) {
    MVHelpFrame f = MVHelpFrame::finished(beat);
    f.kipX -= 0.5 * stage.gap * f.browser;
    const MVHelpWords& w = MVHelpPlay::wordsOf(words, beat);
    // Nothing is spoken in the still picture, so the intro lines are joined and set as text under
    // the title.
    std::string intro;
    for (const std::string& line : w.intro) intro += (intro.empty() ? "" : " ") + line;
    const HelpMoment m{.scene = f, .kip = f, .typed = MVHelpBrowser::maskedHost()};
    return internal::storyElement(
        ui::VStack({.spacing = 0},
                   {ui::VStack({.spacing = 8},
                               {ui::Text(w.title)
                                    .font(internal::storyHeadingFont(language))
                                    .foregroundStyle(MVColor::text),
                                ui::Text(intro)
                                    .font(MarvaneDesign::mvFont(MarvaneDesign::MVFace::nunitoBold,
                                                                18, ui::TextStyle::body))
                                    .foregroundStyle(MVColor::text2)})
                        .multilineTextAlignment(ui::TextAlignment::center)
                        .padding(ui::Edges::horizontal(), 24),
                    stage.box(m, true)}),
        spokenLabel());
  }
  if (at) {
    // A throwaway set keeps this fixed picture from marking beats as said in the live story. The
    // same value serves as play and wall time, so the breath is fixed too.
    std::set<MVHelpBeat> said;
    const MVHelpPlay p = MVHelpPlay::begin(beat, words, reading.get().skipped, said, playFrom, 0);
    return internal::storyElement(movingLayout(p, *at, *at, stage, style), spokenLabel());
  }
  const Life life = Life::in(ctx, reading, playback);
  const ui::View shown = life.running(!env.get<MarvaneDesign::mvInFront>(),
                                      [stage, style](const MVHelpPlay& p, double t, double wall) {
                                        return movingLayout(p, t, wall, stage, style);
                                      });
  return internal::storyElement(life.attach(
                                    shown, beat, words,
                                    [beat = beat, words = words, playFrom = playFrom](
                                        int skipped, std::set<MVHelpBeat>& said, double now) {
                                      // The closure owns copies of beat, words and playFrom, while
                                      // the skip count, the set of said beats and the time are
                                      // handed in when a play starts.
                                      return MVHelpPlay::begin(beat, words, skipped, said, playFrom,
                                                               now);
                                    },
                                    [](const MVHelpPlay& p) { return p.rumbleCue(9); }),
                                spokenLabel());
}

}  // namespace MarvaneStories
