/*
 * Covers both sides of a permission probe: the child picks a probe from its arguments and turns a
 * reading into an exit status, and the parent runs the child and turns its end back into an
 * answer. The parent's tests run real shell scripts in place of the agent, so signals, a missing
 * program and a time-out are real ones.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "agent/services/shell/probe_child.hpp"
#include "agent/services/shell/probe_mode.hpp"
#include "platform/fs/tests/temporary_folder.hpp"

namespace MarvaneShell {
namespace {

namespace fs = std::filesystem;
using MacHealth::MacPermission;

TEST(ProbeModeTest, WhichProbeTheArgumentsAskFor) {
  using Args = std::vector<std::string>;
  EXPECT_EQ(probeMode(Args{}), std::nullopt);
  EXPECT_EQ(probeMode(Args{"--window"}), std::nullopt);
  // The flag has to match as a whole, so a form with a value is not a probe request.
  EXPECT_EQ(probeMode(Args{"--accessibility-probe=1"}), std::nullopt);
  EXPECT_EQ(probeMode(Args{"--screen-recording-probe"}), MacPermission::screenRecording);
  // With both flags present accessibility wins, whatever their order on the command line suggests.
  EXPECT_EQ(probeMode(Args{"--screen-recording-probe", "--accessibility-probe"}),
            MacPermission::accessibility);
}

class FixedReadings final : public PermissionReadings {
 public:
  FixedReadings(bool trusted, bool capture) : trusted_(trusted), capture_(capture) {}
  bool accessibilityTrusted() override { return trusted_; }
  bool screenCaptureAllowed() override { return capture_; }

 private:
  bool trusted_;
  bool capture_;
};

TEST(ProbeModeTest, StatusOfEachProbe) {
  FixedReadings onlyCapture(false, true);
  // Exit statuses follow the shell's habit: 0 for a granted permission, 1 for a denied one.
  EXPECT_EQ(probeStatus(MacPermission::accessibility, onlyCapture), 1);
  EXPECT_EQ(probeStatus(MacPermission::screenRecording, onlyCapture), 0);
}

// A stand-in agent: a script that answers the way its body says.
fs::path script(const platform::fs::testing::TemporaryFolder& folder, const std::string& body) {
  // The file name is fixed, so each call with the same folder replaces the previous script. Run
  // one before writing the next.
  const fs::path file = folder.path() / "agent";
  std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
  // A new file from `ofstream` has no execute permission, and without it the child could not be
  // started.
  fs::permissions(file, fs::perms::owner_all);
  return file;
}

TEST(ProbeChildTest, TheChildsEndIsItsAnswer) {
  platform::fs::testing::TemporaryFolder folder;
  // It gets the one flag.
  EXPECT_EQ(runProbe(script(folder, R"([ "$1" = --accessibility-probe ] && [ $# = 1 ])"),
                     MacPermission::accessibility),
            true);
  EXPECT_EQ(runProbe(script(folder, "exit 1"), MacPermission::screenRecording), false);
  EXPECT_EQ(runProbe(script(folder, "exit 3"), MacPermission::screenRecording), std::nullopt);
  // Covers a child that ends by a signal and so has no exit status of its own; the next case
  // covers one that can't be started. Both give no answer rather than a denial.
  EXPECT_EQ(runProbe(script(folder, "kill -9 $$"), MacPermission::screenRecording), std::nullopt);
  EXPECT_EQ(runProbe(folder.path() / "missing", MacPermission::screenRecording), std::nullopt);
}

TEST(ProbeChildTest, AHungChildIsKilledAtTheTimeOut) {
  platform::fs::testing::TemporaryFolder folder;
  const auto started = std::chrono::steady_clock::now();
  // `exec` replaces the shell with `sleep`, so the kill reaches the sleeping process itself and
  // leaves no orphan behind.
  EXPECT_EQ(runProbe(script(folder, "exec sleep 30"), MacPermission::accessibility, 0.3),
            std::nullopt);
  // The bound lies far above the 0.3 second time-out to allow for a slow machine, yet below the 30
  // seconds of the sleep, so waiting for the child to end by itself would fail.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

}  // namespace
}  // namespace MarvaneShell
