/*
 * Puts each wide garden view on a page of fixed size, filled with constant words and numbers, so a
 * page has the same input each time. Small builder functions make one view each, and `samples()`
 * at the end pairs them with a name, a size and, for the lens page, a step run on the live host.
 * The builders share no state; the dock and the shop buttons are built once as functions and
 * reused inside larger samples. The views take finished strings next to raw numbers, so a figure
 * that appears in both has to be changed in both places.
 */
#include "agent/screens/wide_garden/samples/wide_garden_samples.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/garden/plant.hpp"
#include "agent/kit/garden/plant_stage.hpp"
#include "agent/screens/wide_garden/everyone_facts.hpp"
#include "agent/screens/wide_garden/everyone_field.hpp"
#include "agent/screens/wide_garden/wide_crowd.hpp"
#include "agent/screens/wide_garden/wide_garden_hero.hpp"
#include "agent/screens/wide_garden/wide_garden_shelf.hpp"
#include "agent/screens/wide_garden/wide_podium.hpp"
#include "agent/screens/wide_garden/wide_profile_hero.hpp"
#include "agent/screens/wide_garden/wide_share_bar.hpp"
#include "agent/screens/wide_garden/wide_shop_dock.hpp"
#include "agent/screens/wide_garden/wide_shop_places.hpp"
#include "agent/screens/wide_garden/wide_shop_stage.hpp"
#include "agent/screens/wide_garden/wide_shop_tile.hpp"
#include "agent/screens/wide_garden/wide_showcase.hpp"
#include "agent/ui/input.hpp"

