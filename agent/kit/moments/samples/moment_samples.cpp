/*
 * Supplies the moment scenes for rendering, each as a name, a size and a function that builds the
 * view. The builders fill the kit's views with fixed words and empty handlers. The stage-up,
 * update card and updated scenes also take a fixed time, passed on as frozenAt, which lets one
 * builder serve several entries of the list. A single drawn figure stands in for the mascot in
 * these scenes and in the moment page, with flags for its leaf and its eyes.
 */
#include "agent/kit/moments/samples/moment_samples.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/garden/coin.hpp"
#include "agent/kit/moments/celebration_page.hpp"
#include "agent/kit/moments/moment_confetti.hpp"
#include "agent/kit/moments/moment_page.hpp"
#include "agent/kit/moments/stage_up_page.hpp"
#include "agent/kit/moments/update_card.hpp"
#include "agent/kit/moments/update_notes.hpp"
#include "agent/kit/moments/updated_moment.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneDesign::look {

namespace {

// A stand-in mascot in the kit's 260 × 270 art box: a round green body with eyes, a sprout
// on its head once grown, its eyes shut in joy.
ui::View standInMascot(bool grown, bool joy) {
  return ui::Canvas([grown, joy](ui::GraphicsContext& g, ui::Size s) {
    // Everything below uses art box units. Each axis scales by itself: the moment page's 176 × 184
    // slot gives about 0.677 across and 0.681 down.
    g.scaleBy(s.width / 260, s.height / 270);
    // Later shapes cover earlier ones, so the order is body, belly, eyes, leaf.
    ui::Path body;
    body.addEllipse({50, 90, 160, 170});
    g.fill(body, MVPalette::leaf500);
    ui::Path belly;
    belly.addEllipse({85, 150, 90, 90});
    g.fill(belly, MVPalette::leaf300);
    // The eyes sit 25 units either side of the body's middle at x = 130.
    for (double x : {105.0, 155.0}) {
      ui::Path eye;
      if (joy) {
        // Here y grows downward, so a control point at 128 above ends at 140 bends the curve up,
        // to a peak at 134.
        eye.moveTo({x - 10, 140});
        eye.quadTo({x, 128}, {x + 10, 140});
        ui::StrokeStyle st;
        st.lineWidth = 6;
        st.lineCap = ui::LineCap::round;
        g.stroke(eye, MVColor::onBrand, st);
      } else {
        eye.addEllipse({x - 9, 128, 18, 22});
        g.fill(eye, MVColor::onBrand);
      }
    }
    if (grown) {
      ui::Path leaf;
      // The leaf starts and ends at the same point, just inside the top of the body at y = 90, so
      // no gap shows between them.
      leaf.moveTo({130, 92});
      leaf.cubicTo({110, 50}, {150, 30}, {170, 40});
      leaf.cubicTo({165, 70}, {145, 90}, {130, 92});
      g.fill(leaf, MVPalette::leaf600);
    }
  });
}

ui::View celebration() {
  return ui::ZStack(
      {ui::View(MVCelebrationPage{.title = "30 days",
                                  .spoken = "a month of clean days",
                                  .heading = "You did it",
                                  .line = "Thirty days in a row. That took real strength.",
                                  .chip = "30 days",
                                  .rider = "+50 coins",
                                  .riderBadge = ui::View(MVCoin{.size = 28}),
                                  .primary = "Keep going",
                                  .secondary = "Share",
                                  .onPrimary = [] {},
                                  .onSkip = [] {},
                                  .stage = MVCelebrationStandIn{"30"}})});
}

ui::View stageUp(double at) {
  return MVStageUp{.eyebrow = "New stage",
                   .title = "Sprout!",
                   .line = "Ember grew a leaf. Seven days of care did that.",
                   .button = "Continue",
                   .onButton = [] {},
                   .frozenAt = at,
                   .ember =
                       [](const MVStageUpBeat& b) {
                         // The figure takes its leaf and eyes from the beat the page passes in; a
                         // face other than joy leaves the eyes open.
                         return standInMascot(b.grown, b.face == MVStageUpBeat::Face::joy);
                       }};
}

MVUpdateWords words(bool required) {
  // A required update has no quiet label, so there is no word offered for putting it off; the
  // title and line change with it.
  return {.title = required ? "Time to update" : "A new version is here",
          .line = required ? "This version no longer works. Updating takes about a minute."
                           : "It brings fixes and a calmer block page.",
          .stays = "Your limits and streak stay",
          .update = "Update now",
          .quiet = required ? std::nullopt : std::optional<std::string>("Later"),
          .bye = "See you soon!",
          .ember = "Ember"};
}

ui::View updateCard(bool required, double at, bool waving = false) {
  // A plain page with two blank cards, drawn first so that the update card has something to lie
  // over.
  const ui::View screen =
      ui::VStack({.spacing = 12},
                 {ui::Text("Today").font(ui::Font::system(28, ui::FontWeight::bold)),
                  ui::fill(ui::RoundedRectangle(20), MVColor::surface).frame(std::nullopt, 120),
                  ui::fill(ui::RoundedRectangle(20), MVColor::surface).frame(std::nullopt, 120)})
          .foregroundStyle(MVColor::text)
          .padding(20)
          .frame({.maxWidth = ui::infinity,
                  .maxHeight = ui::infinity,
                  .alignment = ui::Alignment::top()})
          .background(ui::View(MVColor::page));
  // The required flag goes in twice, once to choose the words and once to the card itself, and
  // both must agree. The ember function ignores its argument, so the figure looks the same at
  // whatever time is frozen.
  return ui::ZStack(
      {screen, ui::View(MVUpdateCard{.words = words(required),
                                     .required = required,
                                     .waving = waving,
                                     .frozenAt = at,
                                     .onUpdate = [] {},
                                     .onLater = [] {},
                                     .ember = [](int) { return standInMascot(false, false); }})});
}

ui::View updatedMoment(double at) {
  return MVUpdatedMoment{.title = "All updated",
                         .line = "Everything you set up is just as you left it.",
                         .stays = "Your limits stayed on",
                         .go = "Let's go",
                         .emberLabel = "Ember climbs out of the box",
                         .coins = "+20 coins",
                         .frozenAt = at,
                         .onGo = [] {},
                         .ember = [] { return standInMascot(false, true); }};
}

ui::View notes() {
  return ui::VStack(
             {.spacing = 16},
             {ui::View(MVUpdateKeptToast{.text = "Update saved for later. We'll remind you."}),
              ui::View(MVUpdateWaitingCard{.title = "Update ready",
                                           .line = "Takes about a minute",
                                           .button = "Update",
                                           .onUpdate = [] {}})})
      .padding(20)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::View(MVColor::page));
}

