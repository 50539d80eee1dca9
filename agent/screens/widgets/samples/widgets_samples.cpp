/*
 * Builds the sample pictures of the widgets: samples() pairs a name and a canvas size with a
 * function that returns the view, and calls none of them itself. The functions make models from
 * facts through sampleModel or take them from MVWidgetSample, add words for a fixed hour, and lay
 * the faces out in rows. The face samples then pass through withPictures, which adds the margin,
 * the ground and the ember pictures. Canvas sizes are written by hand from the tile sizes, so a
 * changed tile, row or gap needs its entry in samples() changed too.
 */
#include "agent/screens/widgets/samples/widgets_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/core/widget_logic.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/live_art.hpp"
#include "agent/kit/design/tokens/widget_colors.hpp"
#include "agent/screens/ember/ember_bundle.hpp"
#include "agent/screens/ember/ember_environment.hpp"
#include "agent/screens/widgets/discreet_days.hpp"
#include "agent/screens/widgets/ember_circular.hpp"
#include "agent/screens/widgets/ember_widget.hpp"
#include "agent/screens/widgets/home_grid.hpp"
#include "agent/screens/widgets/live_banner.hpp"
#include "agent/screens/widgets/look_swatch.hpp"
#include "agent/screens/widgets/scene_card.hpp"
#include "agent/screens/widgets/sky_dots.hpp"
#include "agent/screens/widgets/sos_circular.hpp"
#include "agent/screens/widgets/sos_widget.hpp"
#include "agent/screens/widgets/timer_inline.hpp"
#include "agent/screens/widgets/timer_widget.hpp"
#include "agent/screens/widgets/today_widget.hpp"
#include "agent/screens/widgets/widget_band.hpp"
#include "agent/screens/widgets/widget_chip.hpp"
#include "agent/screens/widgets/widget_frame.hpp"
#include "agent/screens/widgets/widget_glyph.hpp"
#include "agent/screens/widgets/widget_preview.hpp"
#include "agent/screens/widgets/widget_progress.hpp"
#include "agent/screens/widgets/widget_sample.hpp"
#include "agent/screens/widgets/widgets_how_to_sample.hpp"
#include "agent/screens/widgets/widgets_page_sample.hpp"
#include "agent/screens/widgets/world_widget.hpp"
#include "agent/ui/locale_environment.hpp"

