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
#include "agent/screens/stories/internal/story_math.hpp"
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
  MVHelpFrame kip;
  double stageAlpha = 1;
  std::pair<double, double> rise{0, 1};
  std::string typed{};
  bool caret = false;
  double wall = 0;  // ms, for the idle breath only
};

std::string shortest(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The ground: a mound, an inner mound and six blades of grass, revealed by `grass`.
void drawGround(ui::GraphicsContext& g, const MVHelpFrame& scene) {
  const double grass = scene.grass;
  if (grass <= 0.001) return;
  static const ui::Path mound = MarvaneDesign::MVSVGPath::parse(
      "M20 44C46 16 120 6 170 6C220 6 294 16 320 44C300 50 40 50 20 44Z");
  static const ui::Path inner = MarvaneDesign::MVSVGPath::parse(
      "M34 42C70 30 130 26 170 26C210 26 270 30 306 42C280 48 60 48 34 42Z");
  static const ui::Path blades = [] {
    std::string d;
    for (const auto& [x, y, l] : std::initializer_list<std::array<double, 3>>{
             {86, 22, -2}, {100, 16, 2}, {236, 16, -2}, {252, 22, 2}, {122, 12, 2}, {214, 12, -2}})
      d += "M" + shortest(x) + " " + shortest(y) + "q" + shortest(l) + " -9 " + shortest(2 * l) +
           " -12";
    return MarvaneDesign::MVSVGPath::parse(d);
  }();
  const double o = std::min(1.6 * grass, 1.0);
  g.save();
  g.translateBy(10, 282);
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
  if (a <= 0.001 || !(k.kipW > 0)) return;
  const double c = clamp01(k.hop / -20);
  const double r = (1 - 0.3 * c) * k.kipW * 33 / 130;
  const double ry = (1 - 0.3 * c) * k.kipW * 4.25 / 130;
  const ui::Point centre{k.kipX, k.kipY - k.kipW * 4 / 130};
  const ui::Color ink = MarvaneDesign::MVArtPalette::groundShadow;
  g.save();
  g.setOpacity(a * (1 - 0.4 * c));
  g.translateBy(centre.x, centre.y);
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
    const double r = std::max(0.0, 46 * (0.2 + 0.9 * e) - 2.5);
    ui::Path burst;
    burst.addEllipse({221 * s - r, 104 * s - r, 2 * r, 2 * r});
    ui::StrokeStyle line;
    line.lineWidth = 5;
    g.stroke(burst, MVPalette::grape500.opacity((1 - k.burst) * 0.8), line);
  }
}

double breath(double wall) {
  const double p = std::fmod(std::fmod(wall, 3200) + 3200, 3200) / 3200;
  return p < 0.5 ? ease(0.42, 0, 0.58, 1, 2 * p) : 1 - ease(0.42, 0, 0.58, 1, 2 * p - 1);
}

struct HelpStage {
  const MVHelpStory& story;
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
    double y = k.kipY + MVHelpStory::stageTop - 0.985 * h;
    if (!still) {
      const double pop = 1 + 0.35 * (k.pop - 1);
      const MVHelpFrame frame = k;
      kip = kip.scaleEffect(pop, pop, ui::UnitPoint::bottom())
                .scaleEffect(k.squashX, k.squashY, ui::UnitPoint::bottom())
                .overlay(ui::Canvas([frame](ui::GraphicsContext& g, ui::Size) {
                           drawRingAndBurst(g, frame);
                         }).allowsHitTesting(false))
                .opacity(k.kipAlpha);
      y += k.hop - 6 * k.bob * breath(wall);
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
      return ui::ZStack(ui::Alignment::topLeading(),
                        {risen(browserGroup(m)), shadow(m.kip), mascot(m.kip, m.wall, still),
                         risen(pill(m.scene))});
    }));
  }
};

ui::Font headingFont(const std::string& language) {
  return MarvaneDesign::mvFont(MarvaneDesign::displayFace(language), 32, ui::TextStyle::title);
}
ui::Font linesFont(const std::string& language) {
  return MarvaneDesign::mvFont(MarvaneDesign::displayFace(language), 30, ui::TextStyle::title);
}

struct HelpWordsStyle {
  std::string language;
  std::vector<std::string> titles;  // every beat's, so the heading keeps one height
  double grow = 1;
  bool atTop = false;
};

