#include "guardian/daemon/system_agent_control.hpp"

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <string>
#include <vector>

namespace guardian {
namespace {

namespace fs = std::filesystem;

struct Process {
  pid_t pid = 0;
  uid_t uid = 0;
};

// Every process running exactly this executable, lowest id first.
std::vector<Process> processesOf(const fs::path& executable) {
  std::vector<Process> out;
  std::error_code error;
  for (fs::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
    const auto name = it->path().filename().string();
    pid_t pid = 0;
    const auto [at, failure] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (failure != std::errc() || at != name.data() + name.size()) continue;
    std::error_code linkError;
    const auto link = fs::read_symlink(it->path() / "exe", linkError);
    if (linkError || runningExecutable(link.string()) != executable) continue;
    struct stat info {};
    if (::stat(it->path().c_str(), &info) != 0) continue;
    out.push_back({pid, info.st_uid});
  }
  std::sort(out.begin(), out.end(), [](auto a, auto b) { return a.pid < b.pid; });
  return out;
}

std::string machineOf(const ConsoleUser& user) { return "--machine=" + user.name + "@.host"; }

}  // namespace

fs::path runningExecutable(std::string link) {
  constexpr std::string_view deleted = " (deleted)";
  if (link.ends_with(deleted)) link.resize(link.size() - deleted.size());
  return link;
}

std::optional<pid_t> SystemAgentControl::find(std::uint32_t uid, const fs::path& executable) {
  for (const auto& process : processesOf(executable)) {
    if (process.uid == uid) return process.pid;
  }
  return std::nullopt;
}

bool SystemAgentControl::alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

bool statSaysStopped(std::string_view stat) {
  const auto close = stat.rfind(')');
  if (close == std::string_view::npos || close + 2 >= stat.size()) return false;
  const char state = stat[close + 2];
  return state == 'T' || state == 't';
}

bool SystemAgentControl::stopped(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(file, stat);
  return statSaysStopped(stat);
}

void SystemAgentControl::resume(pid_t pid) { ::kill(pid, SIGCONT); }

bool SystemAgentControl::open(const ConsoleUser& user, const fs::path& executable) {
  const auto result =
      tools_.run({"/usr/bin/systemd-run",
                  {machineOf(user), "--user", "--collect", "--quiet", "--", executable.string()}},
                 {.timeoutSeconds = kToolTimeoutSeconds, .captureOutput = false});
  return result.status == 0;
}

int SystemAgentControl::kickstart(const ConsoleUser& user) {
  const auto result = tools_.run(
      {"/usr/bin/systemctl", {machineOf(user), "--user", "restart", std::string(agentUnit)}},
      {.timeoutSeconds = kToolTimeoutSeconds, .captureOutput = false});
  // A tool that hung was as good as never started.
  return result.timedOut ? platform::tools::kNotStarted : result.status;
}

void SystemAgentControl::end(const fs::path& executable) {
  for (const auto& process : processesOf(executable)) ::kill(process.pid, SIGTERM);
}

}  // namespace guardian
