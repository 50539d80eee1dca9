#pragma once

// Whether the agent may end when asked to: a person's quit is refused while the Uninstall lock
// holds; the system ending the session (a shutdown, a restart, a logout, seen through logind)
// and the agent's own restart always go through.
//
//   switch (MarvaneShell::decideQuit(QuitReason::person, watcher ? lockHolds() : std::nullopt))
//     case QuitAnswer::terminateCancel: log "quit refused: the Uninstall lock holds"

#include <optional>

#include "lib/policy/policy_document.hpp"
#include "platform/core/date.hpp"

namespace MarvaneShell {

enum class QuitReason {
  person,        // a signal or a quit from the desktop, with no session ending
  systemEnding,  // logind: the machine shuts down or restarts, or the session ends
  selfRestart,   // the agent ends itself to start afresh
};

enum class QuitAnswer { terminateNow, terminateCancel };

// `lockHolds` is absent while start-up has not made the application watcher (nothing to ask
// yet): the quit then goes through.
QuitAnswer decideQuit(QuitReason reason, std::optional<bool> lockHolds);

// The uninstall-lock test every keeping rule of the agent asks: the document's uninstall lock
// with now taken as provisional (the local clock), so a recorded end counts as holding even
// once it has passed by that clock.
bool uninstallLockHolds(const MacPolicy::PolicyDocument& policy, platform::Date now);

}  // namespace MarvaneShell