// The heading, the leaving one fading out under the current one.
ui::View helpHeading(const MVHelpPlay& p, double t, const HelpWordsStyle& w) {
  const double leave = 1 - ease(0.4, 0, 0.2, 1, clamp01(t / 200));
  std::vector<ui::View> layers;
  if (p.leaving)
    layers.push_back(ui::View(MarvaneDesign::MVSaidLines{.said = {p.leaving->heading},
                                                         .time = p.leaving->headT,
                                                         .font = headingFont(w.language),
                                                         .color = MVColor::text,
                                                         .reserve = w.titles})
                         .opacity(leave));
  layers.push_back(MarvaneDesign::MVSaidLines{.said = {p.title},
                                              .time = p.headingTime(t),
                                              .font = headingFont(w.language),
                                              .color = MVColor::text,
                                              .reserve = w.titles});
  return ui::ZStack(std::move(layers))
      .padding(ui::Edges::horizontal(), 24)
      .padding(ui::Edges::vertical(), 4);
}

// The spoken lines over the stage, the leaving ones fading out under the current ones.
ui::View helpSpoken(const MVHelpPlay& p, double t, const HelpWordsStyle& w) {
  const double leave = 1 - ease(0.4, 0, 0.2, 1, clamp01(t / 200));
  std::vector<ui::View> layers;
  if (p.leaving && !p.leaving->said.empty())
    layers.push_back(ui::View(MarvaneDesign::MVSaidLines{.said = p.leaving->said,
                                                         .time = p.leaving->saidT,
                                                         .font = linesFont(w.language),
                                                         .color = MVColor::text})
                         .opacity(leave));
  if (!p.times.said.empty())
    layers.push_back(MarvaneDesign::MVSaidLines{
        .said = p.times.said, .time = t, .font = linesFont(w.language), .color = MVColor::text});
  const ui::View lines = ui::ZStack(std::move(layers))
                             .modifier(ui::minimumScaleFactor(0.7))
                             .padding(ui::Edges::horizontal(), 28);
  return ui::LayoutView(std::make_shared<MarvaneDesign::MVSaidOverLayout>(
                            MVHelpStory::kipFromBottom, MVHelpStory::designWidth, w.grow, w.atTop),
                        {lines});
}

// The story at play time t: the heading over the stage, the spoken lines laid over both.
ui::View movingLayout(const MVHelpPlay& p, double t, double wall, const HelpStage& stage,
                      const HelpWordsStyle& style) {
  HelpMoment m{.scene = p.sceneFrame(t),
               .kip = p.frame(t),
               .stageAlpha = p.stageOpacity(t),
               .rise = p.stageRise(t),
               .wall = wall};
  m.kip.kipX -= 0.5 * stage.gap * m.scene.browser;
  m.typed = MVHelpBrowser::typedPart(m.scene.typed);
  m.caret = MVHelpStory::caretShown(m.scene.caret, t);
  return ui::VStack({.spacing = 0}, {helpHeading(p, t, style), stage.box(m, false)})
      .overlay(helpSpoken(p, t, style));
}

}  // namespace

std::string MVHelpStory::rumbleKey(const std::optional<MVHelpPlay>& play) {
  if (!play) return "none";
  return shortest(play->start) + "/" + shortest(play->skip);
}

bool MVHelpStory::caretShown(bool asked, double t) {
  if (!asked || !std::isfinite(t)) return false;
  return static_cast<long long>(std::floor(t / 530)) % 2 == 0;
}

std::string MVHelpStory::spokenLabel() const {
  const MVHelpWords& w = MVHelpPlay::wordsOf(words, beat);
  std::string label = w.title;
  for (const std::string& line : w.intro) label += (label.empty() ? "" : " ") + line;
  return label;
}

