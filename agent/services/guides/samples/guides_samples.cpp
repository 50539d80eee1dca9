/*
 * Builds the sample views of the browser guides from fixed data, so that the same picture can be
 * drawn without a live browser. Each builder fills a state value, pairs it with English words and
 * callbacks that do nothing, and sets the wide layout in the environment. The Safari states all
 * start from safariPartly and are adjusted on a local copy. The table at the end ties each builder
 * to a name and a canvas size and does not call it.
 */
#include "agent/services/guides/samples/guides_samples.hpp"

#include <memory>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/ember/ember_environment.hpp"
#include "agent/screens/ember/ember_runtime.hpp"
#include "agent/services/guides/pages/browsers_page.hpp"
#include "agent/services/guides/pages/door_cover.hpp"
#include "agent/services/guides/pages/door_guide.hpp"
#include "agent/services/guides/pages/safari_page.hpp"
#include "agent/services/guides/pages/setup_guides.hpp"

namespace MarvaneGuides {
namespace {

using MacBrowsers::BoardMark;
using MacBrowsers::LockedBrowser;
using Board = MarvaneBrowsers::BrowsersBoard;
using Steps = MacBrowsers::SafariSteps;

// The table is a function static: it is constructed on first use and outlives the views whose
// words are made from it.
const MarvaneCore::StringTable& english() {
  static const MarvaneCore::StringTable table;
  return table;
}

// Joins names as an English sentence would, with no comma before the "and": one name stands alone,
// two give "A and B", three give "A, B and C". An empty list gives an empty string. The first name
// is tested before the last, so a single name gets no "and" in front of it.
std::string englishList(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i)
    out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return out;
}

// The common starting point for the Safari samples: switched on, the first step done, website
// access next. It is returned by value, so what one sample changes on top does not reach the
// others.
Steps safariPartly() {
  Steps steps;
  steps.head = Steps::Head::partly;
  steps.mark = BoardMark::setUp;
  steps.switchedOn = true;
  steps.next = Steps::Step::everyWebsite;
  steps.done[0] = true;
  return steps;
}

// A board whose four rows each carry a different mark (on, setUp, needsLook, off), so one picture
// shows them all. Its Safari part is the same half-finished state the Safari samples start from.
Board sampleBoard() {
  Board board;
  board.protection = {Board::Protection::Kind::setUp};
  board.safari = safariPartly();
  board.browsersRead = true;
  board.privateWindowsOff = true;
  board.requireMarvane = true;
  board.otherBrowsers = Board::OtherBrowsers::closed;
  using A = Board::Action;
  // The last two values of a row are its optional actions. Chrome has neither, Brave and Firefox
  // have one, and Edge has both, so the row layout is seen with zero, one and two.
  board.rows = {
      {LockedBrowser::chrome, BoardMark::on, Board::Line::connected(2), std::nullopt, std::nullopt},
      {LockedBrowser::brave,
       BoardMark::setUp,
       {Board::Line::Kind::addAndConnect},
       A{A::Kind::addFromStore, LockedBrowser::brave},
       std::nullopt},
      {LockedBrowser::firefox,
       BoardMark::needsLook,
       {Board::Line::Kind::reopenToFinish},
       A{A::Kind::reopen, LockedBrowser::firefox},
       std::nullopt},
      {LockedBrowser::edge,
       BoardMark::off,
       {Board::Line::Kind::switchedOff},
       A{A::Kind::connect, LockedBrowser::edge},
       A{A::Kind::openExtensions, LockedBrowser::edge}},
  };
  return board;
}

// The busy entry equals the action in the Firefox row of sampleBoard, browser included. Keep the
// two in step when changing the rows, or the busy action no longer belongs to a row on the board.
ui::View browsersPage() {
  using A = Board::Action;
  return ui::View(BrowsersPage{
                      .board = sampleBoard(),
                      .busy = {A{A::Kind::reopen, LockedBrowser::firefox}},
                      .doorHeld = std::string("Held by your Uninstall lock until 12 March"),
                      .adopted =
                          MacBrowsers::AdoptedNote{.browser = "chrome", .sites = 12, .keywords = 3},
                      .perform = [](const BrowsersPageAction&) {},
                      .words = BrowsersWords(english(), englishList)})
      .background(MarvaneDesign::MVColor::page)
      .environment<MarvaneDesign::mvLayout>(MarvaneDesign::MVLayout::wide);
}

// Safari switched on but not yet let into every website, with Safari asking for a restart.
ui::View safariPage() {
  using namespace MarvaneEmber;
  // Static, so the bundle is constructed on the first call, reused by later ones and still alive
  // while the returned view is. The EmberRuntime below is made anew for each call.
  static const EmberBundle bundle{MARVANE_EMBER_BUNDLE};
  Steps steps = safariPartly();
  steps.look = Steps::Look::restart;
  steps.awaitingReport = true;
  return ui::View(SafariPage{.steps = steps,
                             .restarting = false,
                             .note = std::string("Safari asked to restart at 09:12."),
                             .perform = [](SafariPageAction) {},
                             .words = BrowsersWords(english(), englishList)})
      .background(MarvaneDesign::MVColor::page)
      .environment<MarvaneDesign::mvLayout>(MarvaneDesign::MVLayout::wide)
      .environment<emberRuntime>(std::make_shared<EmberRuntime>(bundle))
      .environment<emberPictures>(picturesIn(bundle.folder));
}

// Three door guides side by side, in the panel's width: add, connect and done.
ui::View doorGuides() {
  using Ask = MacBrowsers::BrowserDoor::Ask;
  // Collected in a vector because the stack takes its children as a list; the order of the states
  // in the loop is their order from left to right.
  std::vector<ui::View> guides;
  for (const DoorGuideState state :
       {DoorGuideState::shutFor(Ask::add), DoorGuideState::shutFor(Ask::switchedOff),
        DoorGuideState::done()})
    guides.push_back(ui::View(DoorGuide{.browser = LockedBrowser::chrome,
                                        .state = state,
                                        .words = BrowsersWords(english(), englishList),
                                        .perform = [](DoorGuideAction) {}})
                         .frame(340.0, std::nullopt, ui::Alignment::top()));
  // Three guides of 340, two gaps of 24 and 24 of padding on both sides make 1020 + 48 + 48 =
  // 1116, the width given in samples(). The unbounded frame comes before the background so that
  // the page colour fills the whole canvas and not just the guides.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 24}, std::move(guides))
      .padding(24)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(MarvaneDesign::MVColor::page)
      .environment<MarvaneDesign::mvLayout>(MarvaneDesign::MVLayout::wide);
}

// The Safari guide part way, and the lock-in guide waiting for two browsers, one reopening.
ui::View setupGuides() {
  using namespace MarvaneEmber;
  static const EmberBundle bundle{MARVANE_EMBER_BUNDLE};
  Steps steps = safariPartly();
  // safariPartly sets next but leaves guideNext at its default, so the guide's step is set here,
  // to the same one.
  steps.guideNext = Steps::Step::everyWebsite;
  MacBrowsers::LockInSteps lockIn{.installed = true,
                                  .toReopen = {LockedBrowser::chrome, LockedBrowser::firefox}};
  // Two guides of 340, one gap of 24 and the padding make 680 + 24 + 48 = 752, the width given in
  // samples(). A change to any of these needs the other changed too.
  return ui::HStack({.alignment = ui::VerticalAlignment::top(), .spacing = 24},
                    {ui::View(SafariGuide{steps, [] {}, BrowsersWords(english(), englishList)})
                         .frame(340.0, std::nullopt, ui::Alignment::top()),
                     ui::View(LockInGuide{lockIn,
                                          {LockInGuideAction::reopen(LockedBrowser::chrome)},
                                          [](const LockInGuideAction&) {},
                                          BrowsersWords(english(), englishList)})
                         .frame(340.0, std::nullopt, ui::Alignment::top())})
      .padding(24)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(MarvaneDesign::MVColor::page)
      .environment<MarvaneDesign::mvLayout>(MarvaneDesign::MVLayout::wide)
      .environment<emberRuntime>(std::make_shared<EmberRuntime>(bundle))
      .environment<emberPictures>(picturesIn(bundle.folder));
}

// The time text ignores the date it is given and returns a fixed string, so the picture does not
// depend on the clock or the time zone. Unlike the other builders, this one sets no page
// background.
ui::View doorCover() {
  using namespace MarvaneEmber;
  static const EmberBundle bundle{MARVANE_EMBER_BUNDLE};
  return ui::View(DoorCoverView{.state = {LockedBrowser::brave, MacBrowsers::BrowserDoor::Ask::add,
                                          CoverPassState::available()},
                                .words = BrowsersWords(english(), englishList),
                                .timeText = [](platform::Date) { return std::string("14:05"); },
                                .perform = [](DoorCoverAction) {}})
      .environment<MarvaneDesign::mvLayout>(MarvaneDesign::MVLayout::wide)
      .environment<emberRuntime>(std::make_shared<EmberRuntime>(bundle))
      .environment<emberPictures>(picturesIn(bundle.folder));
}

}  // namespace

// The samples that install an EmberRuntime are the ones with a closing hook that updates the host
// once more. The empty braces and the zero before it only fill the positions up to that last
// member.
std::vector<ui::samples::SampleView> samples() {
  return {
      {"guides-browsers-page", {960, 1100}, browsersPage},
      {"guides-door-guides", {1116, 760}, doorGuides},
      {"guides-setup-guides",
       {752, 900},
       setupGuides,
       {},
       0,
       [](ui::ViewHost& host) { host.update(); }},
      {"guides-door-cover",
       {1200, 800},
       doorCover,
       {},
       0,
       [](ui::ViewHost& host) { host.update(); }},
      // The mascot loads as it appears: one more update shows it.
      {"guides-safari-page",
       {900, 1100},
       safariPage,
       {},
       0,
       [](ui::ViewHost& host) { host.update(); }},
  };
}

}  // namespace MarvaneGuides
