/*
 * Builds the sample pages of the night room and gathers them, with the slip and partner samples,
 * into one list. Small helpers such as holdControl(), tiles() and actions() make pieces with fixed
 * values, and the page builders arrange these on an MVNightPage, directly or through nightSheet.
 * samples() stores the pages as functions, so a page is built when its function is called. The
 * list keeps a set order: the pages built here, then the slip pages, then the partner pages.
 */
#include "agent/screens/urge/samples/urge_samples.hpp"

#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/urge/breath_ring.hpp"
#include "agent/screens/urge/count_card.hpp"
#include "agent/screens/urge/duration_tiles.hpp"
#include "agent/screens/urge/game_card.hpp"
#include "agent/screens/urge/game_thumb.hpp"
#include "agent/screens/urge/hold_to_start.hpp"
#include "agent/screens/urge/line_dots.hpp"
#include "agent/screens/urge/lock_line.hpp"
#include "agent/screens/urge/moon.hpp"
#include "agent/screens/urge/moon_glow.hpp"
#include "agent/screens/urge/night_page.hpp"
#include "agent/screens/urge/reason_card.hpp"
#include "agent/screens/urge/reason_chip.hpp"
#include "agent/screens/urge/room_action.hpp"
#include "agent/screens/urge/samples/partner_samples.hpp"
#include "agent/screens/urge/samples/slip_samples.hpp"
#include "agent/screens/urge/samples/urge_sample_sheets.hpp"
#include "agent/screens/urge/slow_confetti.hpp"
#include "agent/screens/urge/strength_dots.hpp"
#include "agent/screens/urge/timer_chip.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneUrge {

namespace {

using namespace MarvaneDesign;
using sample_sheets::nightSheet;

// Copies the upper stars and appends the lower ones. nightRoom() uses both sets, while the running
// room and the confetti pass the upper set alone.
std::vector<MVStar> allStars() {
  std::vector<MVStar> stars = MVStar::upper();
  for (const MVStar& s : MVStar::lower()) stars.push_back(s);
  return stars;
}

// The order of the stack matters: the moon comes second, so it is drawn over the glow. It is then
// moved down by 38 from the stack's centre.
ui::View moonWithGlow() {
  return ui::ZStack({ui::View(MVMoonGlow{.height = 160}),
                     ui::View(MVMoon{.size = 64, .behind = MVColor::night700}).offset(0, 38)});
}

// The label is taken by value so that it can be moved into the control. roomPieces() sets this
// control of size 220 beside a smaller one of 150, which it builds itself.
ui::View holdControl(std::string label = "Hold to start") {
  return MVHoldToStart{.size = 220,
                       .label = std::move(label),
                       .holdingLabel = "Keep holding",
                       .startingLabel = "Starting",
                       .actionLabel = "Start the timer",
                       .onDone = [] {}};
}

// The picked value is a length and not a position: 10 could not be an index into four options.
// roomPieces() calls this with both values of onSheet to show the two looks, one above the other.
ui::View tiles(bool onSheet = false) {
  return MVDurationTiles{.options = {5, 10, 15, 20},
                         .picked = 10,
                         .onSheet = onSheet,
                         .unit = "min",
                         .name = [](int m) { return std::to_string(m) + " minutes"; },
                         .onSelect = [](int) {}};
}

// Top alignment keeps the upper edges of the actions level when one label wraps to more lines than
// its neighbours.
ui::View actions() {
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::top(), .spacing = 8},
      {MVRoomAction{.systemImage = "phone.fill", .label = "Call Sam", .action = [] {}},
       MVRoomAction{.systemImage = "sparkles", .label = "A small game", .action = [] {}},
       MVRoomAction{.systemImage = "heart.fill", .label = "My reasons", .action = [] {}}});
}

// The room as a person meets it: the moon, the start control, the timer's lengths and the
// ways out, on the night sky.
ui::View nightRoom() {
  // The frame takes the whole height and aligns to the top, so the pieces start under the vertical
  // padding and spare room gathers below them. Without it the column would be just as tall as its
  // pieces, and the page would decide where it sits.
  const ui::View column =
      ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 18},
                 {MVLineDots{.count = 4, .on = 0},
                  moonWithGlow().padding(ui::Edges::only(ui::Edge::top), 4), holdControl(), tiles(),
                  actions(), MVLockLine{.text = "Locked for 20 more minutes", .locked = true}})
          .padding(ui::Edges::horizontal(), 16)
          .padding(ui::Edges::vertical(), 24)
          .frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()});
  return MVNightPage{.stars = allStars(), .content = column};
}

// The room once the timer runs: the breathing figure, the chip, a reason and the score.
ui::View nightRoomRunning() {
  // The figures are literals that do not depend on each other: the chip's fraction of 0.36 is not
  // worked out from "7:42", and the ring's 0.6 is not tied to the chip. Whoever changes the text
  // has to choose the fraction too.
  const ui::View column =
      ui::VStack(
          {.alignment = ui::HorizontalAlignment::center(), .spacing = 16},
          {MVTimerChip{.text = "7:42", .fraction = 0.36, .doneText = "I'm okay", .onDone = [] {}},
           ui::View(MVBreathRing{.fraction = 0.6,
                                 .scale = 0.9,
                                 .content = ui::Text("Breathe in")
                                                .font(mvSystemFont(20, ui::FontWeight::bold))
                                                .foregroundStyle(ui::Color::white())})
               .frame(260, 260),
           MVReasonCard{.systemImage = "heart.fill", .title = "For Mia, who waits for me at home"},
           MVCountCard{.beaten = 12,
                       .day = 9,
                       .beatenLabel = "URGES BEATEN",
                       .dayLabel = [](int d) { return "Day " + std::to_string(d); },
                       .growing = "Duvaz is growing"},
           MVStrengthDots{.title = "How strong is it?",
                          .optional = "optional",
                          .names = {"Faint", "Mild", "Strong", "Intense", "Overwhelming"},
                          .picked = 2,
                          .onPick = [](int) {}}})
          .padding(ui::Edges::horizontal(), 16)
          .padding(ui::Edges::vertical(), 24)
          .frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()});
  return MVNightPage{.stars = MVStar::upper(), .content = column};
}

