/*
 * Builds a throwaway install of the main application with the agent nested in it, and pairs it
 * with fakes for the clock, the loop, the launcher and the running programs. A test hands
 * `environment()` to the object under test, then drives time through `loop_` and reads the outcome
 * back from the fakes. Nothing real is launched.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "agent/services/shell/main_app.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/testing/fake_launcher.hpp"
#include "platform/desktop/testing/fake_running_apps.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneShell::fixtures {

// A bundle with its Info.plist and its program.
inline void makeBundle(const std::filesystem::path& bundle, const std::string& identifier,
                       const std::string& program) {
  std::filesystem::create_directories(bundle / "Contents/MacOS");
  std::ofstream(bundle / "Contents/Info.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>CFBundleIdentifier</key><string>)" << identifier
                                                << R"(</string>
<key>CFBundleExecutable</key><string>)" << program
                                                << R"(</string>
</dict></plist>
)";
  // The program only has to exist at its path. It gets no execute permission here, so a test that
  // wants to run it must set that itself.
  std::ofstream(bundle / "Contents/MacOS" / program) << "#!/bin/sh\n";
}

// Keeps page requests in the order they were written, so a test can compare both their number and
// their content.
class RecordedRequests final : public PageRequests {
 public:
  void write(const MarvaneCore::PageRequest& request) override { written.push_back(request); }
  std::vector<MarvaneCore::PageRequest> written;
};

// The main application's bundle with the agent inside it, a fake desktop and a manual loop.
class MainAppFixture {
 public:
  MainAppFixture()
      : container_(folder_.path() / "Applications/Marvane.app"),
        agent_(container_ / "Contents/Library/LoginItems/Marvane Agent.app") {
    makeBundle(container_, "in.corvella.marvane.mac", "Marvane");
    makeBundle(agent_, "in.corvella.marvane.mac.agent", "marvane-agent");
  }

  // Hands out the fixture's own fakes, so what the application does shows up in `launcher_`,
  // `apps_`, `requests_` and `sink_`. A `MainApp` built from this must not outlive the fixture.
  MainApp::Seams environment() {
    return {.launcher = launcher_,
            .apps = apps_,
            .main = loop_,
            .requests = requests_,
            .log = platform::Logger(sink_, "in.corvella.marvane.agent", "menubar")};
  }
  std::filesystem::path program() const { return container_ / "Contents/MacOS/Marvane"; }
  // The main application starts as process `pid`.
  void mainAppStarts(pid_t pid) {
    apps_.start({.pid = pid,
                 .uid = 1000,
                 .startTicks = static_cast<std::uint64_t>(pid),
                 .executable = program()});
  }

  // Declaration order matters from here on: `container_` is built from `folder_`, `agent_` from
  // `container_`, `loop_` from `clock_` and `apps_` from `loop_`. Moving one above its source
  // would use it before it is constructed.
  platform::fs::testing::TemporaryFolder folder_;
  std::filesystem::path container_;
  std::filesystem::path agent_;
  platform::ManualClock clock_;
  platform::ManualExecutor loop_{clock_};
  platform::desktop::FakeLauncher launcher_;
  platform::desktop::FakeRunningApps apps_{loop_};
  RecordedRequests requests_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
};

}  // namespace MarvaneShell::fixtures
