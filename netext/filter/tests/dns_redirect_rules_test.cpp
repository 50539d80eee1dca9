/*
 * Checks the packet filter rules that send DNS queries to a local proxy port, without touching the
 * machine's own tables. A recording runner stands in for the tools, so the tests compare exact
 * command lines and their order through install, a partly refused install and destruction. The
 * keeper test instead runs the real shell script against a small fake tool and watches what it
 * does when a pipe closes. Chain names carry the port, which is how one instance's rules are told
 * from another's.
 */
#include "netext/filter/dns_redirect_rules.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/tools/detached_start.hpp"

namespace netext::filter {
namespace {

namespace fs = std::filesystem;

std::string joined(const std::vector<std::string>& words) {
  std::string line;
  for (const auto& word : words) line += (line.empty() ? "" : " ") + word;
  return line;
}

// A packet filter tool that takes every call, answers a listing with `listing`, and keeps the
// calls in order.
class RecordingRunner final : public platform::tools::ToolRunner {
 public:
  explicit RecordingRunner(std::string listing = "", std::string refusedTool = "")
      : listing_(std::move(listing)), refused_(std::move(refusedTool)) {}

  platform::tools::ToolResult run(const platform::tools::ToolCall& call,
                                  const platform::tools::RunOptions&) override {
    calls.push_back(call.path + " " + joined(call.arguments));
    // A call that ends in -S counts as a listing and succeeds even for the refused tool. Refusal
    // touches just the calls that append a rule (-A), so chains can still be created, flushed and
    // deleted there, and the cleanup after a refusal can be observed.
    const bool listingAsked = !call.arguments.empty() && call.arguments.back() == "-S";
    const bool refused =
        call.path == refused_ && !listingAsked &&
        std::find(call.arguments.begin(), call.arguments.end(), "-A") != call.arguments.end();
    return {.status = refused ? 1 : 0, .output = listingAsked ? listing_ : ""};
  }

  std::vector<std::string> calls;