ui::View MVHelpStory::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<std::optional<MVHelpPlay>> kHelpPlay{"play"};
  static constexpr ui::StateKey<std::set<MVHelpBeat>> kHelpSaid{"saidFirst"};
  static constexpr ui::StateKey<std::shared_ptr<MarvaneDesign::MVRumblePlayer>> kHelpRumble{
      "rumble"};
  auto play = ctx.state(kHelpPlay, std::nullopt);
  auto saidFirst = ctx.state(kHelpSaid, std::set<MVHelpBeat>{});
  const ui::MotionClock* clock = ctx.clock();
  const auto now = [clock] { return clock ? clock->now() : 0.0; };
  auto rumble = ctx.state(kHelpRumble, std::make_shared<MarvaneDesign::MVRumblePlayer>(
                                           ctx.environment().get<MarvaneDesign::mvHaptics>(), now))
                    .get();
  const ui::EnvironmentValues& env = ctx.environment();
  const bool still = env.reduceMotion;
  const HelpStage stage{*this, env.get<MarvaneDesign::mvHelpGap>()};
  const std::string language = env.get<MarvaneDesign::appLanguage>();
  std::vector<std::string> titles;
  for (const MVHelpWords& w : words) titles.push_back(w.title);

  ui::View shown;
  if (still) {
    MVHelpFrame f = MVHelpFrame::finished(beat);
    f.kipX -= 0.5 * stage.gap * f.browser;
    const MVHelpWords& w = MVHelpPlay::wordsOf(words, beat);
    std::string intro;
    for (const std::string& line : w.intro) intro += (intro.empty() ? "" : " ") + line;
    const HelpMoment m{.scene = f, .kip = f, .typed = MVHelpBrowser::maskedHost()};
    shown = ui::VStack(
        {.spacing = 0},
        {ui::VStack({.spacing = 8},
                    {ui::Text(w.title).font(headingFont(language)).foregroundStyle(MVColor::text),
                     ui::Text(intro)
                         .font(MarvaneDesign::mvFont(MarvaneDesign::MVFace::nunitoBold, 18,
                                                     ui::TextStyle::body))
                         .foregroundStyle(MVColor::text2)})
             .multilineTextAlignment(ui::TextAlignment::center)
             .padding(ui::Edges::horizontal(), 24),
         stage.box(m, true)});
  } else if (at) {
    std::set<MVHelpBeat> said;
    const MVHelpPlay p = MVHelpPlay::begin(beat, words, reading.get().skipped, said, playFrom, 0);
    const HelpWordsStyle style{language, titles, env.get<MarvaneDesign::mvSceneGrow>(),
                               env.get<MarvaneDesign::mvSaidAtTop>()};
    return movingLayout(p, *at, *at, stage, style)
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(spokenLabel())
        .accessibilityAddTraits(ui::AccessibilityTrait::header);
  } else if (!play.get()) {
    shown = ui::View(ui::Color::clear());
  } else {
    const MVHelpPlay p = *play.get();
    const HelpWordsStyle style{language, titles, env.get<MarvaneDesign::mvSceneGrow>(),
                               env.get<MarvaneDesign::mvSaidAtTop>()};
    shown = ui::TimelineView(ui::TimelineSchedule::animation(!env.get<MarvaneDesign::mvInFront>()),
                             [p, stage, style](const ui::TimelineContext& tick) {
                               return movingLayout(p, (tick.date - p.start) * 1000 + p.skip,
                                                   tick.wallDate.secondsSince2001() * 1000, stage,
                                                   style);
                             })
                .contentShape(ui::Rectangle())
                .onTapGesture([play, reading = reading, playback = playback, now] {
                  if (!play.get()) return;
                  MVHelpPlay next = *play.get();
                  MarvaneDesign::MVReadingPace pace = reading.get();
                  const double skipBefore = next.skip;
                  next.skipIntro((now() - next.start) * 1000, pace.skipped);
                  reading.set(pace);
                  if (next.skip == skipBefore) return;
                  playback.set(next.playback());
                  play.set(next);
                });
  }
  const auto appear = [still, play, saidFirst, beat = beat, words = words, reading = reading,
                       playback = playback, playFrom = playFrom, now] {
    if (play.get() || still) return;
    std::set<MVHelpBeat> said = saidFirst.get();
    const MVHelpPlay opening =
        MVHelpPlay::begin(beat, words, reading.get().skipped, said, playFrom, now());
    saidFirst.set(said);
    play.set(opening);
    playback.set(opening.playback());
  };
  const auto changed = [still, play, saidFirst, words = words, reading = reading,
                        playback = playback, now](const MVHelpBeat&, const MVHelpBeat& to) {
    if (!play.get() || still) return;
    const MVHelpPlay& running = *play.get();
    const double t = running.elapsed((now() - running.start) * 1000);
    std::set<MVHelpBeat> said = saidFirst.get();
    MarvaneDesign::MVReadingPace pace = reading.get();
    const MVHelpPlay next = running.next(to, words, pace.skipped, said, now(), t);
    saidFirst.set(said);
    reading.set(pace);
    play.set(next);
    playback.set(next.playback());
  };
  const auto buzz = [play, rumble, now](ui::TaskToken token) {
    if (!play.get()) return rumble->stop();
    const MVHelpPlay& p = *play.get();
    const auto cue = p.rumbleCue(9);
    if (!cue) return rumble->stop();
    const double delay = cue->second - p.elapsed((now() - p.start) * 1000);
    if (delay > 0) {
      rumble->stop();
      token.sleep(std::floor(delay) / 1000,
                  [rumble, buzzes = cue->first] { rumble->play(buzzes); });
    } else if (delay >= -50) {
      rumble->play(cue->first);
    }
  };
  return ui::ZStack({shown})
      .modifier(ui::onAppear(appear))
      .modifier(ui::onChange(beat, changed))
      .modifier(ui::task(rumbleKey(play.get()), buzz))
      .modifier(ui::onDisappear([rumble] { rumble->stop(); }))
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(spokenLabel())
      .accessibilityAddTraits(ui::AccessibilityTrait::header);
}

}  // namespace MarvaneStories
