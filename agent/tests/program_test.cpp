// The agent as a real process: it starts only with the kit's bundle beside it or in its
// application's resources, and otherwise refuses with the bundle's name on standard error. A
// started agent runs until asked to quit; without a lock a person's quit ends it with status 0.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/testing/private_x_server.hpp"
#include "platform/tools/testing/spawned_program.hpp"
#include "platform/tools/tool_runner.hpp"

namespace {

namespace fs = std::filesystem;
using platform::tools::SpawnedProgram;

class AgentProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("agent-program-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A copy of the program at `folder`, so that it looks for its bundle there.
  fs::path placeProgram(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path program = folder / "marvane-agent";
    fs::copy_file(MARVANE_AGENT_PROGRAM, program);
    return program;
  }
  struct Run {
    std::optional<int> status;
    std::string output;
    std::string errors;
  };
  // Runs the program to its end; one that says "agent running" is then asked to quit (SIGTERM).
  Run run(const fs::path& program, std::vector<std::string> arguments = {}) {
    const fs::path errors = root_ / "stderr";
    fs::remove(errors);
    if (arguments.empty()) arguments = {"--root", (root_ / "system").string()};
    SpawnedProgram p(program, arguments, {.errors = errors});
    Run r;
    bool running = false;
    while (const auto line = p.line()) {
      r.output += *line + "\n";
      if (*line == "agent running") {
        running = true;
        break;
      }
    }
    r.status = p.stop(running ? std::optional<int>(SIGTERM) : std::nullopt);
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    r.errors = text.str();
    return r;
  }

  fs::path root_;
};

constexpr const char* kMissing = "unable to find bundle named MarvaneKit_MarvaneDesign";

TEST_F(AgentProgramTest, WithoutTheKitBundleItRefusesToStart) {
  const Run r = run(placeProgram(root_ / "bin"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.errors.find(kMissing), std::string::npos) << r.errors;
  // A file of the bundle's name is no bundle.
  std::ofstream(root_ / "bin" / "MarvaneKit_MarvaneDesign.bundle") << "not a folder";
  EXPECT_EQ(run(root_ / "bin" / "marvane-agent").status, 1);
}

TEST_F(AgentProgramTest, WithTheBundleInItsApplicationItStartsAndRegistersTheFonts) {
  const fs::path app = root_ / "Marvane Agent.app" / "Contents";
  const fs::path program = placeProgram(app / "MacOS");
  fs::create_directories(app / "Resources");
  fs::copy(MARVANE_KIT_BUNDLE, app / "Resources" / "MarvaneKit_MarvaneDesign.bundle",
           fs::copy_options::recursive);
  const Run r = run(program);
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_EQ(r.errors.find(kMissing), std::string::npos);
}

TEST_F(AgentProgramTest, ABundleWithoutFontsStillStarts) {
  const fs::path program = placeProgram(root_ / "bin");
  fs::create_directories(root_ / "bin" / "MarvaneKit_MarvaneDesign.bundle" / "Fonts");
  EXPECT_EQ(run(program).status, 0);
}

TEST_F(AgentProgramTest, WithoutADesktopItSaysSoAndStillStarts) {
  const fs::path program = placeProgram(root_ / "bin");
  fs::create_directories(root_ / "bin" / "MarvaneKit_MarvaneDesign.bundle" / "Fonts");
  // A display no server answers on; the child inherits the environment.
  const char* before = std::getenv("DISPLAY");
  const std::string saved = before != nullptr ? before : "";
  ::setenv("DISPLAY", ":237", 1);
  const Run r = run(program);
  if (before != nullptr) {
    ::setenv("DISPLAY", saved.c_str(), 1);
  } else {
    ::unsetenv("DISPLAY");
  }
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.errors.find("cannot watch the desktop"), std::string::npos) << r.errors;
}

TEST_F(AgentProgramTest, HelpAndUnknownArguments) {
  const Run help = run(MARVANE_AGENT_PROGRAM, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("exits with status 0"), std::string::npos);
  EXPECT_EQ(run(MARVANE_AGENT_PROGRAM, {"--frobnicate"}).status, 2);
  // The program carries no sample: the kit's sheets are shown by ui-look.
  EXPECT_EQ(help.output.find("--window"), std::string::npos);
  EXPECT_EQ(run(MARVANE_AGENT_PROGRAM, {"--window"}).status, 2);
}

}  // namespace

// The probe copies answer at once with 0 or 1, without their bundle, and start nothing.
class AgentProbeTest : public AgentProgramTest {
 protected:
  // The exit status of a probe copy run with DISPLAY set to `display` (unset when empty).
  std::optional<int> probe(const std::vector<std::string>& flags, const std::string& display) {
    const char* before = std::getenv("DISPLAY");
    const std::string saved = before ? before : "";
    if (display.empty()) {
      ::unsetenv("DISPLAY");
    } else {
      ::setenv("DISPLAY", display.c_str(), 1);
    }
    const auto status = run(MARVANE_AGENT_PROGRAM, flags).status;
    if (before) {
      ::setenv("DISPLAY", saved.c_str(), 1);
    } else {
      ::unsetenv("DISPLAY");
    }
    return status;
  }
};

TEST_F(AgentProbeTest, WithoutADisplayBothProbesSayNo) {
  EXPECT_EQ(probe({"--accessibility-probe"}, ""), 1);
  EXPECT_EQ(probe({"--screen-recording-probe"}, ""), 1);
  // A probe copy reaches nothing else: no bundle is looked for, nothing is printed.
  const Run r = run(placeProgram(root_ / "bin"), {"--screen-recording-probe"});
  EXPECT_EQ(r.errors.find(kMissing), std::string::npos) << r.errors;
}

TEST_F(AgentProbeTest, OnADisplayTheScreenCanBeCaptured) {
  if (!platform::fixtures::PrivateXServer::installed()) GTEST_SKIP() << "no Xvfb";
  platform::fixtures::PrivateXServer x;
  ASSERT_FALSE(x.display().empty()) << "Xvfb did not start";
  EXPECT_EQ(probe({"--screen-recording-probe"}, x.display()), 0);
  // Whether the accessibility bus answers depends on the session; the answer is one of the two.
  const auto accessibility = probe({"--accessibility-probe"}, x.display());
  EXPECT_TRUE(accessibility == 0 || accessibility == 1) << accessibility.value_or(-1);
  // With both flags the Accessibility probe answers.
  EXPECT_EQ(probe({"--screen-recording-probe", "--accessibility-probe"}, x.display()),
            accessibility);
}

// The agent's user unit, with its program placed where the test built it.
TEST_F(AgentProgramTest, TheUserUnitVerifies) {
  const fs::path analyze = "/usr/bin/systemd-analyze";
  if (::access(analyze.c_str(), X_OK) != 0) GTEST_SKIP() << "no systemd-analyze";
  std::ifstream in(MARVANE_AGENT_UNIT);
  std::stringstream unit;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("ExecStart=", 0) == 0) {
      line = std::string("ExecStart=\"") + MARVANE_AGENT_PROGRAM + "\"";
    }
    unit << line << "\n";
  }
  const fs::path file = root_ / "in.corvella.marvane.mac.agent.service";
  std::ofstream(file) << unit.str();
  const fs::path runtime = root_ / "runtime";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  platform::tools::SpawnToolRunner runner;
  const auto result = runner.run({"/usr/bin/env",
                                  {"XDG_RUNTIME_DIR=" + runtime.string(), analyze.string(),
                                   "verify", "--user", file.string()}},
                                 {.timeoutSeconds = 60});
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_EQ(result.output, "");
}
