#pragma once

// The body of a sheet that shows an operation of named steps while it runs: a head saying
// what is happening beside the caller's lead view, the steps entering one by one as rows
// with a working indicator that turns into a check mark (done) or a fix button (failed),
// then the done or failed head and a full-width button. The caller only reports each step's
// state; the pacing (tick_plan.hpp) and the motion are the sheet's own, from the time since
// it opened. A tap on the lead skips the pacing. Meant for a sheet of sheet_scaffolding.hpp:
//
//   ui::View(mvStandardSheet(MVTickingSheet{.rows = steps, .states = states, .working = …,
//                                           .lead = [](MVTickPhase p) { return mascot(p); },
//                                           .busy = spinner}))

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/sheets/tick_plan.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

enum class MVTickState { working, on, failed };
enum class MVTickPhase { working, done, failed };

struct MVTickRow {
  std::string id;
  std::string glyph;
  MVIconTile::Hue hue = MVIconTile::Hue::brand;
  std::string title;
  std::string subtitle;
};

struct MVTickHead {
  std::string title;
  std::string line;
  std::optional<std::string> eyebrow{};
};

struct MVTickWords {
  std::string working;  // read for a row's working indicator
  std::string on;       // read for a row's check mark
  std::string fix;      // a failed row's button
  std::string skip;     // read for the lead while working
};

// The check mark of a done row.
ui::View MVTickMark();

// When each step was first reported done or failed, kept by row, so that a change of the
// list of steps leaves finished steps finished.
class MVTickRecord {
 public:
  // Notes `states` at `now` (ms since the sheet opened): a done or failed step keeps its
  // first time; a working one loses both. A row without an id counts by its position.
  void record(const std::vector<MVTickRow>& rows, const std::vector<MVTickState>& states,
              MVMillis now);
  MVMoments doneAt(const std::vector<MVTickRow>& rows, std::size_t count) const;
  MVMoments failAt(const std::vector<MVTickRow>& rows, std::size_t count) const;

 private:
  static std::string keyOf(const std::vector<MVTickRow>& rows, std::size_t i);
  std::map<std::string, MVMillis> done_;
  std::map<std::string, MVMillis> failed_;
};

// The feedback of a change of the ticks passed to `now`: success on the last row's tick,
// else a light impact of n × 0.1 + 0.5, never above 1.
ui::SensoryFeedback tickFeedback(int now, std::size_t rows);

struct MVTickingSheet {
  std::vector<MVTickRow> rows;
  std::vector<MVTickState> states;
  MVTickHead working;
  MVTickHead done;
  MVTickHead failed;
  std::string button;
  std::string failedButton;
  MVTickWords words;
  std::function<void()> onButton{};
  std::function<void()> onFix{};
  std::function<ui::View(MVTickPhase)> lead{};
  ui::View busy{};

  ui::View body(ui::Context& ctx) const;

  // The column as it stands `t` ms after opening, for the plan of `doneAt`, `failAt` and
  // `skip`; `onSkip` is the lead's tap. The sheet draws this on every frame.
  ui::View column(MVMillis t, const MVTickPlan& plan, bool still,
                  std::function<void()> onSkip) const;
};

}  // namespace MarvaneDesign
