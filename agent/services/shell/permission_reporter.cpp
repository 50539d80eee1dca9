/*
 * Runs permission checks that go from the main loop to the probe queue and back. check() asks
 * flight_ for a turn, startProbes() posts the two probes, and finish() weighs their answers with
 * this process's own readings through finishCheck(). finish() then shows wanted prompts, restarts
 * the agent or brings the note up to date, and starts one more check if one was asked for
 * meanwhile. Requests leave flags that the next finish() takes and clears.
 */
#include "agent/services/shell/permission_reporter.hpp"

#include "lib/health/agent_permissions_note.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"

namespace MarvaneShell {

using MacHealth::MacPermission;
using MacHealth::PermissionState;

// self_ holds a plain pointer back to this object and serves as a sign of life: posted work keeps
// a weak reference, which no longer locks once the reporter is gone.
AccessibilityReporter::AccessibilityReporter(Seams environment)
    : env_(std::move(environment)), self_(std::make_shared<AccessibilityReporter*>(this)) {}

void AccessibilityReporter::check() {
  if (flight_.ask()) startProbes();
}

void AccessibilityReporter::startProbes() {
  std::weak_ptr<AccessibilityReporter*> weak = self_;
  // The task takes its own copy of the probe function and a reference to the main executor, so it
  // does not touch the reporter from the probe queue. The main executor must outlive the task.
  env_.probes.post([weak, probe = env_.probe, &main = env_.main] {
    const Answers answers{.accessibility = probe(MacPermission::accessibility),
                          .screen = probe(MacPermission::screenRecording)};
    main.post([weak, answers] {
      // Locked only back on the main loop; if the reporter has gone meanwhile, the answers are
      // dropped.
      if (auto self = weak.lock()) (*self)->finish(answers);
    });
  });
}

void AccessibilityReporter::askAccessibility() {
  // Set before check(), so the request survives when a check is already in flight: that check's
  // finish() takes it.
  promptWanted_ = true;
  check();
}

void AccessibilityReporter::askScreenRecording() {
  screenPromptWanted_ = true;
  check();
}

void AccessibilityReporter::noteGuardRefusal() {
  guardRefused_ = true;
  check();
}

void AccessibilityReporter::finish(const Answers& answers) {
  const platform::Date now = env_.clock.now();
  const bool ownTrust = env_.own.accessibilityTrusted();
  // The own reading is needed only when the probe gave no answer; finishCheck() ignores it
  // otherwise.
  const bool ownScreen = answers.screen ? false : env_.own.screenCaptureAllowed();
  // Taken and cleared at once, so one refusal weighs on one check only.
  const bool refused = std::exchange(guardRefused_, false);
  const CheckOutcome outcome = finishCheck({.accessibilityAnswer = answers.accessibility,
                                            .screenAnswer = answers.screen,
                                            .ownTrust = ownTrust,
                                            .ownScreen = ownScreen,
                                            .guardRefused = refused,
                                            .restarts = env_.readRestarts(),
                                            .now = now});
  // The wish is spent even when no prompt follows. After a prompt at second 100, an ask handled at
  // 105 shows nothing and is not made up for at 110; it takes a new ask.
  if (shouldPrompt(std::exchange(screenPromptWanted_, false), outcome.screenRecording,
                   lastScreenPrompt_, now)) {
    lastScreenPrompt_ = now;
    env_.log.notice("asked for Screen Recording");
    env_.prompt(MacPermission::screenRecording);
  }
  if (shouldPrompt(std::exchange(promptWanted_, false), outcome.accessibility, lastPrompt_, now)) {
    lastPrompt_ = now;
    env_.log.notice("asked for Accessibility");
    env_.prompt(MacPermission::accessibility);
  }
  if (outcome.restart) {
    env_.log.notice("Accessibility is allowed but this Agent can't use it: starting a fresh one");
    // Stored before the process ends, because the next process reads this list when it decides
    // whether to restart again.
    env_.storeRestarts(restartsAfterRenewal(outcome.recentRestarts, now));
    // Clears the flight, with any check noted in it, since the return below skips finished().
    // Should restart() come back, a later check() could still start.
    flight_ = CheckFlight{};
    env_.restart();
    return;
  }
  // On the first check nothing has been written, so a note is due whatever the states are. Later
  // the file is read as well, and a note that was removed or changed is written again.
  if (written_ != outcome.accessibility || writtenScreen_ != outcome.screenRecording ||
      !noteIsCurrent(outcome.accessibility, outcome.screenRecording)) {
    writeNote(outcome.accessibility, outcome.screenRecording, answers.accessibility);
  }
  if (flight_.finished()) startProbes();
}

bool AccessibilityReporter::noteIsCurrent(PermissionState accessibility,
                                          PermissionState screen) const {
  const auto bytes = platform::fs::readFileIfPresent(env_.note);
  // The result has two layers, and if either is empty there is no content to compare, so the note
  // counts as out of date.
  if (!bytes || !*bytes) return false;
  const auto note = MacHealth::AgentPermissionsNote::decode(**bytes);
  // A note left by an earlier process has another pid and is replaced even when its states match.
  return note && note->pid == env_.pid &&
         note->state(MacPermission::accessibility) == accessibility &&
         note->state(MacPermission::screenRecording) == screen;
}

void AccessibilityReporter::writeNote(PermissionState accessibility, PermissionState screen,
                                      std::optional<bool> answer) {
  const MacHealth::AgentPermissionsNote note(
      env_.pid, env_.launchedAt, env_.build, env_.clock.now(),
      {{MacPermission::accessibility, accessibility}, {MacPermission::screenRecording, screen}});
  const auto bytes = note.encoded();
  if (!bytes) return;
  try {
    platform::fs::writeFileAtomically(env_.note, *bytes);
  } catch (const platform::fs::FsError& error) {
    // written_ stays as it was and changed() is not called, so the next check finds the states
    // still unwritten or the file out of date and tries again.
    env_.log.error("couldn't write the permissions note: %{public}s",
                   {platform::logPublic(std::string(error.what()))});
    return;
  }
  // What this desktop was asked: whether a fresh probe copy could read other programs'
  // accessibility trees over the session's accessibility bus.
  const char* asked = !answer   ? "no answer from a fresh probe"
                      : *answer ? "a fresh probe reads the accessibility bus"
                                : "a fresh probe cannot read the accessibility bus";
  env_.log.notice(
      "Accessibility: %{public}s (%{public}s); Screen Recording: %{public}s",
      {platform::logPublic(std::string(platform::rawValue(accessibility))),
       platform::logPublic(asked), platform::logPublic(std::string(platform::rawValue(screen)))});
  // Remembered only after the file is in place, and announced last, so that a listener reading the
  // note finds the new states.
  written_ = accessibility;
  writtenScreen_ = screen;
  env_.changed();
}

}  // namespace MarvaneShell