namespace MarvaneWidgets {

namespace {

using namespace MarvaneCore;
using namespace MarvaneDesign;

const MarvaneEmber::EmberBundle kWidgetsBundle{MARVANE_EMBER_BUNDLE};
// Several canvas sizes in samples() use these two; the frame-families entry has a 170 of its own,
// as those faces go through MVWidgetFrame and not this size.
constexpr double kWidgetSmall = 170;
constexpr double kWidgetsGap = 16;

const platform::Calendar& berlin() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const platform::Calendar kBerlin("Europe/Berlin");
  return kBerlin;
}

// 2026-03-29 at the given Berlin wall time; the samples' streak began 40 days before.
platform::Date at(int hour, int minute) {
  // Summer time starts in Berlin on this day, so the times from 02:00 to 02:59 do not exist; the
  // hours used here run from 7 to 23. A date the calendar cannot make falls back to the default
  // Date.
  return berlin()
      .date({.year = 2026, .month = 3, .day = 29, .hour = hour, .minute = minute})
      .value_or(platform::Date{});
}

// The model real widgets get, from facts through the same logic, at a time of day.
WidgetModel sampleModel(WidgetFacts facts, int hour, std::int64_t streakDays) {
  const platform::Date now = at(hour, 0);
  // Facts that are not started get no start, so `streakDays` has no effect on them, and a start
  // already set is kept. Days are 24 hours here: 40 days and ten minutes before noon is 10:50 on
  // 17 February, not 11:50, because winter time still held.
  if (facts.started && !facts.streakStart)
    facts.streakStart = now.adding(-86'400.0 * static_cast<double>(streakDays) - 600);
  return WidgetLogic::model(WidgetKind::ember, facts, now, berlin());
}

// The healthy base: the samples switch single facts off from here to reach each takeover.
WidgetFacts protectedFacts() {
  WidgetFacts facts;
  facts.started = true;
  facts.protectionOn = true;
  facts.powerGranted = true;
  return facts;
}

MVWidgetWords sampleWords(int hour) {
  return MVWidgetWords({.locale = "en_US", .calendar = berlin(), .now = at(hour, 0)});
}

// The face does not carry its background, so it is asked for and laid behind here. The clip comes
// after the frame, so that it rounds the full 170-point square.
ui::View placed(const MVEmberWidget& face) {
  return ui::View(face)
      .background(face.background())
      .frame(kWidgetSmall, kWidgetSmall)
      .clipShape(ui::RoundedRectangle(22));
}

// The padding comes before the ground, so the margin is coloured too, and the frame without a
// limit stretches the ground over the whole canvas. The lock-screen samples pass a dark `ground`
// for their white faces.
ui::View withPictures(ui::View content, const ui::Color& ground = MVColor::page) {
  return content.padding(kWidgetsGap)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::View(ground))
      .environment<MarvaneEmber::emberPictures>(MarvaneEmber::picturesIn(kWidgetsBundle.folder));
}

// The face under the four skies: 07:00, 12:00, 19:00 and 23:00 in Berlin.
ui::View skies() {
  std::vector<ui::View> row;
  // Four tiles fill the canvas, 4 * 170 + 5 * 16 = 760 wide: three gaps between them and two
  // margins. One hour feeds both model and words, so a tile's sky and text agree.
  for (int hour : {7, 12, 19, 23}) {
    const WidgetModel model = sampleModel(protectedFacts(), hour, 40);
    row.push_back(placed({.model = model, .words = sampleWords(hour)}));
  }
  return withPictures(ui::HStack({.spacing = kWidgetsGap}, std::move(row)));
}

// Not started, protection off, a permission lost, then the discreet look of each.
ui::View takeovers() {
  WidgetFacts out;
  WidgetFacts off = protectedFacts();
  off.protectionOn = false;
  WidgetFacts lost = protectedFacts();
  lost.powerGranted = false;
  std::vector<ui::View> scene, discreet;
  // The fourth entry has nothing wrong: it ends each row with the plain count beside the three
  // takeovers. Both rows are filled in one pass, so a column shows the same model in its two
  // looks.
  for (const WidgetFacts& facts : {out, off, lost, protectedFacts()}) {
    const WidgetModel model = sampleModel(facts, 12, 9);
    scene.push_back(placed({.model = model, .words = sampleWords(12)}));
    discreet.push_back(
        placed({.model = model, .look = WidgetLook::discreet, .words = sampleWords(12)}));
  }
  return withPictures(ui::VStack({.spacing = kWidgetsGap},
                                 {ui::HStack({.spacing = kWidgetsGap}, std::move(scene)),
                                  ui::HStack({.spacing = kWidgetsGap}, std::move(discreet))}));
}

// The Today face in the medium box: counting by day, at night with strict protection, asleep,
// and a permission lost.
ui::View todayFaces() {
  constexpr double kMediumWidth = 364;
  WidgetFacts strict = protectedFacts();
  WidgetFacts asleep = protectedFacts();
  asleep.sleepOn = true;
  WidgetFacts lost = protectedFacts();
  lost.powerGranted = false;
  std::vector<ui::View> faces;
  for (const auto& [facts, hour] : std::vector<std::pair<WidgetFacts, int>>{
           {protectedFacts(), 12}, {strict, 21}, {asleep, 23}, {lost, 8}}) {
    WidgetModel model = sampleModel(facts, hour, 12);
    // sampleModel works for the ember kind, so the kind is replaced before the face sees it.
    model.kind = WidgetKind::today;
    // The facts do not carry strictness, so the hour marks the row: another pair at 21 would turn
    // strict too, and moving this one to a different hour would lose the flag.
    model.strict = hour == 21;
    const MVTodayWidget face{.model = model, .words = sampleWords(hour), .locale = "en_US"};
    faces.push_back(ui::View(face)
                        .background(face.background())
                        .frame(kMediumWidth, kWidgetSmall)
                        .clipShape(ui::RoundedRectangle(22)));
  }
  // Faces are picked by index, so the list above must give at least four.
  std::vector<ui::View> rows{ui::HStack({.spacing = kWidgetsGap}, {faces[0], faces[1]}),
                             ui::HStack({.spacing = kWidgetsGap}, {faces[2], faces[3]})};
  return withPictures(ui::VStack({.spacing = kWidgetsGap}, std::move(rows)));
}

// The live banners of a running and an ended session of each kind, on the surface colour a host
// would lay behind them. A still picture is taken at the wall clock's zero, so the sessions
// run around it: 25 minutes in, with 2 hours left of sleep and 10 minutes of SOS.
ui::View liveBanners() {
  // The 1500 seconds are the 25 minutes already run. The ends below count from this start: 8700 -
  // 1500 = 7200 leaves 2:00:00 for sleep, and 2100 - 1500 = 600 leaves 10:00 for the SOS.
  const platform::Date start = platform::Date{}.adding(-1500);
  const MVLiveWords words({.locale = "en_US", .calendar = berlin(), .now = start});
  struct Shown {
    LiveSurface surface;
    bool locked, over;
  };
  std::vector<ui::View> banners;
  // The flags are `locked`, then `over`. The ended pair has the same dates as the running pair, so
  // `over` and not the clock is what ends a session here.
  for (const Shown& s :
       {Shown{LiveSurface::sleep, false, false}, Shown{LiveSurface::sos, true, false},
        Shown{LiveSurface::sos, false, true}, Shown{LiveSurface::sleep, false, true}}) {
    const LiveSurfaceState state{
        .from = start,
        .until = start.adding(s.surface == LiveSurface::sleep ? 8700 : 2100),
        .locked = s.locked,
        .stage = EmberStage::blaze};
    banners.push_back(ui::View(MVLiveBanner{.surface = s.surface,
                                            .state = state,
                                            .over = s.over,
                                            .words = words,
                                            .locale = "en_US"})
                          .background(ui::fill(ui::RoundedRectangle(24), MVLiveArt::deep)));
  }
  return withPictures(ui::VStack({.spacing = kWidgetsGap}, std::move(banners)));
}

// The scene card of each sky at every stage.
ui::View sceneCards() {
  // Skies run down and stages across. The canvas is measured for nine stages, 9 * 120 + 8 * 8 + 2
  // * 16 = 1176 wide, so a longer list would need a wider one.
  std::vector<ui::View> rows;
  for (SkySlot sky : {SkySlot::morning, SkySlot::day, SkySlot::evening, SkySlot::night}) {
    std::vector<ui::View> row;
    for (EmberStage stage : kAllEmberStages)
      row.push_back(ui::View(MVSceneCard{.sky = sky, .grown = stage}).frame(120, 120));
    rows.push_back(ui::HStack({.spacing = 8}, std::move(row)));
  }
  return withPictures(ui::VStack({.spacing = 8}, std::move(rows)));
}

// The lock screen's round faces in white on a dark wallpaper: the ring half full, a four-digit
// count, a lost permission, not started, off, and the two SOS looks.
ui::View lockFaces() {
  static constexpr double kRound = 76;
  std::vector<ui::View> row;
  // It adds to `row` by reference, so each call has to come before `row` is moved into the stack
  // at the end.
  const auto round = [&row](ui::View face) {
    row.push_back(face.frame(kRound, kRound)
                      .background(ui::fill(ui::Circle(), ui::Color::white().opacity(0.16))));
  };
  WidgetModel half = sampleModel(protectedFacts(), 12, 9);
  // Written over the computed progress, so the ring is half full whatever the logic gives for 9
  // days.
  half.progress = 0.5;
  WidgetModel long_ = sampleModel(protectedFacts(), 12, 1200);
  WidgetFacts lostFacts = protectedFacts();
  lostFacts.powerGranted = false;
  WidgetFacts offFacts = protectedFacts();
  offFacts.protectionOn = false;
  // These five and the two SOS faces below make the seven circles of the canvas width, 7 * 76 + 6
  // * 12 + 2 * 16 = 636. The fourth is not started, so its 0 days go unused.
  for (const WidgetModel& model : {half, long_, sampleModel(lostFacts, 12, 9),
                                   sampleModel(WidgetFacts{}, 12, 0), sampleModel(offFacts, 12, 9)})
    round(MVEmberCircular{.model = model, .words = sampleWords(12)});
  round(MVSOSCircular{.words = sampleWords(12)});
  round(MVSOSCircular{.look = WidgetLook::discreet, .words = sampleWords(12)});
  std::vector<ui::View> sos;
  for (WidgetLook look : {WidgetLook::scene, WidgetLook::discreet})
    sos.push_back(ui::View(MVSOSWidget{.look = look, .words = sampleWords(12)})
                      .frame(kWidgetSmall, kWidgetSmall)
                      .background(ui::View(MVWidgetColor::chipFace(MVWidgetColor::Tone::coral)))
                      .clipShape(ui::RoundedRectangle(22)));
  return withPictures(
      ui::VStack({.spacing = kWidgetsGap}, {ui::HStack({.spacing = 12}, std::move(row)),
                                            ui::HStack({.spacing = kWidgetsGap}, std::move(sos))}),
      MVColor::night700);
}

// The live timer in white at the rectangular lock-screen size, both looks, a lost permission,
// and the inline line above them.
ui::View timerFaces() {
  WidgetFacts lostFacts = protectedFacts();
  lostFacts.powerGranted = false;
  // One model serves both looks, so the first two faces differ in the look alone.
  const WidgetModel counting = sampleModel(protectedFacts(), 12, 12);
  const WidgetModel lost = sampleModel(lostFacts, 12, 12);
  std::vector<ui::View> faces;
  for (const auto& [model, look] :
       std::vector<std::pair<WidgetModel, WidgetLook>>{{counting, WidgetLook::scene},
                                                       {counting, WidgetLook::discreet},
                                                       {lost, WidgetLook::scene}})
    faces.push_back(
        ui::View(MVTimerWidget{
                     .model = model, .look = look, .words = sampleWords(12), .locale = "en_US"})
            .frame(172, 76));
  // White is set on the whole stack, so the inline line and the faces inherit it unless they set a
  // colour of their own. The canvas height allows 20 points for the inline line: 76 + 20 + 3 * 16
  // = 144.
  return withPictures(
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kWidgetsGap},
                 {ui::View(MVTimerInline{.model = counting, .words = sampleWords(12)})
                      .font(mvSystemFont(15, ui::FontWeight::semibold)),
                  ui::HStack({.spacing = kWidgetsGap}, std::move(faces))})
          .foregroundStyle(ui::Color::white()),
      MVLiveArt::deep);
}

