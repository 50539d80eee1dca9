/*
 * Builds a list of named, sized pictures of the stories and their parts, each frozen at a chosen
 * moment. The small builders turn a time into a finished view on the page colour, and samples()
 * pairs them with names and sizes in closures that draw when called. Parts such as the browser,
 * the pills and the brain take a keyframe or beat time directly. The whole stories take play time
 * instead, so help keyframes are converted first, with the intro's delay added where lines are
 * spoken.
 */
#include "agent/screens/stories/samples/stories_samples.hpp"

#include <set>
#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/stories/brain_story.hpp"
#include "agent/screens/stories/brain_view.hpp"
#include "agent/screens/stories/day_pill.hpp"
#include "agent/screens/stories/everywhere_moment.hpp"
#include "agent/screens/stories/help_browser.hpp"
#include "agent/screens/stories/help_day_pill.hpp"
#include "agent/screens/stories/help_frame.hpp"
#include "agent/screens/stories/help_play.hpp"
#include "agent/screens/stories/help_story.hpp"

namespace MarvaneStories {

namespace {

// The caller's mascot; a plain disc stands in for it here.
ui::View standInMascot() {
  // The disc grows to whatever room it is offered, less 28 on each side, so the view that places
  // it decides its size.
  return ui::fill(ui::Circle(), MarvaneDesign::MVColor::sunTint)
      .padding(28)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity});
}

