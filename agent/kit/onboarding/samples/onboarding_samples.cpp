/*
 * Freezes the onboarding views at chosen moments and hands them out as three named samples with
 * their sizes. Each builder picks fixed texts and times, asks the motion functions for the frames
 * at those times and passes the results to the views, so the builders themselves read no clock.
 * Views that show a mascot are given standIn to draw it, and every page gets its padding and
 * colour from page. The builders are local to this file, so onboardingSamples is the one way to
 * reach them.
 */
#include "agent/kit/onboarding/samples/onboarding_samples.hpp"

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/onboarding/motion_kit.hpp"
#include "agent/kit/onboarding/onboarding_chrome.hpp"
#include "agent/kit/onboarding/said_text.hpp"
#include "agent/kit/onboarding/setup_motion.hpp"
#include "agent/kit/onboarding/setup_views.hpp"
#include "agent/kit/onboarding/try_it_motion.hpp"
#include "agent/kit/onboarding/try_it_views.hpp"

namespace MarvaneDesign::look {

namespace {

using L = MVPowerLook;

// A stand-in mascot: a round flame-coloured body with two eyes, squinting when joyful.
ui::View standIn(const stories::MVEmberLook& look) {
  // Proud squints as joy does; every other face gets open eyes, so those faces can't be told apart
  // in the samples.
  const bool joy = look.face == stories::MVFace::joy || look.face == stories::MVFace::proud;
  // The eye keeps its width of 8 and only changes height, 4 when squinting and 12 when open.
  const ui::View eye = ui::fill(ui::Capsule(), MVColor::onBrand).frame(8, joy ? 4 : 12);
  return ui::ZStack({ui::fill(ui::Circle(), MVColor::sun).frame(70, 70),
                     ui::HStack({.spacing = 14}, {eye, eye}).offset(0, -4)})
      .frame({.maxWidth = ui::infinity})
      .frame(std::nullopt, 90);
}

// The order of the modifiers matters: the padding insets the content first, the frame then grows
// to the room offered, and the background comes last so that it colours the whole page and not
// just the content.
ui::View page(ui::View content) {
  return content.padding(20)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(MVColor::page);
}

ui::View narration() {
  // Both lines are timed in one call, so the second line's start follows from the first line's
  // length. The time t below is taken from that start and stays right when the first text is
  // edited, but it needs at least two lines here.
  const MVTelling told = MVTelling::timeLines(
      {"Hi Sam! I'm your streak buddy.", "Let's turn on the shield together, one step at a time."},
      MVSaidPace::brisk, 200);
  const ui::Font font = MVSaidText::sayFont(800, 26, ui::TextStyle::title2);
  // The second line a third of the way into its words, the first line gone.
  const double t = told.said[1].at + 420;
  // One view for each state of a line: still appearing, leaving and at rest. Besides text and
  // colour, the 0.5 and the 0 are what set the last two apart.
  return page(
      ui::VStack({.spacing = 24},
                 {ui::View(MVSaidLines{told.said, t, font, MVColor::text, {told.said[1].text}})
                      .frame({.maxWidth = 320}),
                  ui::View(MVSaidLine{"A line leaving, half gone.", font, MVColor::text3,
                                      std::nullopt, 0.5, MVSaidPace::brisk}),
                  ui::View(MVSaidLine{"A line complete at rest.", font, MVColor::text, std::nullopt,
                                      0, MVSaidPace::brisk})}));
}

// The two brand colours are the same for every step, so only the glyph and the texts vary.
MVPowerSpec spec(const char* glyph, const char* title, const char* sub) {
  return {glyph, MVColor::brand, MVColor::brandLip, title, sub};
}

ui::View setupPage() {
  // Step 1 turns on and step 3 is refused in the same change. A step turning on wins, so the
  // moment is of kind on with k = 1, and row 3 is simply drawn as denied, without its shake.
  const std::vector<L> before{L::done, L::next, L::later, L::later};
  const std::vector<L> after{L::done, L::done, L::next, L::denied};
  const MVPowerMoment moment = MVPowerMoment::between(before, after);
  const double t = 1200;
  const MVPowerSpec specs[] = {spec("shield.fill", "Content filter", "Keeps bad sites away"),
                               spec("cloud.fill", "Private DNS", "Looks names up safely"),
                               spec("lock.fill", "Guardian", "Stops the filter being switched off"),
                               spec("bell.fill", "Notifications", "So we can cheer you on")};
  std::vector<ui::View> rows;
  // The specs and both look lists must all keep four entries, since step looks the row up in each
  // list. At 1200 ms row 1 has finished turning on, and row 2 is next with its ring at (1200 -
  // 950) / 1600, about 0.16.
  for (int i = 0; i < 4; ++i)
    rows.push_back(ui::View(MVPowerRow{specs[i], MVSetupMotion::step(moment, i, false, t), i == 3,
                                       18, "You said no. Tap to try again.", "On"}));
  std::vector<ui::View> ready{
      ui::View(MVReadyRow{"note.text", "Block list", MVReadyState::waiting, "Fix", [] {}}),
      ui::View(MVReadyRow{"arrow.down.to.line", "Downloading rules", MVReadyState::working, "Fix",
                          [] {}}),
      ui::View(
          MVReadyRow{"checkmark.shield.fill", "Filter running", MVReadyState::on, "Fix", [] {}}),
      ui::View(MVReadyRow{"exclamationmark.triangle", "Browser helper", MVReadyState::failed, "Fix",
                          [] {}}),
  };
  // The first shield comes from the same moment and time as the rows, so the two agree; the second
  // is the finished seal and the third a frame of the try-it motion. The buttons' actions are
  // empty because a sample is only looked at.
  return page(ui::VStack(
      {.spacing = 16},
      {ui::View(MVOnboardingProgress{2, 0.45}),
       ui::HStack({.spacing = 20},
                  {ui::View(MVShield{MVSetupMotion::shield(moment, t),
                                     MarvaneCore::EmberStage::spark, true, standIn}),
                   ui::View(MVShield{MVShieldFrame::sealed(), MarvaneCore::EmberStage::spark, true,
                                     standIn}),
                   ui::View(MVShield{MVTryItMotion::shieldBlock(1000),
                                     MarvaneCore::EmberStage::spark, false, standIn})}),
       ui::VStack({.spacing = 0}, std::move(rows)),
       // Still, so the popped check shows at its full size in a single frame.
       ui::VStack({.spacing = 6}, std::move(ready))
           .environment(&ui::EnvironmentValues::reduceMotion, true),
       ui::HStack({.spacing = 16},
                  {ui::View(MVPagerDots{5, 2}),
                   ui::View(MVBeatButton{std::nullopt, MVBeatPlayback(-1, 2500, 0), [] {}}),
                   ui::View(MVBeatButton{"Let's go", MVBeatPlayback::played(), [] {}})})}));
}

// The first two rows show the same view twice, once part-way through its motion and once settled,
// so both states can be compared side by side.
ui::View tryIt() {
  return page(ui::VStack(
      {.spacing = 12},
      {ui::HStack({.spacing = 12},
                  {ui::View(MVSparkLanding{900, "Protected", 0.8, standIn}),
                   ui::View(MVSparkLanding{MVTime::settled, "Protected", 0.8, standIn})}),
       ui::HStack({.spacing = 24},
                  {ui::View(MVPassedHero{600, "Blocked", 1, standIn}),
                   ui::View(MVPassedHero{MVTime::settled, "Blocked", 1, standIn})}),
       ui::View(MVStreakClock{platform::Date(-3723.4)})}));
}

}  // namespace

// The builders are passed as functions and not called here. A new page needs its own entry in this
// list to be rendered at all.
std::vector<ui::samples::SampleView> onboardingSamples() {
  return {
      {"onboarding-narration", {420, 300}, narration},
      {"onboarding-setup", {520, 900}, setupPage},
      {"onboarding-try-it", {600, 640}, tryIt},
  };
}

}  // namespace MarvaneDesign::look