// The five widget families, each with a face of the sample states: the home screen's three in
// the light appearance, the lock screen's two in the dark one.
ui::View frameFamilies() {
  using Family = MVWidgetFrame::Size;
  using Sample = MVWidgetSample::Case;
  // The models are all built at 10:00 and take their sky as an argument, so the sky does not
  // follow from the time. The hour given to the words is matched to that sky by hand: 8 for
  // morning, 14 for day, 19 for evening, 23 for night.
  const platform::Date now = at(10, 0);
  const auto model = [now](Sample sample, WidgetKind kind, SkySlot sky) {
    return MVWidgetSample::model(sample, kind, sky, now, berlin());
  };
  const MVEmberWidget small{.model = model(Sample::day, WidgetKind::ember, SkySlot::morning),
                            .words = sampleWords(8)};
  const MVTodayWidget medium{.model = model(Sample::strict, WidgetKind::today, SkySlot::evening),
                             .words = sampleWords(19),
                             .locale = "en_US"};
  const MVEmberWidget large{.model = model(Sample::grew, WidgetKind::ember, SkySlot::night),
                            .words = sampleWords(23)};
  const auto lockModel = model(Sample::day, WidgetKind::timer, SkySlot::day);
  // Small and medium side by side set the canvas width, 170 + 364 + 3 * 16 = 582, and small over
  // large its height, 170 + 382 + 3 * 16 = 600. The two lock-screen frames are given no
  // background.
  return withPictures(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = kWidgetsGap},
      {ui::HStack(
           {.spacing = kWidgetsGap},
           {MVWidgetFrame{.family = Family::small, .face = small, .background = small.background()},
            MVWidgetFrame{
                .family = Family::medium, .face = medium, .background = medium.background()}}),
       ui::HStack(
           {.alignment = ui::VerticalAlignment::top(), .spacing = kWidgetsGap},
           {MVWidgetFrame{.family = Family::large, .face = large, .background = large.background()},
            ui::VStack({.spacing = kWidgetsGap},
                       {MVWidgetFrame{.family = Family::rectangular,
                                      .face = MVTimerWidget{.model = lockModel,
                                                            .words = sampleWords(14),
                                                            .locale = "en_US"}},
                        MVWidgetFrame{.family = Family::circular,
                                      .face = MVEmberCircular{.model = lockModel,
                                                              .words = sampleWords(14)}}})})}));
}

