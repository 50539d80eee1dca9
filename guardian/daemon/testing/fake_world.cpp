#include "guardian/daemon/testing/fake_world.hpp"

#include <algorithm>

namespace guardian {

std::optional<Reading> FakePolicyReader::read(double) {
  ++reads;
  return reading;
}

std::optional<std::size_t> FakePolicyReader::report(
    const std::vector<MacHealth::Heartbeat::Event>& events, double) {
  reports.push_back(events);
  if (!answersReports) return std::nullopt;
  return std::min(events.size(), takesAtMost);
}

std::optional<pid_t> FakeAgentControl::find(std::uint32_t uid,
                                            const std::filesystem::path& executable) {
  for (const auto& process : running) {
    if (process.uid == uid && process.executable == executable) return process.pid;
  }
  return std::nullopt;
}

bool FakeAgentControl::alive(pid_t pid) {
  return std::any_of(running.begin(), running.end(), [pid](const auto& p) { return p.pid == pid; });
}

bool FakeAgentControl::stopped(pid_t pid) {
  return std::find(stoppedPids.begin(), stoppedPids.end(), pid) != stoppedPids.end();
}

void FakeAgentControl::resume(pid_t pid) {
  resumed.push_back(pid);
  if (resumes) std::erase(stoppedPids, pid);
}

bool FakeAgentControl::open(const ConsoleUser& user, const std::filesystem::path& executable) {
  opened.push_back(executable);
  if (!opens) return false;
  running.push_back({nextPid++, user.uid, executable});
  return true;
}

int FakeAgentControl::kickstart(const ConsoleUser&) {
  ++kickstarts;
  return 0;
}

void FakeAgentControl::end(const std::filesystem::path& executable) {
  ended.push_back(executable);
  std::erase_if(running, [&](const auto& p) { return p.executable == executable; });
}

void FakeAgentControl::kill(pid_t pid) {
  std::erase_if(running, [pid](const auto& p) { return p.pid == pid; });
}

}  // namespace guardian
