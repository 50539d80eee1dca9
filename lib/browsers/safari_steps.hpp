#pragma once

// Safari's set-up checklist and the short verdicts the browsers board and
// the Safari pages show, derived from a snapshot of SafariFacts: the switch,
// access to every website, private windows (when the caller requires them)
// and one test block.
//
//   const auto steps = SafariSteps::make(facts, {.privateNeeded = privateWindowsOff});
//   steps.head;                  // the Safari row's state
//   steps.mark;                  // its tick on the browsers board
//   steps.look;                  // something the user should look at, if any
//   steps.next;                  // the next step of the checklist
//   steps.isDone(SafariSteps::Step::test);
//
// A plain value of verdicts: make() works every one of them out once from
// the facts, and copies stay as cheap as the board needs them. A caller that
// holds only the board's three (head, look, mark) may set those alone.

#include <array>
#include <optional>

#include "lib/browsers/board_mark.hpp"
#include "lib/browsers/safari_facts.hpp"
#include "lib/browsers/safari_watch_state.hpp"
#include "lib/health/layer_state.hpp"

namespace MacBrowsers {

struct SafariSteps {
  // The checklist, with their integer raw values.
  enum class Step { switchOn = 0, everyWebsite = 1, privateWindows = 2, test = 3 };
  enum class Head { checking, notFound, off, lost, partly, on, silent };
  enum class Look { restart, checkSettings, support, anotherMarvane, profiles };

  static constexpr std::array<Step, 4> allSteps{Step::switchOn, Step::everyWebsite,
                                                Step::privateWindows, Step::test};
  // The steps the Safari guide walks through; the test is not one of them.
  static constexpr std::array<Step, 3> guideSteps{Step::switchOn, Step::everyWebsite,
                                                  Step::privateWindows};
  // The step of a raw value; none outside 0 to 3.
  static std::optional<Step> step(int rawValue);

  struct Options {
    bool privateNeeded = false;  // whether the private-windows step is required
  };

  Head head = Head::checking;            // the Safari row's state
  std::optional<Look> look{};            // what the user should look at
  BoardMark mark = BoardMark::checking;  // never `none`
  bool privateNeeded = false;
  bool switchedOn = false;
  std::optional<Step> next{};       // of the whole checklist
  std::optional<Step> guideNext{};  // of the guide
  bool guideDone = false;
  bool someWebsitesOnly = false;  // pages reported, but not access to every website
  bool notHeardYet = false;       // switched on, never heard from
  // The facts' watchdog stage while Safari runs and the extension is silent,
  // and whether its first report is still due.
  std::optional<SafariStage> silence{};
  bool awaitingReport = false;
  std::array<bool, 4> done{};  // by Step's raw value

  static SafariSteps make(const SafariFacts& facts, Options options);

  bool isDone(Step step) const { return done[static_cast<std::size_t>(step)]; }
  bool isRequired(Step step) const { return step != Step::privateWindows || privateNeeded; }

  // The Safari layer's health refined by the look: silence degrades any
  // state, another copy or missing profiles only a state that is on.
  MacHealth::LayerState layerState(const MacHealth::LayerState& state) const;

  bool operator==(const SafariSteps&) const = default;
};

}  // namespace MacBrowsers