ui::View momentPage() {
  // The confetti comes last so it is drawn over the page; it refuses hits, so taps still reach the
  // buttons beneath. The 0.6 fills about 110 of the bar's 184 width.
  return ui::ZStack(
      {ui::View(MVMomentPage{.eyebrow = "Day 7",
                             .title = "One week",
                             .line = "Seven days in a row. Ember is proud of you.",
                             .rider = "+10 coins",
                             .riderBadge = ui::View(MVCoin{.size = 28}),
                             .primary = "Keep going",
                             .secondary = "See my garden",
                             .onPrimary = [] {},
                             .onSkip = [] {},
                             .ember = standInMascot(true, true),
                             .under = ui::View(MVNextStageBar{0.6, "3 days to your next stage"})}),
       ui::View(MVMomentConfetti{})});
}

}  // namespace

std::vector<ui::samples::SampleView> momentSamples() {
  // A builder without arguments is listed by name; the others are wrapped in a lambda that fixes
  // theirs. Entries that share a builder differ by time or flag: 1400, 1900 and 4500 are three
  // points of the same stage-up.
  return {
      {"celebration-page", {390, 760}, celebration},
      {"moment-page", {390, 760}, momentPage},
      {"stage-up-mid-burst", {390, 760}, [] { return stageUp(1400); }},
      {"stage-up-title", {390, 760}, [] { return stageUp(1900); }},
      {"stage-up-settled", {390, 760}, [] { return stageUp(4500); }},
      {"update-card", {390, 760}, [] { return updateCard(false, 2600); }},
      {"update-card-descent", {390, 760}, [] { return updateCard(false, 1000); }},
      {"update-card-waving", {390, 760}, [] { return updateCard(false, 2600, true); }},
      {"update-card-required", {390, 760}, [] { return updateCard(true, 520); }},
      {"updated-moment", {390, 760}, [] { return updatedMoment(1000); }},
      {"update-notes", {390, 240}, notes},
  };
}

}  // namespace MarvaneDesign::look
