#pragma once

// A snapshot of what is known about Safari and the product's Safari
// extension, gathered by whoever shows the Safari page: the handler's status
// file, Safari's answers, whether and since when Safari runs, the
// watchdog's state and a sign of another copy of the product. The Safari
// set-up steps (safari_steps.hpp) are derived from it.

#include <optional>

#include "lib/browsers/safari_status.hpp"
#include "lib/browsers/safari_watch_state.hpp"
#include "platform/core/date.hpp"

namespace MacBrowsers {

struct SafariFacts {
  // How long the sign of another copy of the product counts; for the
  // gatherer, no derivation here reads it.
  static constexpr double otherMarvaneFresh = 600;

  bool read = false;                            // gathered; while false every verdict is checking
  SafariStatus status{};                        // what the Safari handler recorded
  std::optional<bool> enabled{};                // Safari's answer: the extension switched on
  bool notFound = false;                        // Safari cannot find the extension at all
  bool wasOn = false;                           // it was switched on at some earlier time
  std::optional<platform::Date> onSince{};      // switched on since
  std::optional<bool> safariRunning{};          // absent when the gatherer has no answer
  std::optional<platform::Date> safariSince{};  // the running Safari's launch
  std::optional<SafariWatchState> watch{};      // the watchdog's current state
  bool otherMarvane = false;               // another copy has its own Safari extension switched on
  std::optional<platform::Date> readAt{};  // when gathered

  // Before anything was gathered.
  static SafariFacts unread() { return {}; }

  // The status is not older than the switch-on.
  bool reportIsCurrent() const;
  // The watchdog's stage while Safari runs and the extension has not been
  // heard since the episode began.
  std::optional<SafariStage> silence() const;
  // The extension (or Safari) has just been switched on and its first report
  // is still due: for 300 s, or while the status holds only an older beat.
  bool awaitingReport() const;

  bool operator==(const SafariFacts&) const = default;
};

}  // namespace MacBrowsers