// The world face in the large box under the four skies, the streak at four stages, one of them
// with a lost permission.
ui::View worldFaces() {
  using Sample = MVWidgetSample::Case;
  // `hour` feeds the words alone; the sky goes to the model directly, so the two must be kept in
  // step by hand.
  struct Shown {
    Sample sample;
    SkySlot sky;
    int hour;
  };
  std::vector<ui::View> faces;
  for (const Shown& s :
       {Shown{Sample::spark, SkySlot::morning, 8}, Shown{Sample::day, SkySlot::day, 14},
        Shown{Sample::grew, SkySlot::evening, 19}, Shown{Sample::lost, SkySlot::night, 23}}) {
    WidgetModel model =
        MVWidgetSample::model(s.sample, WidgetKind::world, s.sky, at(10, 0), berlin());
    // Set after the model is made, so the four faces hold the same three stages here whatever
    // their own streak.
    model.garden = {EmberStage::glow, EmberStage::spark, EmberStage::blaze};
    const MVWorldWidget face{.model = model, .words = sampleWords(s.hour)};
    faces.push_back(MVWidgetFrame{
        .family = MVWidgetFrame::Size::large, .face = face, .background = face.background()});
  }
  return withPictures(ui::VStack({.spacing = kWidgetsGap},
                                 {ui::HStack({.spacing = kWidgetsGap}, {faces[0], faces[1]}),
                                  ui::HStack({.spacing = kWidgetsGap}, {faces[2], faces[3]})}));
}

