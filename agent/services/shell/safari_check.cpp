/*
 * Advances the Safari watch one step per check and acts on the result. A check gathers the status
 * and answer files, the launch, wake and front times and the application's place, and gives them
 * to the watchdog together with the saved state. The actions that come back are carried out first,
 * then the state is written to disk, and a change is announced last.
 */
#include "agent/services/shell/safari_check.hpp"

#include "lib/browsers/safari_status.hpp"
#include "lib/browsers/safari_watchdog.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MarvaneShell {

namespace fs = std::filesystem;
using MacBrowsers::SafariWatchState;

namespace {

template <class T>
std::optional<T> readJson(const fs::path& file) {
  const auto bytes = platform::fs::readFileIfPresent(file);
  // Two layers are unwrapped, the read's result and the bytes inside it; if either is empty the
  // caller gets nothing.
  if (!bytes || !*bytes) return std::nullopt;
  return platform::json::decode<T>(**bytes);
}

bool watchChanged(const SafariWatchState& before, const SafariWatchState& after) {
  // Only these three fields count as a change worth logging and announcing; the state file is
  // written at every check regardless.
  return before.episode != after.episode || before.stage != after.stage ||
         before.profiles != after.profiles;
}

}  // namespace

SafariCheck::SafariCheck(Seams environment) : env_(std::move(environment)) {
  state_ = readJson<SafariWatchState>(env_.folder() / SafariWatchState::fileName)
               .value_or(SafariWatchState{});
}

std::optional<platform::Date> SafariCheck::launchedAt(
    const std::vector<std::optional<platform::Date>>& launches, platform::Date startedAt) {
  if (launches.empty()) return std::nullopt;
  std::optional<platform::Date> latest;
  for (const auto& at : launches) {
    // Instances without a date are skipped. Launches of {none, 09:00, 10:00} give 10:00, {none}
    // gives startedAt, and an empty list gives nothing.
    if (at && (!latest || *at > *latest)) latest = at;
  }
  return latest ? latest : startedAt;
}

bool SafariCheck::canRegister(const std::optional<fs::path>& mainApp,
                              const fs::path& applications) {
  if (!mainApp) return false;
  std::error_code error;
  if (!fs::exists(*mainApp, error)) return false;
  const std::string path = mainApp->lexically_normal().string();
  // Appending an empty part adds the closing separator, so "/ApplicationsOld/X.app" does not match
  // "/Applications/". The comparison is on the text of the paths; symbolic links are not resolved.
  const std::string prefix = (applications.lexically_normal() / "").string();
  return path.rfind(prefix, 0) == 0;
}

MacBrowsers::SafariStatus SafariCheck::readStatus() const {
  const fs::path folder = env_.folder();
  for (const std::string& name : {MacBrowsers::SafariStatus::fileName(kSafariExtensionIdentifier),
                                  std::string(MacBrowsers::SafariStatus::legacyFileName)}) {
    // The older name is tried only when the first file gives no status.
    if (auto status = readJson<MacBrowsers::SafariStatus>(folder / name)) return *status;
  }
  return {};
}

void SafariCheck::check(platform::Date now) {
  lastCheck_ = now;
  // The step changes state_ in place, so the copy is what the result is compared with.
  const SafariWatchState before = state_;
  const auto mainApp = env_.mainApp();
  const auto actions = MacBrowsers::SafariWatchdog::step(
      state_, {.status = readStatus(),
               .safariLaunchedAt = launchedAt(env_.safari.launches(), env_.startedAt),
               .wokeAt = wokeAt_,
               .front = front_,
               .canRegister = canRegister(mainApp, env_.applications),
               .answer = readJson<MacBrowsers::SafariAnswer>(env_.folder() /
                                                             MacBrowsers::SafariAnswer::fileName),
               .build = env_.build,
               .now = now});
  for (const auto action : actions) {
    if (action == MacBrowsers::SafariWatchdog::Action::notify) {
      env_.log.notice("Safari needs a restart for Marvane: asked");
      env_.postRestartNotice();
    } else if (mainApp) {
      // The task may outlive this call, so it takes copies of the path and the logger. The
      // registry is held by reference and must live until the task ends.
      env_.background([&registry = env_.registry, app = *mainApp, log = env_.log] {
        SafariRegistration::reregister(registry, app, log);
      });
    }
  }
  const bool changed = watchChanged(before, state_);
  if (changed) {
    const std::string stage =
        state_.stage ? std::string(platform::rawValue(*state_.stage)) : std::string("talking");
    env_.log.notice(
        "safari: %{public}s%{public}s",
        {platform::logPublic(stage), platform::logPublic(state_.profiles ? " (profiles)" : "")});
  }
  try {
    platform::fs::writeFileAtomically(env_.folder() / SafariWatchState::fileName,
                                      platform::json::encode(state_));
  } catch (const platform::fs::FsError&) {
    // Written again at the next check.
  }
  // Announced after the write, so that whoever reads the file in response finds the new state.
  if (changed) env_.announce();
}

}  // namespace MarvaneShell
