#pragma once

// A whole guardian under a temporary system root, with a scripted machine,
// a scripted extension and virtual time.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "guardian/daemon/check_loop.hpp"
#include "guardian/daemon/guardian_check.hpp"
#include "guardian/daemon/host_manifests.hpp"
#include "guardian/daemon/keeper.hpp"
#include "guardian/daemon/leaving.hpp"
#include "guardian/daemon/outbox.hpp"
#include "guardian/daemon/policy_copy.hpp"
#include "guardian/daemon/testing/fake_world.hpp"
#include "lib/health/bundle_layout.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/logger.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/notify/testing/fake_notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace guardian::testing {

namespace fs = std::filesystem;

inline fs::path makeTemporaryRoot() {
  std::string pattern = (fs::temp_directory_path() / "guardian-root-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  return pattern;
}

inline void writeText(const fs::path& path, const std::string& text, mode_t mode = 0644) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  ::chmod(path.c_str(), mode);
}

inline std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string infoPlist(const std::string& identifier, const std::string& build) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>CFBundleIdentifier</key><string>" +
         identifier + "</string><key>CFBundleVersion</key><string>" + build +
         "</string></dict></plist>\n";
}

// The words of queued or reported events, in order.
inline std::vector<std::string> kinds(const std::vector<MacHealth::Heartbeat::Event>& events) {
  std::vector<std::string> out;
  for (const auto& event : events) out.push_back(event.kind);
  return out;
}

struct GuardianWorld {
  GuardianWorld()
      : root(makeTemporaryRoot()),
        paths(root, platform::User{0, "/root"}),
        log(sink, "in.corvella.marvane.guardian", "check"),
        executor(clock),
        outbox(paths.guardianFolder() / std::string(Outbox::kFileName), clock,
               log.withCategory("check")),
        manifests({paths, apps, log.withCategory("manifests")}, hostPath()),
        policyCopy(paths, notifier, log.withCategory("check")),
        check({paths, probe, manifests, reader, outbox, policyCopy, [this] { return team; },
               log.withCategory("check")},
              app(),
              [this](const auto& policy, const auto& reading) {
                keptPolicies.push_back(policy);
                keeper.pass(policy, reading);
              }),
        leaving({paths, clock, reader, policyCopy, lockIn, manifests, check,
                 [this] { return team; },
                 [this] {
                   ++keepingStops;
                   keeper.stop();
                 },
                 log.withCategory("leave")}),
        keeper({paths, executor, clock, probe, agents, outbox,
                [](const fs::path& bundle, const std::string& team) {
                  return team == "TEAM123456" && fs::exists(bundle / "Contents/Info.plist") &&
                         !fs::exists(bundle / "Contents/broken-seal");
                },
                [this] { return team; }, log.withCategory("keep")},
               app()) {
    fs::create_directories(paths.guardianFolder());
    ::chmod(paths.guardianFolder().c_str(), 0755);
    writeText(app() / "Contents/Info.plist", infoPlist("in.corvella.marvane.mac", "120"));
    writeText(hostPath(), "#!/bin/sh\n", 0755);
    writeText(app() / "Contents/MacOS/MarvaneGuardian", "#!/bin/sh\n", 0755);
    writeText(app() / "Contents/MacOS/Marvane", "#!/bin/sh\n", 0755);
    writeText(agentExecutable(), "#!/bin/sh\n", 0755);
    // The machine as a person's account sees it.
    probe.readings.bootSession = "boot-1";
    probe.readings.safeBoot = false;
    probe.readings.administrators = std::set<std::string>{"admin"};
    probe.readings.accounts = std::map<std::string, fs::path>{{"alice", "/home/alice"}};
    probe.console = ConsoleUser{1000, "alice"};
  }

  ~GuardianWorld() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  fs::path app() const { return paths.application(); }
  fs::path agentExecutable() const { return MacHealth::agentProgram(app()); }
  fs::path hostPath() const { return paths.application() / "Contents/MacOS/marvane-nmh"; }

  // A reading whose filter is on, trusted clock without a jump.
  void extensionAnswers(MacPolicy::PolicyDocument policy = {}) {
    MacHealth::ClockReading reading;
    reading.trusted = true;
    reading.now = clock.now();
    reading.wallOffset = 3.0;
    reader.reading = Reading{.policy = std::move(policy), .filterOn = true, .clock = reading};
  }

  std::vector<std::string> texts() const { return sink->texts(); }

  fs::path root;
  platform::Paths paths;
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  platform::Logger log;
  platform::ManualClock clock;
  platform::ManualExecutor executor;
  platform::notify::FakeNotifier notifier;
  FakeMachineProbe probe;
  FakePolicyReader reader;
  FakeAppRegistry apps;
  FakeLockInProfile lockIn;
  std::optional<std::string> team = "TEAM123456";
  Outbox outbox;
  HostManifests manifests;
  PolicyCopy policyCopy;
  std::vector<std::optional<MacPolicy::PolicyDocument>> keptPolicies;
  int keepingStops = 0;
  FakeAgentControl agents;
  GuardianCheck check;
  Leaving leaving;
  Keeper keeper;
};

}  // namespace guardian::testing