namespace MarvaneWideGarden {
namespace {

using MarvaneDesign::MVPlantStage;

// The total is written out by hand and not summed from the beds. It agrees with `sampleFieldBeds`:
// 120 + 340 + 800 + 1500 + 2200 + 1700 + 900 + 400 + 140 = 8100. Change a count there and both
// `total` and `description` here must follow.
MVWideEveryoneField::Words sampleFieldWords() {
  return {.eyebrow = "Everyone's garden",
          .total = "8,100",
          .unit = "plants",
          .line = "growing together today",
          .note = "+214 this week",
          .trailing = "Nine stages",
          .hint = "Point at the field to look closer",
          .you = "You",
          .description = "8,100 plants growing together today"};
}

// Three lists are read by the same index: the names, the counts and `kPlantStages`. Their order
// has to agree, or a bed would show one stage's plant under another stage's name.
std::vector<MVWideEveryoneField::Bed> sampleFieldBeds() {
  const char* names[] = {"Seed",   "Sprout", "Leafy", "Bud", "Bloom",
                         "Double", "Tree",   "Fruit", "Star"};
  // A steep rise to 2200 in the middle and a fall after it, so that one picture holds both sparse
  // and crowded beds.
  const std::int64_t counts[] = {120, 340, 800, 1500, 2200, 1700, 900, 400, 140};
  std::vector<MVWideEveryoneField::Bed> beds;
  // The 9 is the length of both local arrays, and `kPlantStages` must have at least that many
  // entries. A tenth stage needs a new name, a new count and a new bound here.
  for (std::size_t i = 0; i < 9; ++i) {
    // `std::to_string` puts in no thousands separator, so the bloom bed reads "2200" while the
    // total above the field reads "8,100".
    const std::string count = std::to_string(counts[i]);
    // Index 4 is the bloom bed, the fullest one, and the only bed marked as the viewer's own. Its
    // spoken text becomes "Bloom, 2200 members".
    beds.push_back({.stage = MarvaneDesign::kPlantStages[i],
                    .count = counts[i],
                    .name = names[i],
                    .countText = count,
                    .description = std::string(names[i]) + ", " + count + " members",
                    .mine = i == 4});
  }
  return beds;
}

// Shown settled: the plants without their fade-in.
ui::View sampleField() {
  // Reduced motion is what leaves the fade-in out. It is set in the environment around the field,
  // so the lens page, which is made by this same function, gets it too.
  return ui::View(MVWideEveryoneField{.words = sampleFieldWords(), .beds = sampleFieldBeds()})
      .environment(&ui::EnvironmentValues::reduceMotion, true);
}

// The pointer over the bloom bed, near the front rows.
void pointAtTheField(ui::ViewHost& host) {
  // The order matters: the first update gives the field its layout, so the pointer lands on
  // something, and the second brings the view up to date with what the move changed. The point is
  // in the page's own coordinates, 900 by 500, and has to be moved along if that size or the
  // counts change.
  host.update();
  ui::InputRouter(host).pointerMove({470, 360}, 0);
  host.update();
}

ui::View sampleFacts() {
  return ui::View(MVWideEveryoneFacts{
                      .here = MVWideEveryoneFacts::Here{.stage = MVPlantStage::bloom,
                                                        .title = "Your plant is in bloom",
                                                        .ahead = "Ahead of 62% of everyone",
                                                        .odds = "1 in 3 bloom this far",
                                                        .oddsShare = 0.33},
                      .goal = {.eyebrow = "This week's goal",
                               .title = "10,000 plants in bloom",
                               .progress = 0.64,
                               .left = "6,400 so far",
                               .right = "3 days left"},
                      .seeds = "214 seeds planted today",
                      .foot = "Every streak starts as a seed"})
      .padding(16);
}

// The viewer's own spot is the second one, so the page shows a marked spot next to two unmarked
// ones.
ui::View samplePodium() {
  return ui::View(
      MVWidePodium{.spots = {MVPodiumSpot{.name = "Ann", .days = "212 days"},
                             MVPodiumSpot{.name = "Bo", .days = "180 days", .you = true},
                             MVPodiumSpot{.name = "Cy", .days = "96 days"}},
                   .face = [](std::size_t, double side) {
                     // The podium asks for each face by index and side length. The index is
                     // ignored here, so all three spots get the same plain circle, scaled to the
                     // side the podium passes in.
                     return ui::fill(ui::Circle(), MarvaneDesign::MVColor::brand).frame(side, side);
                   }});
}

ui::View sampleCrowd() {
  using Look = MVWideCrowd::Part::Look;
  // The parts add up to the headline: 1100 + 12 + 92 = 1204. Each part carries its number twice,
  // as text to show and as a value, and the three parts use three different looks. The very small
  // share of new seeds, 12 of 1204 or about 1%, is the hard case for anything drawn in proportion.
  return ui::View(
             MVWideCrowd{
                 .title = "1,204 plants standing today",
                 .number = "1,204",
                 .parts =
                     {{.word = "Standing", .count = "1,100", .value = 1100, .look = Look::standing},
                      {.word = "New seeds", .count = "12", .value = 12, .look = Look::seed},
                      {.word = "Resting", .count = "92", .value = 92, .look = Look::quiet}},
                 .foot = "Counted every hour"})
      .padding(16);
}

// The values run from largest to smallest and add up to 110. The spoken sentence at the end
// repeats them by hand in the same order, so an entry added or changed here must be changed there
// as well.
ui::View sampleShareBar() {
  return ui::View(MVWideShareBar({{.id = "apps", .value = 42, .words = "Apps 42 min"},
                                  {.id = "web", .value = 30, .words = "Web 30 min"},
                                  {.id = "games", .value = 18, .words = "Games 18 min"},
                                  {.id = "chat", .value = 12, .words = "Chat 12 min"},
                                  {.id = "video", .value = 8, .words = "Video 8 min"}},
                                 120, 12, "Apps 42, web 30, games 18, chat 12, video 8 minutes"))
      .padding(16);
}

// The hero takes its plant as a ready-made view, so the plant's size is settled here and not by
// the hero. On the 820 by 256 page the padding leaves it 788 by 224.
ui::View sampleHero() {
  return ui::View(MVWideGardenHero{.eyebrow = "My garden",
                                   .total = "128",
                                   .unit = "days",
                                   .line = "Your longest stretch yet, in full bloom",
                                   .description = "128 days, your longest stretch yet",
                                   .stage = ui::View(MarvaneDesign::MVPlant{
                                       .stage = MVPlantStage::bloom,
                                       .width = 150,
                                       .pot = MarvaneDesign::MVPlantPot::clay})})
      .padding(16);
}

// The width is fixed at 300 and the height left to the content. With 20 of padding on both sides
// that makes 340, exactly the page width given in `samples()`, so the two numbers belong together.
ui::View sampleShowcase() {
  return ui::View(MVWideShowcase{.title = "Your shop",
                                 .line = "Pots, seeds and ribbons for the plant you grow each day",
                                 .artHeight = 150,
                                 .art = ui::View(MarvaneDesign::MVPlant{
                                     .stage = MVPlantStage::fruit,
                                     .width = 110,
                                     .pot = MarvaneDesign::MVPlantPot::gold})})
      .frame(300, std::nullopt)
      .padding(20);
}

// Serves two pages: with both strings it is the loaded hero, with both empty the loading one.
// `sinceLoading` is true in either case, so the two optionals alone make the difference between
// the pages.
ui::View sampleProfileHero(std::optional<std::string> name, std::optional<std::string> since) {
  return ui::View(MVWideProfileHero{
      .name = std::move(name),
      .since = std::move(since),
      .sinceLoading = true,
      .stage = ui::View(MarvaneDesign::MVPlant{
          .stage = MVPlantStage::tree, .width = 96, .pot = MarvaneDesign::MVPlantPot::clay}),
      .below = ui::EmptyView()});
}

// A row of shop tiles: plain, chosen, dimmed with a price, and locked.
ui::View sampleShopTiles() {
  using MarvaneGarden::MVMirrorCaption;
  // The name is used twice, as the visible title and as the spoken description, so it is copied,
  // while the caption is used once and moved. The fixed width of 130 keeps the tiles equal
  // whatever the length of their words.
  const auto tile = [](std::string name, MVMirrorCaption caption, bool selected, bool dim,
                       MVPlantStage stage) {
    return ui::View(MVWideShopTile{
                        .name = name,
                        .caption = std::move(caption),
                        .selected = selected,
                        .dim = dim,
                        .description = name,
                        .art = ui::View(MarvaneDesign::MVPlant{
                            .stage = stage, .width = 70, .pot = MarvaneDesign::MVPlantPot::clay})})
        .frame(130, std::nullopt);
  };
  // Four tiles of 130 with three gaps of 14 take 562, and the padding brings that to 594, which
  // fits the 620 wide page. A fifth tile would need a wider page. Top alignment keeps the tiles'
  // upper edges level if their heights differ.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::top(), .spacing = 14},
             {tile("Sprout", MVMirrorCaption::plain("Day 2"), false, false, MVPlantStage::sprout),
              tile("Bloom", MVMirrorCaption::on("Wearing"), true, false, MVPlantStage::bloom),
              tile("Fruit tree", MVMirrorCaption::price("120"), false, true, MVPlantStage::fruit),
              tile("Star", MVMirrorCaption::locked("Day 90"), false, true, MVPlantStage::star)})
      .padding(16);
}

// The action is empty: the button is there to be looked at, and pressing it changes nothing in the
// sample.
ui::View sampleShopButton(std::string title, MarvaneDesign::MVButtonVariant variant) {
  using MarvaneDesign::MVButtonStyle;
  return ui::Button(ui::Text(std::move(title)), [] {})
      .buttonStyle(MarvaneDesign::mv(variant, MVButtonStyle::Size::medium, false));
}

// Returned without padding because it is used in two ways: set into the stage by
// `sampleShopStage`, and alone on its own page, where `samples()` adds the 16 around it.
ui::View sampleShopDock() {
  using MarvaneDesign::MVButtonVariant;
  return ui::View(MVWideShopDock{
      .eyebrow = "Pots",
      .title = "Golden pot",
      .line = "Shines on the shelf and in everyone's field",
      .buttons = ui::VStack({.alignment = ui::HorizontalAlignment::trailing(), .spacing = 8},
                            {sampleShopButton("Buy for 120", MVButtonVariant::primary),
                             sampleShopButton("Try it on", MVButtonVariant::secondary)})});
}

// The stage with its hint and dock, the piece on show a plant `artWidth` wide.
ui::View sampleShopStage(std::optional<std::string> hint, double artWidth) {
  // An empty `hint` gives the stage without its hint line. The art's width comes from the caller
  // because the two pages differ in shape: 240 on the tall 500 by 660 page, 160 on the wide 760 by
  // 480 one.
  return ui::View(MVWideShopStage{.hint = std::move(hint),
                                  .art = ui::View(MarvaneDesign::MVPlant{
                                      .stage = MVPlantStage::fruit,
                                      .width = artWidth,
                                      .pot = MarvaneDesign::MVPlantPot::gold}),
                                  .dock = sampleShopDock()})
      .padding(16);
}

// The place tabs with the second chosen and the last empty.
ui::View sampleShopPlaces() {
  // Positions count from 0, so `selected` = 1 below means "Plant". The last place is marked by its
  // `empty` flag; its word "Nothing" is just the text to show.
  const std::vector<MVWideShopPlace> places{{.title = "Pot", .wearing = "Golden pot"},
                                            {.title = "Plant", .wearing = "Fruit tree"},
                                            {.title = "Ribbon", .wearing = "Best stretch"},
                                            {.title = "Sign", .wearing = "Nothing", .empty = true}};
  return ui::View(MVWideShopPlaces{.places = places,
                                   .selected = 1,
                                   .thumb =
                                       [](int i) {
                                         // Every second stage is taken, so neighbouring thumbs
                                         // look clearly different: places 0 to 3 give stages 0, 2,
                                         // 4 and 6. `at` throws when the index runs past the end,
                                         // so a longer list of places needs another mapping than 2
                                         // * i.
                                         return ui::View(MarvaneDesign::MVPlant{
                                             .stage = MarvaneDesign::kPlantStages.at(
                                                 static_cast<std::size_t>(2 * i)),
                                             .width = 30,
                                             .pot = MarvaneDesign::MVPlantPot::clay});
                                       }})
      .padding(16);
}

// Six pots, the third picked, the best and a new one marked, one in gold.
ui::View sampleShelf() {
  // The spoken text is joined from the two visible ones, as in "96 days, Feb 3 – May 10".
  const auto pot = [](std::string id, MVPlantStage stage, std::string days, std::string dates,
                      std::optional<MVWideGardenMark> mark, bool gold) {
    // Members are initialised in the order written, and `description` reads `days` and `dates`
    // last. Moving those two into their own members would leave it empty strings to join, so only
    // `mark`, which is used once, is moved.
    return MVWideGardenShelfPot{.id = id,
                                .stage = stage,
                                .days = days,
                                .dates = dates,
                                .mark = std::move(mark),
                                .gold = gold,
                                .description = days + ", " + dates};
  };
  // The day counts fit the dates, counted from the first to the last in a year without a leap day:
  // Feb 3 to May 10 is 25 + 31 + 30 + 10 = 96. The chosen pot is named by its id, "c", and not by
  // its position, so the ids must stay distinct. The words for an empty shelf stay blank, as there
  // are pots to show.
  return ui::View(
             MVWideGardenShelf{.pots = {pot("a", MVPlantStage::sprout, "3 days", "Jan 2 – Jan 5",
                                            std::nullopt, false),
                                        pot("b", MVPlantStage::bud, "21 days", "Jan 9 – Jan 30",
                                            std::nullopt, false),
                                        pot("c", MVPlantStage::tree, "96 days", "Feb 3 – May 10",
                                            MVWideGardenMark::best("Best"), true),
                                        pot("d", MVPlantStage::leafy, "9 days", "May 14 – May 23",
                                            std::nullopt, false),
                                        pot("e", MVPlantStage::bloom, "34 days", "Jun 1 – Jul 5",
                                            std::nullopt, false),
                                        pot("f", MVPlantStage::seed, "Today", "Since Jul 9",
                                            MVWideGardenMark::new_("New"), false)},
                               .selected = "c",
                               .empty = {}})
      .padding(16);
}

// No pots and no choice are given, so the shelf has only its `empty` words to show. The long line
// is there to wrap.
ui::View sampleShelfEmpty() {
  return ui::View(MVWideGardenShelf{
                      .empty = {.title = "No pots yet",
                                .line = "Each stretch of days you keep becomes a pot on this "
                                        "shelf, with the plant it grew."}})
      .padding(16);
}

}  // namespace