// The confetti at one moment of its show, over the night.
ui::View confettiAt(double ms) {
  // The canvas runs this lambda when it draws, after confettiAt has returned, so ms is captured by
  // value. The size is also known just at that point, which is why the frame is worked out inside
  // the lambda and not before it.
  return MVNightPage{.stars = MVStar::upper(),
                     .content = ui::Canvas([ms](ui::GraphicsContext& g, ui::Size size) {
                       MVSlowConfetti::draw(g, MVSlowConfetti::frame(ms, size));
                     })};
}

// Rows set pieces side by side in contrasting states, so a change of look can be compared at once:
// the timer chip running and released, the tiles off and on a sheet, a reason chip on and off.
ui::View roomPieces() {
  auto chip = [](const char* glyph, const char* title, bool on) {
    return ui::View(MVReasonChip{.systemImage = glyph, .title = title, .on = on, .action = [] {}});
  };
  return nightSheet({
      {"Start", ui::HStack({.spacing = 16},
                           {holdControl(), ui::View(MVHoldToStart{.size = 150,
                                                                  .label = "Hold me",
                                                                  .holdingLabel = "Keep holding",
                                                                  .startingLabel = "Starting",
                                                                  .actionLabel = "Start",
                                                                  .onDone = [] {}})})},
      {"Timer",
       ui::HStack(
           {.spacing = 12},
           {MVTimerChip{.text = "4:32", .fraction = 0.25, .doneText = "I'm okay", .onDone = [] {}},
            MVTimerChip{.text = "0:00",
                        .fraction = 0,
                        .released = true,
                        .doneText = "I'm okay",
                        .onDone = [] {}}})},
      {"Tiles", ui::VStack({.spacing = 12}, {tiles(), tiles(true)})},
      {"Reasons", ui::VStack({.spacing = 10},
                             {MVReasonCard{.systemImage = "star.fill", .title = "Be there"},
                              ui::HStack({.spacing = 10},
                                         {chip("moon.fill", "Sleep better", true),
                                          chip("heart", "For the people I love most", false)})})},
      {"Lines", ui::VStack({.spacing = 6}, {MVLockLine{.text = "Opens at 21:30", .locked = false},
                                            MVLineDots{.count = 5, .on = 2}})},
  });
}

// Every game picture in a square and in a wide frame, and the two sizes of card.
ui::View games() {
  std::vector<ui::View> thumbs;
  // The loop follows kGameArts, so a picture added there appears here with no change. Each one
  // takes a width of 110 and the gaps take 12, so n pictures need 110n + 12(n - 1); three, for
  // example, take 354.
  for (const MVGameArt art : kGameArts)
    thumbs.push_back(ui::View(MVGameThumb{.art = art})
                         .frame(110, 110)
                         .background(ui::fill(ui::RoundedRectangle(18), MVColor::night700)));
  // The list of pictures is moved into its row, so thumbs must not be used again below. The large
  // card sets big and a thumb height of 110; the small ones leave big at its default and use 86,
  // and they share one row aligned at the top.
  return nightSheet({
      {"Pictures", ui::HStack({.spacing = 12}, std::move(thumbs))},
      {"Large", MVGameCard{.art = MVGameArt::radialFit,
                           .title = "Radial fit",
                           .line = "Turn the rings until the segments meet",
                           .big = true,
                           .thumbHeight = 110,
                           .action = [] {}}},
      {"Small", ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 10},
                           {MVGameCard{.art = MVGameArt::trafficRide,
                                       .title = "Night ride",
                                       .line = "Weave through the lanes",
                                       .thumbHeight = 86,
                                       .action = [] {}},
                            MVGameCard{.art = MVGameArt::sandGarden,
                                       .title = "Sand garden",
                                       .line = "Rake slow lines round the stones",
                                       .thumbHeight = 86,
                                       .action = [] {}}})},
  });
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  // The confetti entries need lambdas because confettiAt takes a moment, while the other builders
  // take no argument and can be named directly. The moments are in milliseconds, so 6000 is six
  // seconds into the show.
  std::vector<ui::samples::SampleView> all{
      {"urge-night-room", {390, 844}, nightRoom},
      {"urge-night-room-running", {390, 844}, nightRoomRunning},
      {"urge-confetti-start", {390, 844}, [] { return confettiAt(0); }},
      {"urge-confetti-6s", {390, 844}, [] { return confettiAt(6000); }},
      {"urge-room-pieces", {420, 900}, roomPieces},
      {"urge-games", {420, 760}, games},
  };
  // The call returns a temporary vector, which the range-for keeps alive until the loop ends, so
  // its elements can be moved out instead of copied. The qualified name matters: a plain samples()
  // here would call this function again without end.
  for (ui::samples::SampleView& s : slip_samples::samples()) all.push_back(std::move(s));
  for (ui::samples::SampleView& s : partner_samples::samples()) all.push_back(std::move(s));
  return all;
}

}  // namespace MarvaneUrge
