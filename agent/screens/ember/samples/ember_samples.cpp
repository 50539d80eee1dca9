/*
 * Builds sample views of the mascot, its splash and its outfit tray, with fixed inputs so that
 * each shows one chosen state. The table at the end pairs a name and a size with a lambda that
 * builds the view when it is called. Views that need the mascot's runtime or pictures get them
 * through the environment, from one bundle. Some entries also carry a step that drives the view's
 * host, because their content appears after a further update or a tap.
 */
#include "agent/screens/ember/samples/ember_samples.hpp"

#include <memory>
#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/ember/ember_environment.hpp"
#include "agent/screens/ember/ember_outfit_tray.hpp"
#include "agent/screens/ember/ember_runtime.hpp"
#include "agent/screens/ember/ember_splash.hpp"
#include "agent/screens/ember/ember_stand_in.hpp"
#include "agent/screens/ember/ember_view.hpp"
#include "agent/screens/ember/ember_words.hpp"

namespace MarvaneEmber {
namespace {

// The runtime and the pictures are both taken from this bundle, so the views below do not mix two
// sets of assets.
const EmberBundle kBundle{MARVANE_EMBER_BUNDLE};

struct Look {
  EmberStage stage;
  EmberMood mood;
  EmberPose pose;
  EmberWear wear;
  const char* caption;
};

// Nine mascots, one per stage, in a grid of three.
ui::View stages(bool standIn) {
  // The order here is the order on the page, left to right and then down. The loop below counts to
  // nine and fills three rows, so a new entry needs both numbers changed.
  const Look looks[] = {
      {EmberStage::spark, EmberMood::happy, EmberPose::idle, EmberWear::none, "spark · happy"},
      {EmberStage::flicker, EmberMood::joy, EmberPose::cheer, EmberWear::none, "flicker · joy"},
      {EmberStage::glow, EmberMood::wink, EmberPose::point, EmberWear::bow, "glow · wink"},
      {EmberStage::flame, EmberMood::surprised, EmberPose::stop, EmberWear::none,
       "flame · surprised"},
      {EmberStage::blaze, EmberMood::love, EmberPose::heart, EmberWear::none, "blaze · love"},
      {EmberStage::bonfire, EmberMood::laugh, EmberPose::shrug, EmberWear::shades,
       "bonfire · shades"},
      {EmberStage::beacon, EmberMood::sad, EmberPose::hug, EmberWear::scarf, "beacon · sad"},
      {EmberStage::sun, EmberMood::proud, EmberPose::wave, EmberWear::party, "sun · party"},
      {EmberStage::starfire, EmberMood::firm, EmberPose::think, EmberWear::none, "starfire · firm"},
  };
  std::vector<std::vector<ui::View>> rows(3);
  for (int i = 0; i < 9; ++i) {
    const Look& l = looks[i];
    // Both kinds of mascot get the same 120 by 125 frame, so the two sample pages line up cell for
    // cell.
    ui::View mascot = standIn ? ui::View(EmberStandIn{l.stage, 120}).frame(120, 125)
                              : ui::View(EmberView{.mood = l.mood,
                                                   .stage = l.stage,
                                                   .pose = l.pose,
                                                   .wear = l.wear,
                                                   .still = true})
                                    .frame(120, 125);
    // Integer division picks the row: entry 4 goes to row 1, where it is the second of three.
    rows[i / 3].push_back(
        ui::VStack({.spacing = 8}, {mascot, ui::Text(l.caption)
                                                .font(ui::Font::system(12))
                                                .foregroundStyle(MarvaneDesign::MVColor::text)}));
  }
  // One runtime is shared by all the mascots on the page rather than made for each.
  auto runtime = std::make_shared<EmberRuntime>(kBundle);
  return ui::Grid({.horizontalSpacing = 24, .verticalSpacing = 28}, std::move(rows))
      .padding(24)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(MarvaneDesign::MVColor::page)
      .environment<emberRuntime>(runtime)
      .environment<emberPictures>(picturesIn(kBundle.folder));
}

// The splash at a moment of its entrance or of its fly to a spot drawn on the page.
ui::View splashAt(double t, double L, SplashLeave leave) {
  // The same size as the splash samples in the table. With the box at the origin, the spot's
  // coordinates are also page coordinates.
  const ui::Size size{540, 600};
  const ui::Rect spot(40, 40, 48, 50);
  std::vector<ui::View> layers;
  // The outline marks where the mascot is flying to. It is pushed first so that it lies beneath
  // the splash, and it is left out for the other ways of leaving, which do not use the spot.
  if (leave == SplashLeave::fly)
    layers.push_back(ui::strokeBorder(ui::RoundedRectangle(10), MarvaneDesign::MVColor::text3, 2)
                         .frame(spot.width, spot.height)
                         .offset(spot.x, spot.y));
  layers.push_back(splashFrameView({.t = t,
                                    .L = L,
                                    .leave = leave,
                                    .size = size,
                                    .spot = spot,
                                    .box = ui::Rect(0, 0, size.width, size.height)},
                                   MarvaneDesign::displayFace("en")));
  return ui::ZStack(ui::Alignment::topLeading(), std::move(layers))
      .frame(size.width, size.height, ui::Alignment::topLeading())
      .environment<emberPictures>(picturesIn(kBundle.folder));
}

// The outfit tray as a panel shows it, with the pieces owned (or none), Duvaz in a bow.
ui::View outfitTray(bool owned) {
  // Stays empty when nothing is owned, which is how the empty tray is shown.
  std::vector<EmberOutfit> pieces;
  if (owned)
    pieces = {{"shades-1", EmberWear::shades, "Cool shades"},
              {"bow-1", EmberWear::bow, "Bow"},
              {"party-1", EmberWear::party, "Party hat"},
              {"scarf-1", EmberWear::scarf, "Winter scarf"}};
  // The worn id has to be one of the pieces above, hence none is worn when none is owned. The
  // callbacks do nothing: a pick is taken but gets no answer, and the saving sample relies on that
  // to stay in its waiting state.
  return ui::View(
             EmberOutfitTray{.outfits = pieces,
                             .wearing = owned ? std::optional<std::string>("bow-1") : std::nullopt,
                             .stage = EmberStage::blaze,
                             .onPick = [](std::optional<std::string>, auto) {},
                             .onShop = [] {},
                             .onClose = [] {},
                             .words = EmberWords::outfitTray(MarvaneCore::StringTable{})})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(MarvaneDesign::MVColor::surface)
      .environment<emberRuntime>(std::make_shared<EmberRuntime>(kBundle))
      .environment<emberPictures>(picturesIn(kBundle.folder));
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  // The mascot loads as it appears: one more update shows it.
  auto settle = [](ui::ViewHost& host) { host.update(); };
  // The entrance is caught at 520, while letters and sparkles are still moving. The flight uses an
  // entrance time of 100000, far past the end of every entrance track, so that the leave time of
  // 420 alone decides the mascot's pose.
  return {
      {"ember-stages", {540, 600}, [] { return stages(false); }, {}, 0, settle},
      {"ember-stand-ins", {540, 600}, [] { return stages(true); }, {}, 0, settle},
      {"ember-splash-entrance", {540, 600}, [] { return splashAt(520, 0, SplashLeave::hold); }},
      {"ember-splash-flying", {540, 600}, [] { return splashAt(100000, 420, SplashLeave::fly); }},
      {"ember-outfit-tray", {360, 560}, [] { return outfitTray(true); }, {}, 0, settle},
      {"ember-outfit-tray-empty", {360, 400}, [] { return outfitTray(false); }, {}, 0, settle},
      // A pick asked for and not yet answered: the party hat spins, the rest are dimmed.
      {"ember-outfit-tray-saving",
       {360, 560},
       [] { return outfitTray(true); },
       {},
       0,
       [](ui::ViewHost& host) {
         // The first update lets the tray's content appear, so that there is something to hit; the
         // one after the tap shows the state the tap led to.
         host.update();
         // The point is in the coordinates of this 360 by 560 sample and has to move with the
         // tray's layout. If it hits nothing, the tap is skipped and the sample shows the tray
         // without a pending pick.
         if (const ui::Node* hat = host.hitTest({60, 300})) host.tap(*hat);
         host.update();
       }},
  };
}

}  // namespace MarvaneEmber
