#pragma once

// Whether a community page's top chrome (the top bar, the chip row, the new-thread button) is
// folded, decided from the page's scroll samples. The decision is sticky: folding or unfolding
// needs a run of at least `travel` points in one direction made while the reader drives the
// scroll, so jitter and the page's own scrolling never flip it.
//
//   auto fold = std::make_shared<MVChromeFold>();               // one per page
//   feed = mvChromeFold(ui::ScrollView(cards), fold, onThreads);
//   MVCommunityTopBar{.folded = fold->folded(), .onUnfold = [fold] { fold->unfold(); }, ...}
//
// A feed scroller of the page passes its phases on itself (FeedScrollerOptions::onPhaseChange
// to MVChromeFold::setPhase); on a plain scroll view the modifier counts the reader's wheel
// as driving the move it makes.

#include <memory>
#include <optional>

#include "agent/ui/feed_scroller.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

// The rule on its own: thresholds and the run so far, one pure step per sample.
struct MVChromeFoldLogic {
  struct Sample {
    double fromTop = 0;  // the content's offset from its top; negative while pulled down
    double range = 0;    // how far the content can scroll
    friend bool operator==(const Sample&, const Sample&) = default;
    static Sample of(const ui::ScrollGeometry& geometry);
  };

  double foldAfter = 64;     // a downward run folds only beyond this position
  double unfoldWithin = 24;  // at or above this offset from the top the chrome is always open
  double travel = 28;        // the least run in one direction that folds or unfolds
  bool folded = false;
  std::optional<double> last{};      // the previous sample's clamped position
  std::optional<double> runStart{};  // where the current run began
  std::optional<bool> runDown{};     // the run's direction: true away from the top

  // Takes one sample, `driven` when the reader moves the scroll, and returns the decision.
  bool take(Sample sample, bool driven);
  void reset();
  // Open, forgetting the run but not where the content stood.
  void unfold();

  friend bool operator==(const MVChromeFoldLogic&, const MVChromeFoldLogic&) = default;
};

// The page's fold: one logic value, and `folded` published only when it flips.
class MVChromeFold final : public ui::Observable {
 public:
  bool folded() const { return folded_; }
  void setFolded(bool folded);
  bool driven() const { return driven_; }
  // The scroll's phase: the reader drives it while tracking or decelerating after a fling.
  void setPhase(ui::ScrollPhase phase);
  void setDriven(bool driven) { driven_ = driven; }
  const MVChromeFoldLogic& logic() const { return logic_; }

  void take(MVChromeFoldLogic::Sample sample);
  // The side changed: open, with no run remembered.
  void reset();
  // The reader tapped the folded bar.
  void unfold();

 private:
  MVChromeFoldLogic logic_{};
  bool folded_ = false;
  bool driven_ = false;
};

// Feeds `fold` from the scroll view inside `scroller` while `enabled` and no screen reader runs
// (a reader of the screen always finds the chrome open); turning inactive unfolds it. A fold
// that is absent leaves the view as it is.
ui::View mvChromeFold(ui::View scroller, std::shared_ptr<MVChromeFold> fold, bool enabled);

}  // namespace MarvaneCommunity
