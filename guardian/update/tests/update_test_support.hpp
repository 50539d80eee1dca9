#pragma once

// What the update service's tests share: the service manager as they script it, and the
// driving of an Updater on manual queues as the daemon's threads would drive it.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guardian/update/updater.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/tools/tool_runner.hpp"

namespace MacUpdate::testing {

// The job starts with `startStatus`, the probe reports the job running while `jobRunning`
// holds, and every call is recorded.

class ScriptedTools final : public platform::tools::ToolRunner {
 public:
  platform::tools::ToolResult run(const platform::tools::ToolCall& call,
                                  const platform::tools::RunOptions&) override {
    calls.push_back(call);
    const std::string verb = call.arguments.empty() ? "" : call.arguments.front();
    if (call.path == "/usr/bin/systemd-run") {
      return {startStatus, startStatus == 0 ? "" : "unit exists"};
    }
    if (verb == "show") return {0, jobRunning ? "SubState=running\n" : "SubState=dead\n"};
    return {0, ""};
  }

  std::size_t count(std::string_view path, std::string_view verb = "") const {
    return static_cast<std::size_t>(std::count_if(calls.begin(), calls.end(), [&](const auto& c) {
      return c.path == path && (verb.empty() || (!c.arguments.empty() && c.arguments[0] == verb));
    }));
  }

  std::vector<platform::tools::ToolCall> calls;
  int startStatus = 0;
  bool jobRunning = true;
};

// Runs both queues until neither has anything left to do now.
inline void settle(platform::ManualExecutor& queue, platform::ManualExecutor& work) {
  while (queue.runUntilIdle() + work.runUntilIdle() > 0) {
  }
}

// An install request as the main application sends it, and the reply it gets.
inline std::optional<GuardianUpdate::InstallReply> askToInstall(
    Updater& updater, std::int64_t build, const std::function<void()>& settle) {
  std::optional<platform::Bytes> reply;
  updater.install(MacIPC::IPCMessage::encode(GuardianUpdate::InstallRequest{build}),
                  [&](platform::Bytes bytes) { reply = std::move(bytes); });
  settle();
  if (!reply) return std::nullopt;
  return MacIPC::IPCMessage::decode<GuardianUpdate::InstallReply>(*reply);
}

// The status as the status method answers it.
inline UpdateStatus currentStatus(Updater& updater, const std::function<void()>& settle) {
  std::optional<platform::Bytes> reply;
  updater.status([&](platform::Bytes bytes) { reply = std::move(bytes); });
  settle();
  return UpdateStatus::read(reply.value_or(platform::Bytes{})).value_or(UpdateStatus{});
}

// The names in a folder, sorted; none when it cannot be listed.
inline std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    names.push_back(it->path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace MacUpdate::testing