// `make` takes no arguments, so builders that need some are wrapped in a lambda. The lens page
// uses the same builder as the plain field and differs only by its `settle` step, which moves the
// pointer. The waiting page passes no words and no beds, just the waiting text.
std::vector<ui::samples::SampleView> samples() {
  return {
      {.name = "wide-everyone-field", .size = {900, 500}, .make = sampleField},
      {.name = "wide-everyone-field-lens",
       .size = {900, 500},
       .make = sampleField,
       .settle = pointAtTheField},
      {.name = "wide-everyone-facts", .size = {900, 200}, .make = sampleFacts},
      {.name = "wide-podium", .size = {460, 300}, .make = samplePodium},
      {.name = "wide-crowd", .size = {420, 320}, .make = sampleCrowd},
      {.name = "wide-share-bar", .size = {360, 110}, .make = sampleShareBar},
      {.name = "wide-garden-hero", .size = {820, 256}, .make = sampleHero},
      {.name = "wide-garden-shelf", .size = {700, 300}, .make = sampleShelf},
      {.name = "wide-garden-shelf-empty", .size = {700, 300}, .make = sampleShelfEmpty},
      {.name = "wide-showcase", .size = {340, 320}, .make = sampleShowcase},
      {.name = "wide-profile-hero",
       .size = {600, 280},
       .make = [] { return sampleProfileHero("Ann Lindqvist", "Growing since March 2025"); }},
      {.name = "wide-profile-hero-loading",
       .size = {600, 280},
       .make = [] { return sampleProfileHero(std::nullopt, std::nullopt); }},
      {.name = "wide-shop-tiles", .size = {620, 230}, .make = sampleShopTiles},
      {.name = "wide-shop-stage",
       .size = {500, 660},
       .make = [] { return sampleShopStage("Turn it with the arrow keys", 240); }},
      {.name = "wide-shop-stage-plain",
       .size = {760, 480},
       .make = [] { return sampleShopStage(std::nullopt, 160); }},
      {.name = "wide-shop-dock",
       .size = {520, 140},
       .make = [] { return sampleShopDock().padding(16); }},
      {.name = "wide-shop-places", .size = {460, 130}, .make = sampleShopPlaces},
      {.name = "wide-everyone-field-waiting",
       .size = {900, 500},
       .make =
           [] { return ui::View(MVWideEveryoneField{.waiting = "Loading everyone's garden"}); }},
  };
}

}  // namespace MarvaneWideGarden
