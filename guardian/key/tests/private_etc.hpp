#pragma once

// Runs a piece of a test in a forked child that sees a private copy of /etc
// (and empty /home and /var/mail), so the system's own user tools can make
// and delete accounts for real without touching the machine's. The child
// unshares its mount namespace, makes every mount private, copies /etc and
// binds the copy over the folder (the folder, not single files: the tools
// replace the account files by renaming them, which fails on a file that is
// itself a mount point). The parent is never affected and waits at most
// `limitSeconds`, killing the child after that.
//
// The child reports failures as lines on a pipe; the parent returns them.

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace MacKey {

// What the child's checks write their failures to.
class ChildReport {
 public:
  explicit ChildReport(int fd) : fd_(fd) {}
  void fail(const std::string& what) {
    const std::string line = what + "\n";
    (void)!write(fd_, line.data(), line.size());
    failed_ = true;
  }
  void check(bool condition, const std::string& what) {
    if (!condition) fail(what);
  }
  bool failed() const { return failed_; }

 private:
  int fd_;
  bool failed_ = false;
};

namespace internal {

inline bool bindPrivateCopy(const std::filesystem::path& scratch, ChildReport& report) {
  namespace fs = std::filesystem;
  if (unshare(CLONE_NEWNS) != 0) return report.fail("unshare"), false;
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return report.fail("make / private"), false;
  }
  std::error_code error;
  fs::copy("/etc", scratch / "etc", fs::copy_options::recursive | fs::copy_options::copy_symlinks,
           error);
  if (error) return report.fail("copy /etc: " + error.message()), false;
  fs::create_directories(scratch / "home");
  fs::create_directories(scratch / "mail");
  const std::pair<fs::path, const char*> binds[] = {
      {scratch / "etc", "/etc"}, {scratch / "home", "/home"}, {scratch / "mail", "/var/mail"}};
  for (const auto& [from, to] : binds) {
    if (!fs::exists(to)) continue;
    if (mount(from.c_str(), to, nullptr, MS_BIND, nullptr) != 0) {
      return report.fail(std::string("bind ") + to), false;
    }
  }
  return true;
}

}  // namespace internal

// The failures the child reported, "" when none; a child that did not end in
// time, crashed or could not set up reports that instead.
inline std::string runWithPrivateEtc(const std::function<void(ChildReport&)>& body,
                                     double limitSeconds) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "private-etc-XXXXXX").string();
  const fs::path scratch = mkdtemp(pattern.data());
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return "pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(ends[0]);
    ChildReport report(ends[1]);
    if (internal::bindPrivateCopy(scratch, report)) body(report);
    _exit(report.failed() ? 1 : 0);
  }
  close(ends[1]);
  std::string failures;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  char buffer[512];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      failures += "timed out\n";
      break;
    }
    pollfd item{ends[0], POLLIN, 0};
    if (poll(&item, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t count = read(ends[0], buffer, sizeof buffer);
    if (count <= 0) break;
    failures.append(buffer, static_cast<std::size_t>(count));
  }
  close(ends[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (failures.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    failures = "the child ended with status " + std::to_string(status);
  }
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  return failures;
}

}  // namespace MacKey