// The result is fixed by t and compact alone. The outer frame fills the sample and pins the
// content to the top, so spare height shows below it as page colour.
ui::View everywhereAt(double t, bool compact) {
  return ui::View(MVEverywhereMoment{.title = "Everywhere you are",
                                     .line = "Your protection follows you to every device and "
                                             "browser you use.",
                                     .ready = "Ready on this phone",
                                     .tiles = MVEverywhereTile::lineup(),
                                     .t = t,
                                     .compact = compact,
                                     .ember = standInMascot()})
      .padding(16)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

// Both the whole story and the lone pill take their day label from here, so the two read alike.
MVHelpPage helpPage() {
  return {.blocked = "Page blocked", .day = [](int n) { return "Day " + std::to_string(n); }};
}

// The block beat's browser at a keyframe time, as the story places it.
ui::View helpBrowserAt(double t) {
  const MVHelpFrame f = MVHelpFrame::block(t, true);
  // A single frame drives the browser's content and its placing, so the two cannot show different
  // moments. The fill and the page colour come after the fade, which keeps the background solid
  // while the browser itself is still transparent.
  return ui::View(MVHelpBrowser{.frame = f,
                                .page = helpPage(),
                                .typed = MVHelpBrowser::typedPart(f.typed),
                                .caret = f.caret})
      .scaleEffect(f.browserScale, f.browserScale, ui::UnitPoint::bottom())
      .offset(f.knock, f.browserY)
      .opacity(f.browser)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

// The grow beat's day pill at a keyframe time.
ui::View helpPillAt(double t) {
  return ui::View(MVHelpDayPill{.frame = MVHelpFrame::growAt(t), .label = helpPage().day})
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

const std::vector<MVHelpWords>& helpWords() {
  // Entries follow beat order, block then grow, as MVHelpStory expects one per beat. Each has its
  // title first and its spoken lines second. The list is built on the first call and lives on, so
  // returning a reference is sound.
  static const std::vector<MVHelpWords> words{
      {"Blocked before it loads", {"When a page is not safe,", "Kip stops it."}},
      {"Day by day it grows", {"Every clean day counts."}}};
  return words;
}

// The help story at a play time of its opening play, from `playFrom` with `skipped` skips.
ui::View helpStoryAt(MVHelpBeat beat, std::optional<MVHelpBeat> playFrom, int skipped, double t) {
  return ui::View(
             MVHelpStory{
                 .beat = beat,
                 .words = helpWords(),
                 .page = helpPage(),
                 .reading = ui::Binding<MarvaneDesign::MVReadingPace>::constant({skipped}),
                 .playback = ui::Binding<MarvaneDesign::MVBeatPlayback>::constant({}),
                 .playFrom = playFrom,
                 .ember =
                     [](const MarvaneDesign::stories::MVEmberLook&) { return standInMascot(); },
                 .at = t})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

// The play time at which the grow beat, stepped into from block, reaches keyframe time k.
double growPlayTime(double k) {
  // The opening is worked out with the same beat, words, starting beat and skips as the grow
  // samples pass to helpStoryAt. If these drift apart, change may differ and the pictures land on
  // the wrong keyframe. The set starts empty, so no beat counts as already spoken.
  std::set<MVHelpBeat> said;
  const MVHelpPlay p =
      MVHelpPlay::begin(MVHelpBeat::grow, helpWords(), 0, said, MVHelpBeat::block, 0);
  // The inverse of MVHelpSayTimes::keyTime. For k = 1500 this is change plus about 1153.8 ms, and
  // keyTime takes change off and multiplies by 1.3 to get 1500 back.
  return p.times.change + k / MVHelpTimes::speed;
}

// The brain story's day pill while the brain heals from dull, at a beat time.
ui::View brainPillAt(double t) {
  // The healing always starts from the dulled beat's resting frame, so t alone picks the moment.
  return ui::View(
             MVDayPill{.frame = MVBrainFrame::healKeys(MVBrainFrame::rest(MVBrainBeat::dulled), t),
                       .label = [](int n) { return "Day " + std::to_string(n); }})
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

// The brain at a beat time of a beat stepped into forward from the beat before it.
ui::View brainAt(MVBrainBeat beat, double t) {
  // The first beat has none before it and wraps round to healing. The others step back by one raw
  // value, which relies on the beats being numbered in story order.
  const MVBrainBeat before = beat == MVBrainBeat::healthy
                                 ? MVBrainBeat::healing
                                 : static_cast<MVBrainBeat>(rawValue(beat) - 1);
  const MVBrainFrame frame = MVBrainFrame::at(beat, MVBrainFrame::rest(before), true, t);
  std::vector<ui::View> layers{MVBrainView{.frame = frame, .rise = frame.lift}};
  // The pill is left out altogether while its value is 0. When present it is added last, so it
  // lies over the brain, 8 below the top edge.
  if (frame.pill > 0)
    layers.push_back(ui::View(MVDayPill{.frame = frame,
                                        .label = [](int n) { return "Day " + std::to_string(n); }})
                         .padding(ui::Edges::only(ui::Edge::top), 8));
  return ui::ZStack(ui::Alignment::top(), std::move(layers))
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

const std::vector<MVBrainWords>& brainWords() {
  // Here the spoken lines come first and the single title after them, the reverse of the help
  // words. Entries run in the order healthy, flooded, dulled, healing.
  static const std::vector<MVBrainWords> words{
      {{"This is your brain on a calm day."}, "Calm and curious"},
      {{"Then the feed floods it."}, "Flooded"},
      {{"After a while it goes dull."}, "Dulled"},
      {{"Give it time.", "It heals."}, "Healing"}};
  return words;
}

// The brain story at a play time of a play stepped into `beat` from the beat before it.
ui::View brainStoryAt(MVBrainBeat beat, std::optional<MVBrainBeat> playFrom, int skipped,
                      double t) {
  return ui::View(
             MVBrainStory{.beat = beat,
                          .words = brainWords(),
                          .dayLabel = [](int n) { return "Day " + std::to_string(n); },
                          .reading = ui::Binding<MarvaneDesign::MVReadingPace>::constant({skipped}),
                          .playback = ui::Binding<MarvaneDesign::MVBeatPlayback>::constant({}),
                          .playFrom = playFrom,
                          .ember =
                              [](const MarvaneDesign::stories::MVEmberLook&) {
                                // The disc would otherwise take all the height it is offered, so
                                // it is held to 180 here while its width stays open.
                                return standInMascot().frame(std::nullopt, 180);
                              },
                          .at = t})
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::View(MarvaneDesign::MVColor::page));
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  std::vector<ui::samples::SampleView> all;
  // The time is captured by value because the closure outlives the loop. It also ends the name, so
  // a time listed twice would give two samples the same name.
  for (const int t : {0, 600, 1300, 1700})
    all.push_back({"stories-everywhere-" + std::to_string(t), {390, 440}, [t] {
                     return everywhereAt(t, false);
                   }});
  all.push_back(
      {"stories-everywhere-compact", {300, 400}, [] { return everywhereAt(1700, true); }});
  // These keyframes follow the block beat's timings: the start, halfway through typing (500 + 480
  // / 2 = 740), just after the second row is due (1230 + 90 = 1320), between the landing at 1960
  // and the shield at 2150, and the end at 2650.
  for (const int t : {0, 740, 1340, 2000, 2650})
    all.push_back({"stories-help-browser-" + std::to_string(t), {240, 300}, [t] {
                     return helpBrowserAt(t);
                   }});
  // These are the ladder's times for days 0, 7 and 90: its first step, its first ringing day and
  // its last.
  for (const int t : {800, 1500, 2950})
    all.push_back(
        {"stories-help-pill-" + std::to_string(t), {180, 70}, [t] { return helpPillAt(t); }});
  // The block beat played at once (two skips), at keyframe times.
  for (const int k : {0, 740, 1340, 2000, 2650})
    all.push_back({"stories-help-block-" + std::to_string(k), {390, 480}, [k] {
                     // With nothing spoken first, change is 0, so dividing by speed is the whole
                     // conversion: keyframe 2650 is drawn at about 2038 ms.
                     return helpStoryAt(MVHelpBeat::block, std::nullopt, 2, k / MVHelpTimes::speed);
                   }});
  // Its opening spoken first, Kip aside.
  all.push_back({"stories-help-intro", {390, 480}, [] {
                   // With no skips the lines are spoken first. The 1200 is already play time, so
                   // it is not divided by speed.
                   return helpStoryAt(MVHelpBeat::block, std::nullopt, 0, 1200);
                 }});
  for (const int k : {800, 1500, 2950})
    all.push_back({"stories-help-grow-" + std::to_string(k), {390, 480}, [k] {
                     // The name carries the keyframe time but the story is given play time, so
                     // these match the pill samples of the same number.
                     return helpStoryAt(MVHelpBeat::grow, MVHelpBeat::block, 0, growPlayTime(k));
                   }});
  // The same times are used for the healing beat below, so each pill can be compared with the full
  // picture.
  for (const int t : {1160, 3700, 4400})
    all.push_back(
        {"stories-brain-pill-" + std::to_string(t), {180, 70}, [t] { return brainPillAt(t); }});
  const std::pair<MVBrainBeat, std::vector<int>> brainMoments[] = {
      {MVBrainBeat::healthy, {380}},
      {MVBrainBeat::flooded, {250, 1350, 2250, 3200}},
      {MVBrainBeat::dulled, {1000}},
      {MVBrainBeat::healing, {1160, 3700, 4400}}};
  // Looked up by raw value, so the names must keep the beats' order, and a new beat needs its name
  // here or the lookup runs past the end.
  const char* beatNames[] = {"healthy", "flooded", "dulled", "healing"};
  for (const auto& [beat, times] : brainMoments)
    for (const int t : times)
      all.push_back(
          {std::string("stories-brain-") + beatNames[rawValue(beat)] + "-" + std::to_string(t),
           {430, 360},
           [beat = beat, t] { return brainAt(beat, t); }});
  // The whole brain story: its opening spoken first, and the flood after it played at once.
  all.push_back({"stories-brain-story-opening", {420, 520}, [] {
                   return brainStoryAt(MVBrainBeat::healthy, std::nullopt, 0, 900);
                 }});
  all.push_back({"stories-brain-story-flooded", {420, 520}, [] {
                   return brainStoryAt(MVBrainBeat::flooded, MVBrainBeat::healing, 2, 450);
                 }});
  return all;
}

}  // namespace MarvaneStories
