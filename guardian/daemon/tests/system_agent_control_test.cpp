#include "guardian/daemon/system_agent_control.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "platform/tools/testing/spawned_program.hpp"
#include "platform/tools/tool_runner.hpp"

namespace guardian {
namespace {

TEST(StatSaysStopped, ReadsTheStateAfterTheName) {
  EXPECT_TRUE(statSaysStopped("4242 (marvane-agent) T 1 4242 4242 0 -1"));
  EXPECT_TRUE(statSaysStopped("4242 (a) b) t) t 1"));
  EXPECT_FALSE(statSaysStopped("4242 (T T) S 1 4242"));
  EXPECT_FALSE(statSaysStopped("4242 (marvane-agent) R 1"));
  EXPECT_FALSE(statSaysStopped(""));
  EXPECT_FALSE(statSaysStopped("4242 (cut"));
}

// A real process stopped by a signal is seen stopped, and goes on once resumed.
TEST(SystemAgentControl, SeesAStoppedProcessAndLetsItGoOn) {
  platform::tools::SpawnToolRunner tools;
  SystemAgentControl agents(tools);
  platform::tools::SpawnedProgram sleeper("/bin/sleep", {"30"});
  const auto until = [](auto done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
  };
  EXPECT_FALSE(agents.stopped(sleeper.pid()));
  ASSERT_EQ(::kill(sleeper.pid(), SIGSTOP), 0);
  EXPECT_TRUE(until([&] { return agents.stopped(sleeper.pid()); }));
  EXPECT_TRUE(agents.alive(sleeper.pid()));
  agents.resume(sleeper.pid());
  EXPECT_TRUE(until([&] { return !agents.stopped(sleeper.pid()); }));
}

}  // namespace
}  // namespace guardian
