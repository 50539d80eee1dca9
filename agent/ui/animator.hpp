#pragma once

// Animates between the frames a view host builds. Each drawing is known by the view
// that drew it (its identity) and its place among that view's drawings; when a build
// changes a drawing under an animation (a transaction's, or an animation modifier's
// whose value changed around it), the drawing moves from where it was shown to where
// it now goes: frames and transforms, colours and opacity. Drawings that appear or
// disappear under an animation come and go by their transitions; removed ones are kept
// on screen until they have gone. With reduce motion, nothing moves or scales: changes
// and transitions become cross-fades.
//
//   animator.commit(host.displayList(), {.records = ..., .transaction = ..., .now = t});
//   renderer.draw(animator.frame(t));   // each frame until !animator.isAnimating(t)

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "agent/ui/display_list.hpp"
#include "agent/ui/internal/graph.hpp"
#include "agent/ui/transaction.hpp"

namespace ui {

struct Commit {
  const std::vector<internal::AnimationRecord>* records = nullptr;  // by subtree
  std::optional<Transaction> transaction{};
  double now = 0;
  bool reduceMotion = false;
};

class Animator {
 public:
  // Takes a newly built frame. Its items' sources must be alive for this call.
  void commit(const DisplayList& list, const Commit& commit);
  // The same for a frame that is shared and never changed after: it is held, not copied,
  // until the next commit.
  void commit(std::shared_ptr<const DisplayList> list, const Commit& commit);
  // What to show at `now`.
  DisplayList frame(double now) const;
  bool isAnimating(double now) const;

 private:
  using Key = std::pair<internal::Identity, std::size_t>;  // view, its n-th drawing
  struct Entry {
    Key key;
    // In the frame held (its source may be gone: never read), or in `own` for a drawing kept
    // after its frame, as one that leaves.
    const DisplayItem* item = nullptr;
    std::shared_ptr<const DisplayItem> own;
    // The view and the views around it: in the frame's shared list of them, or its own with
    // `own`.
    std::uint32_t ancestryAt = 0, ancestryLength = 0;
    std::vector<internal::Identity> ownAncestry;
    Transition transition;
    Rect transitionFrame;
  };
  enum class Phase { change, insert, remove };
  struct Track {
    Phase phase;
    DisplayItem from;
    Animation animation;
    double start;
    bool reduceMotion;
  };

  std::optional<Animation> animationFor(std::span<const internal::Identity> ancestry,
                                        const Commit& c) const;
  // An entry's views, from the list its frame shares (`pool`) unless it has its own.
  static std::span<const internal::Identity> ancestry(const Entry& e,
                                                      const std::vector<internal::Identity>& pool);
  DisplayItem shown(const Entry& e, double now) const;

  std::shared_ptr<const DisplayList> list_;  // the frame entries_ point into
  std::vector<Entry> entries_;
  std::vector<internal::Identity> ancestries_;  // the entries' views, one after another
  // The entries' keys in order, each with its entry's place (from 1), for the next commit.
  std::vector<std::pair<Key, std::size_t>> sortedKeys_;
  std::vector<std::pair<std::size_t, Entry>> removed_;  // drawn after entries_[first - 1]
  std::map<Key, Track> tracks_;
  bool first_ = true;
};

}  // namespace ui
