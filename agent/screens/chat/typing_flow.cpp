/*
 * Decides who is drawn as typing and whether the notch is up, from lists and clock times that the
 * caller passes in. Each change goes to react, which updates the drawn people at once and may
 * leave one delayed step; fire carries that step out when its time has come. Both work on the same
 * drawn list, visibility and time of showing. The two free functions at the end keep no state and
 * work out the dots' pulse and the overflow text.
 */
#include "agent/screens/chat/typing_flow.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneChat {
namespace {

// The pointer leads into the list itself, so it must not be kept once that list changes.
const MVChatTypist* byId(const std::vector<MVChatTypist>& list, const std::string& id) {
  const auto it =
      std::find_if(list.begin(), list.end(), [&](const MVChatTypist& t) { return t.id == id; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

std::vector<MVChatTypist> MVChatTypingFlow::merged(const std::vector<MVChatTypist>& shown,
                                                   const std::vector<MVChatTypist>& current) {
  std::vector<MVChatTypist> out;
  out.reserve(shown.size() + current.size());
  for (const auto& s : shown) {
    const MVChatTypist* newer = byId(current, s.id);
    out.push_back(newer ? *newer : s);
  }
  for (const auto& c : current) {
    // Searches the output rather than the old list, so an id that comes twice among the newcomers
    // is added once.
    if (!byId(out, c.id)) out.push_back(c);
  }
  return out;
}

void MVChatTypingFlow::schedule(Step::Kind kind, double due, std::vector<MVChatTypist> typists) {
  pending = Step{.kind = kind, .due = due, .typists = std::move(typists)};
  ++scheduled;
}

void MVChatTypingFlow::react(const std::vector<MVChatTypist>& typists, double now) {
  // Even an unchanged list restarts the wait: a reveal due at 0.15 moves to 0.25 when the same
  // people are reported again at 0.10.
  pending.reset();
  if (!typists.empty()) {
    std::vector<MVChatTypist> next = merged(shown, typists);
    if (next != shown) shown = std::move(next);
    if (!visible) {
      schedule(Step::Kind::reveal, now + revealAfter);
    } else if (typists.size() < shown.size()) {
      // After the merge the drawn list holds all current typists, so a shorter incoming list means
      // someone drawn has stopped. They stay drawn until the prune is due.
      schedule(Step::Kind::prune, now + pruneAfter, typists);
    }
    return;
  }
  if (!visible) {
    shown.clear();
    return;
  }
  // The longer of the two waits wins. Shown at 10 and empty at 10.1, it has 1.1 s left and hides
  // at 11.2; empty at 15, it hides 0.8 s later, at 15.8.
  const double delay = shownAt ? std::max(staysAfterLast, staysUp - (now - *shownAt)) : staysUp;
  schedule(Step::Kind::hide, now + delay);
}

bool MVChatTypingFlow::fire(double now) {
  if (!pending || now < pending->due) return false;
  // Copied first, because the reset below destroys the step that pending holds.
  const Step step = *pending;
  pending.reset();
  switch (step.kind) {
    case Step::Kind::reveal:
      visible = true;
      shownAt = now;
      break;
    case Step::Kind::prune: {
      std::vector<MVChatTypist> kept;
      for (const auto& t : merged(shown, step.typists)) {
        if (byId(step.typists, t.id)) kept.push_back(t);
      }
      shown = std::move(kept);
      break;
    }
    case Step::Kind::hide:
      visible = false;
      shownAt.reset();
      break;
  }
  return true;
}

double typingDotOpacity(double seconds, int index) {
  // A NaN or infinite time would pass through fmod as NaN, so it gets the dimmest value instead.
  if (!std::isfinite(seconds)) return 0.28;
  // Maps one 1.04 s cycle to 0...2, where the first half rises and the second falls. Dot 0 at 0.26
  // s gives p = 0.5 and opacity 0.64; dot 1 at 0 s gives -0.25, which the next line wraps to 1.75.
  double p = std::fmod(seconds - 0.13 * index, 1.04) / 0.52;
  if (p < 0) p += 2;
  const double q = p <= 1 ? p : 2 - p;
  return (3 - 2 * q) * q * q * 0.72 + 0.28;
}

std::string typingOverflow(std::size_t count) {
  // The inner test keeps the unsigned subtraction from wrapping below two people. One person gives
  // "+0", five give "+3", eleven or more give "+9".
  const std::size_t more = count < 11 ? (count >= 2 ? count - 2 : 0) : 9;
  return "+" + std::to_string(more);
}

}  // namespace MarvaneChat