// The mock home screen the widgets page shows: the widget placed and scaled by the grid, the
// icon cells around it (plain tiles here: the stage draws the apps), for three kinds.
ui::View homeGrids() {
  constexpr double kStageW = 390, kStageH = 600;
  std::vector<ui::View> stages;
  for (WidgetKind kind : {WidgetKind::ember, WidgetKind::today, WidgetKind::world}) {
    const MVHomeGrid grid = MVHomeGrid::make(MVHomeGrid::span(kind), MVHomeGrid::faceSize(kind),
                                             kStageW, 4, kStageH - 4);
    const ui::Size face = MVHomeGrid::faceSize(kind);
    std::vector<ui::View> layers;
    // Centres a 60-point tile in its cell: in a cell 80 wide it starts (80 - 60) / 2 = 10 points
    // in.
    for (const ui::Point& slot : grid.slots)
      layers.push_back(ui::fill(ui::RoundedRectangle(14), ui::Color::white().opacity(0.22))
                           .frame(60, 60)
                           .offset(slot.x + (grid.cellW - 60) / 2, slot.y + (grid.rowH - 60) / 2));
    // Added after the tiles, so it draws over them. Scaling from the top left keeps that corner
    // where the offset puts it: about the centre, a 170-point face at 0.8 would start 17 points
    // further in. The offset follows the scale, so it counts in stage points.
    layers.push_back(
        ui::View(MVWidgetPreview{.kind = kind,
                                 .model = MVWidgetSample::model(MVWidgetSample::Case::day, kind,
                                                                SkySlot::day, at(10, 0), berlin()),
                                 .words = sampleWords(14),
                                 .locale = "en_US"})
            .frame(face.width, face.height)
            .scaleEffect(grid.scale, grid.scale, ui::UnitPoint::topLeading())
            .offset(grid.widget.x, grid.widget.y));
    // The frame gives the stage its full size whatever its layers measure, and the clip comes last
    // so that the dark ground is rounded too.
    stages.push_back(ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
                         .frame(kStageW, kStageH, ui::Alignment::topLeading())
                         .background(ui::View(MVLiveArt::deep))
                         .clipShape(ui::RoundedRectangle(36)));
  }
  return withPictures(ui::HStack({.spacing = kWidgetsGap}, std::move(stages)));
}

// The small parts on their own, with fixed text and values so that no model is needed: chips,
// bands, the progress bar, glyphs, look swatches and the sky dots.
ui::View parts() {
  using Tone = MVWidgetChip::Tone;
  std::vector<ui::View> chips;
  for (Tone tone : {Tone::grape, Tone::coral, Tone::sun, Tone::night})
    chips.push_back(MVWidgetChip{.text = "Fix", .tone = tone, .height = 34, .size = 15});
  std::vector<ui::View> glyphs;
  for (auto kind :
       {MVWidgetGlyph::Kind::handHeart, MVWidgetGlyph::Kind::wind, MVWidgetGlyph::Kind::leaf})
    glyphs.push_back(
        ui::View(MVWidgetGlyph{.kind = kind, .color = MVColor::leafInk}).frame(28, 28));
  // Each band's height is given twice, to the band and to its frame, and the two must agree. The
  // first band has a progress and a next stage, the second an icon instead; the bar's 0.01 tries
  // the nearly empty end.
  return withPictures(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = kWidgetsGap},
      {ui::HStack({.spacing = 10}, std::move(chips)),
       ui::View(MVWidgetBand{.line = "Glow in 3 days",
                             .sky = SkySlot::day,
                             .progress = 0.4,
                             .next = EmberStage::glow,
                             .height = 44,
                             .textSize = 13})
           .frame(300, 44),
       ui::View(MVWidgetBand{.line = "Sleep mode until 7:00 AM",
                             .sky = SkySlot::night,
                             .height = 40,
                             .textSize = 12,
                             .icon = "moon.fill"})
           .frame(300, 40),
       ui::View(MVWidgetProgress(0.01)).frame(200, 8),
       ui::HStack({.spacing = 12}, std::move(glyphs)),
       ui::HStack(
           {.spacing = 12},
           {MVLookSwatch{.look = WidgetLook::scene}, MVLookSwatch{.look = WidgetLook::discreet},
            MVLookSwatch{.look = WidgetLook::discreet, .on = true}, MVSkyDots{}})}));
}

