#pragma once

// Debian's Chromium for the block page's tests: started in a process group of its own on the
// test's display, with a profile of the test's own and background networking off, and ended
// with every process it started. As root it needs --no-sandbox, and only then.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace MarvaneBlockPage::browser {

inline const std::filesystem::path kChromium = "/usr/bin/chromium";

// A file's text, for messages about a failed wait (the browser's log).
inline std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Chromium {
 public:
  struct Options {
    std::string display;
    std::filesystem::path profile;
    std::filesystem::path home;
    std::filesystem::path log;
    std::vector<std::string> extra = {};
    // What it opens: an address, or --app=<address> for a window without the toolbar.
    std::string open = "about:blank";
  };

  explicit Chromium(const Options& options) {
    std::vector<std::string> words{kChromium.string(),
                                   "--user-data-dir=" + options.profile.string(),
                                   "--no-first-run",
                                   "--no-default-browser-check",
                                   "--disable-background-networking",
                                   "--disable-component-update",
                                   "--disable-sync",
                                   "--disable-default-apps",
                                   "--disable-gpu",
                                   "--password-store=basic",
                                   "--window-position=0,0",
                                   "--window-size=640,480"};
    if (::geteuid() == 0) {
      words.push_back("--no-sandbox");
      words.push_back("--test-type");  // no bar about the flag above the page
    }
    words.insert(words.end(), options.extra.begin(), options.extra.end());
    words.push_back(options.open);
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment{"HOME=" + options.home.string(),
                                         "DISPLAY=" + options.display, "PATH=/usr/bin:/bin"};
    std::vector<char*> env;
    for (auto& item : environment) env.push_back(item.data());
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, options.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    if (::posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), env.data()) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  ~Chromium() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, WNOHANG);
  }
  Chromium(const Chromium&) = delete;
  Chromium& operator=(const Chromium&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

}  // namespace MarvaneBlockPage::browser