 private:
  std::string listing_;
  std::string refused_;
};

std::vector<QueueRules::ToolPair> existingTools() {
  // Paths that exist, so that install() tries them; the runner answers in their place.
  return {{{"/bin/true", false}, {"/bin/false", true}}};
}

TEST(DNSRedirectRulesTest, OwnQueriesPassAndPort53GoesToTheProxyFromTheLoopback) {
  // Order matters in the expected list: the owner group's RETURN must precede the redirects, or
  // the proxy's own queries on port 53 would be sent back to it.
  const DNSRedirectRules::Settings settings{.port = 5353, .ownGroup = 1234, .keeper = false};
  for (const bool v6 : {false, true}) {
    std::vector<std::string> lines;
    for (const auto& rule : DNSRedirectRules::chainRules(settings, v6))
      lines.push_back(joined(rule));
    const std::string loopback = v6 ? "::1" : "127.0.0.1";
    const std::string loopbackNet = v6 ? "::1/128" : "127.0.0.0/8";
    const std::vector<std::string> expected = {
        "-A MARVANE-DNS-5353 -m owner --gid-owner 1234 -j RETURN",
        "-A MARVANE-DNS-5353 -p udp --dport 53 -j REDIRECT --to-ports 5353",
        "-A MARVANE-DNS-5353 -p tcp --dport 53 -j REDIRECT --to-ports 5353",
        "-A MARVANE-DNSSRC-5353 -o lo -p udp -d " + loopback + " --dport 5353 ! -s " + loopbackNet +
            " -j SNAT --to-source " + loopback,
        "-A MARVANE-DNSSRC-5353 -o lo -p tcp -d " + loopback + " --dport 5353 ! -s " + loopbackNet +
            " -j SNAT --to-source " + loopback,
    };
    EXPECT_EQ(lines, expected) << (v6 ? "IPv6" : "IPv4");
  }
}

TEST(DNSRedirectRulesTest, LeftoversAreOurNumberedChainsOfOtherPorts) {
  const std::string listing =
      "-P OUTPUT ACCEPT\n"
      "-N MARVANE-DNS-41000\n"
      "-N MARVANE-DNSSRC-41000\n"
      "-N MARVANE-DNS-5353\n"
      "-N MARVANE-DNSSRC-5353\n"
      "-N MARVANE-DNS-\n"
      "-N MARVANE-DNS-12x\n"
      "-N MARVANE-DNS-1234567\n"
      "-N MARVANE-FILTER\n"
      "-N SOMEONE-ELSES\n"
      "-A OUTPUT -j MARVANE-DNS-41000\n";
  // Port 5353 is the one in use, so its chains are not leftovers. The names with no number, with a
  // letter in it (12x) or with seven digits are passed over, as are foreign chains, and the -A
  // line shows that a mere mention of a chain does not list it twice.
  EXPECT_EQ(DNSRedirectRules::leftoverChains(listing, 5353),
            (std::vector<std::string>{"MARVANE-DNS-41000", "MARVANE-DNSSRC-41000"}));
  EXPECT_TRUE(DNSRedirectRules::leftoverChains("", 53).empty());
}

TEST(DNSRedirectRulesTest, InstallClearsLeftoversJumpsLastAndRemovesWhatItMade) {
  RecordingRunner runner("-N MARVANE-DNS-41000\n-N MARVANE-DNSSRC-41000\n", "/bin/false");
  {
    DNSRedirectRules rules(runner, {.port = 5353, .keeper = false}, existingTools());
    // Installing counts as a success although the second tool refuses its rules: IPv4 stands alone
    // and v6() tells the difference.
    ASSERT_EQ(rules.install(true), std::nullopt);
    EXPECT_FALSE(rules.v6()) << "the IPv6 tool refused its rules";
    const auto& calls = runner.calls;
    // Gives the position of a call, or calls.size() when it was never made. That is why a
    // comparison with size proves that a call happened, and why the jump is asserted to exist
    // before the order is compared.
    const auto at = [&](const std::string& call) {
      return std::find(calls.begin(), calls.end(), call) - calls.begin();
    };
    const auto size = static_cast<std::ptrdiff_t>(calls.size());
    EXPECT_LT(at("/bin/true -w 5 -t nat -X MARVANE-DNS-41000"), size) << "a leftover stays";
    const auto jump = at("/bin/true -w 5 -t nat -I OUTPUT 1 -j MARVANE-DNS-5353");
    const auto lastRule = at(
        "/bin/true -w 5 -t nat -A MARVANE-DNS-5353 -p tcp --dport 53 -j REDIRECT --to-ports 5353");
    ASSERT_LT(jump, size);
    EXPECT_LT(lastRule, jump) << "the jump comes once the chain is whole";
    // The refused IPv6 chain was taken down again.
    EXPECT_LT(at("/bin/false -w 5 -t nat -X MARVANE-DNS-5353"), size);
    // From here on the record holds just what the destructor does at the end of this scope.
    runner.calls.clear();
  }
  EXPECT_EQ(std::count(runner.calls.begin(), runner.calls.end(),
                       "/bin/true -w 5 -t nat -X MARVANE-DNS-5353"),
            1)
      << "the rules go with their owner";
  EXPECT_EQ(std::count_if(runner.calls.begin(), runner.calls.end(),
                          [](const std::string& call) { return call.starts_with("/bin/false"); }),
            0)
      << "no IPv6 rules stood";
}

// The keeper removes the rules of its own port once the pipe's writing end is gone (as when the
// extension is killed), and not before.
TEST(DNSRedirectRulesTest, TheKeeperRemovesItsPortsChainsWhenThePipeEnds) {
  platform::fs::testing::TemporaryFolder folder;
  const fs::path calls = folder.path() / "calls";
  const fs::path tool = folder.path() / "iptables";
  {
    std::ofstream script(tool);
    // The fake tool appends its arguments as one line per call, so the file's existence alone
    // shows that the keeper has acted.
    script << "#!/bin/sh\necho \"$*\" >> '" << calls.string() << "'\n";
  }
  fs::permissions(tool, fs::perms::owner_all);
  int ends[2];
  // Close-on-exec keeps the writing end out of the started shell. If the keeper held a copy
  // itself, closing ours would not end the pipe and the wait below would hang.
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  const auto started = platform::tools::startDetached(
      {"/bin/sh", {"-c", DNSRedirectRules::keeperScript({{tool.string(), false}}, 5353)}}, ends[0]);
  ::close(ends[0]);
  ASSERT_TRUE(started);
  // Leaves the script time to act too early, should it do so.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(fs::exists(calls)) << "the keeper acted while the pipe stood";
  ::close(ends[1]);
  int status = 0;
  // Waiting for the keeper to exit makes sure the whole file is written before it is read.
  ASSERT_EQ(::waitpid(*started, &status, 0), *started);
  std::ifstream in(calls);
  std::stringstream text;
  text << in.rdbuf();
  // The jumps are deleted first and each chain is flushed before its removal, because iptables
  // refuses to delete a chain that is still referenced or still has rules.
  EXPECT_EQ(text.str(),
            "-w 5 -t nat -D OUTPUT -j MARVANE-DNS-5353\n"
            "-w 5 -t nat -D POSTROUTING -j MARVANE-DNSSRC-5353\n"
            "-w 5 -t nat -F MARVANE-DNS-5353\n"
            "-w 5 -t nat -X MARVANE-DNS-5353\n"
            "-w 5 -t nat -F MARVANE-DNSSRC-5353\n"
            "-w 5 -t nat -X MARVANE-DNSSRC-5353\n");
}

}  // namespace
}  // namespace netext::filter