// These two take no arguments, so that the table in samples() can name them like the rest.
ui::View howToHome() { return MVWidgetsHowToSample{}; }
ui::View howToLock() { return MVWidgetsHowToSample{.lockScreen = true}; }

// The widgets page on each of its boards, at ten in the morning in Berlin.
ui::View pageBoard(MVWidgetsPageSample::Board board) {
  // withPictures is left out, so the page gets no added margin, and the pictures are set here
  // instead. Locale and zone also go into the environment, because views such as MVLockClock read
  // them from there and not from a field.
  return ui::View(MVWidgetsPageSample{
                      .board = board, .now = at(10, 0), .calendar = berlin(), .locale = "en_US"})
      .environment<ui::UserLocaleKey>("en_US")
      .environment<ui::TimeZoneKey>("Europe/Berlin")
      .environment<MarvaneEmber::emberPictures>(MarvaneEmber::picturesIn(kWidgetsBundle.folder));
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  // A run of n tiles has n - 1 gaps between them and two margins of the same 16 points, hence 5
  // gaps for 4 tiles. The live banners are allowed 112 points of height each.
  std::vector<ui::samples::SampleView> shown{
      {"widgets-ember-skies",
       {4 * kWidgetSmall + 5 * kWidgetsGap, kWidgetSmall + 2 * kWidgetsGap},
       skies},
      {"widgets-ember-takeovers",
       {4 * kWidgetSmall + 5 * kWidgetsGap, 2 * kWidgetSmall + 3 * kWidgetsGap},
       takeovers},
      {"widgets-scene-cards",
       {9 * 120 + 8 * 8 + 2 * kWidgetsGap, 4 * 120 + 3 * 8 + 2 * kWidgetsGap},
       sceneCards},
      {"widgets-parts", {360, 370}, parts},
      {"widgets-home-grids", {3 * 390 + 4 * kWidgetsGap, 600 + 2 * kWidgetsGap}, homeGrids},
      {"widgets-world-faces", {2 * 364 + 3 * kWidgetsGap, 2 * 382 + 3 * kWidgetsGap}, worldFaces},
      {"widgets-frame-families",
       {170 + 364 + 3 * kWidgetsGap, 170 + 382 + 3 * kWidgetsGap},
       frameFamilies},
      {"widgets-timer-faces", {3 * 172 + 4 * kWidgetsGap, 76 + 20 + 3 * kWidgetsGap}, timerFaces},
      {"widgets-live-banners", {390, 4 * 112 + 5 * kWidgetsGap}, liveBanners},
      {"widgets-today-faces",
       {2 * 364 + 3 * kWidgetsGap, 2 * kWidgetSmall + 3 * kWidgetsGap},
       todayFaces},
      {"widgets-lock-faces",
       {7 * 76 + 6 * 12 + 2 * kWidgetsGap, 76 + kWidgetSmall + 3 * kWidgetsGap},
       lockFaces},
      {"widgets-how-to-home", {390, 640}, howToHome},
      {"widgets-how-to-lock", {390, 560}, howToLock},
  };
  // A new board gets a sample of its own, with its raw value in the name, so a changed raw value
  // renames the sample. The lambda copies `board`, since it outlives the loop variable.
  for (MVWidgetsPageSample::Board board : platform::allCases<MVWidgetsPageSample::Board>())
    shown.push_back({"widgets-page-" + std::string(platform::rawValue(board)),
                     {390, MVWidgetsPageSample::kHeight},
                     [board] { return pageBoard(board); }});
  return shown;
}

}  // namespace MarvaneWidgets
