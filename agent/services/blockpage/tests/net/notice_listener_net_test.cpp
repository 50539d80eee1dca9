// The block notice listener against the real network extension program (its content filter off)
// under a temporary root: both sealed with a test team's key, the listener as the agent. A DNS
// query for a name of the user's list, asked by a copy of dig sealed as a browser, is blocked
// and reaches the listener as one block with its host, which the gate turns into one notice.
// Needs root (code identities need root-owned executables) and dig; skipped otherwise.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "agent/services/blockpage/tests/raw_client.hpp"
#include "lib/ipc/ipc_names.hpp"
#include "lib/ipc/tests/sealed_net_extension.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/codesign/tests/sealed_caller.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/json/json.hpp"
#include "platform/paths/paths.hpp"
#include "platform/plist/property_list.hpp"
#include "platform/tools/testing/spawned_program.hpp"

namespace MarvaneBlockPage {
namespace {

namespace fs = std::filesystem;
namespace codesign = platform::codesign;
using platform::tools::SpawnedProgram;

constexpr const char* kPolicy = R"({"schema":"policy/v1","version":1,"blocker":{"adult":true},)"
                                R"("lists":{"sites":["blocked.example"]}})";
const fs::path kDig = "/usr/bin/dig";

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(NoticeListenerNet, ABlockedQueryFromABrowserBecomesOneNotice) {
  if (::geteuid() != 0) GTEST_SKIP() << "code identities need root-owned executables";
  if (!fs::exists(kDig)) GTEST_SKIP() << "dig is not installed";
  codesign::testing::TempFolder root;
  codesign::testing::TempFolder clients;
  codesign::testing::TeamKey key;
  ::chmod(root.path().c_str(), 0755);
  const platform::Paths paths(root.path());

  // The extension's folder with the user's policy, and the extension sealed where the system
  // keeps it, its service name in its Info.plist.
  const fs::path folder = root.path() / "root/Library/Application Support/Marvane";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
  platform::fs::writeFileAtomically(folder / "policy.json", platform::toBytes(kPolicy));
  const MacIPC::IPCNames names(codesign::testing::kTeam,
                               std::string(MacIPC::IPCNames::kDirectPrefix));
  const fs::path program =
      MacIPC::testing::sealedNetExtension(paths, names, MARVANE_NET_PROGRAM, key);
  const fs::path keys = root.path() / "team-keys.json";
  platform::fs::writeFileAtomically(keys, platform::json::encode(key.pinned()));

  const fs::path log = clients.path() / "net.log";
  SpawnedProgram net(program,
                     {"--root", root.path().string(), "--dns-port", "0", "--upstream",
                      "127.0.0.1:" + std::to_string(rawnet::freePort()), "--team-keys",
                      keys.string(), "--no-filter"},
                     {.errors = log, .patience = std::chrono::seconds(20)});
  const auto line = net.line();
  const std::string prefix = "dns proxy on 127.0.0.1:";
  ASSERT_TRUE(line && line->starts_with(prefix)) << readText(log);
  const std::string port = line->substr(prefix.size());

  // The listener sealed as the agent; dig sealed as a browser.
  const fs::path agent = codesign::testing::sealedCallerCopy(
      clients.path() / "Agent.app", names.identifier(MacIPC::IPCNames::Role::agent),
      MARVANE_NOTICE_PROBE, key, "698");
  const fs::path dig = codesign::testing::sealedProgramCopy(
      clients.path() / "Firefox.app", "org.mozilla.firefox", kDig, key, "698");
  const fs::path probeLog = clients.path() / "probe.log";
  SpawnedProgram probe(agent,
                       {"--root", root.path().string(), "--team-keys", keys.string(), "--team",
                        codesign::testing::kTeam, "--notices", "1"},
                       {.errors = probeLog, .patience = std::chrono::seconds(20)});
  ASSERT_EQ(probe.line(), "subscribed true") << readText(probeLog) << readText(log);

  SpawnedProgram asked(dig,
                       {"@127.0.0.1", "-p", port, "+tries=1", "+time=3", "blocked.example", "A"},
                       {.patience = std::chrono::seconds(10)});
  std::string answer;
  for (const auto& text : asked.rest()) answer += text + "\n";
  EXPECT_NE(answer.find("NXDOMAIN"), std::string::npos) << answer;

  EXPECT_EQ(probe.line(), "block yourSite blocked.example browser") << readText(log);
  EXPECT_EQ(probe.line(), "notice 0");
  EXPECT_EQ(probe.stop(), 0);
  net.stop(SIGTERM);
}

}  // namespace
}  // namespace MarvaneBlockPage
