#include "guardian/key/linux_directory.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "guardian/key/key_envelope.hpp"
#include "guardian/key/key_maker.hpp"
#include "guardian/key/tests/private_etc.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/crypto/x25519.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MacKey {
namespace {

namespace fs = std::filesystem;
using platform::crypto::SecretBytes;

constexpr const char* kEveryday = "Tq7-wobble-Vanish-42";

struct RealDirectory {
  platform::tools::SpawnToolRunner tools;
  platform::tools::PtyTerminalRunner terminal;
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  LinuxDirectory directory{
      tools, terminal, platform::Logger(sink, "test", "key"),
      LinuxDirectorySettings{.consoleUser = [] { return std::optional<std::string>(); }}};
};

// Makes, demotes and undoes accounts with the system's own tools and checks
// passwords through PAM, all inside a private copy of /etc.
TEST(LinuxDirectory, MakesDemotesAndUndoesTheKeyForReal) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root for the user tools and a mount namespace";
  const auto failures = runWithPrivateEtc(
      [](ChildReport& report) {
        RealDirectory real;
        auto& directory = real.directory;
        const auto everyday = SecretBytes::fromText(kEveryday);
        const TerminalPasswords forTester{"tester", std::nullopt, "tester", &everyday, &everyday};
        directory.makeAdminAccount("tester", "Test Person", forTester);
        const auto tester = directory.record("tester");
        if (!tester) return report.fail("tester not made");
        report.check(tester->fullName == "Test Person", "tester's full name");
        report.check(directory.isAdmin("tester") == true, "tester is an administrator");
        report.check(directory.verifyPassword("tester", everyday), "PAM opens tester");
        report.check(!directory.verifyPassword("tester", SecretBytes::fromText("nope")),
                     "PAM refuses a wrong password");

        platform::ManualClock clock;
        platform::ManualExecutor queue(clock);
        const auto backend = platform::crypto::x25519::generateKeyPair();
        platform::Bytes raw(backend.publicKey.begin(), backend.publicKey.end());
        KeyMaker maker(directory, queue, clock, platform::Logger(real.sink, "test", "key"),
                       KeySealKeys({{KeySealKeys::keyID(raw), raw}}), {});
        const MacIPC::GuardianKey::MakeRequest request{"tester", everyday.clone(), "device",
                                                       "tester@example.com"};
        const auto made = maker.makeKeyAccount(Caller{tester->uid}, request);
        if (made.outcome != MacIPC::GuardianKey::MakeReply::Outcome::made) {
          return report.fail("make: " + made.step.value_or("?"));
        }
        report.check(made.account == "marvanekey", "the key account's name");
        const auto envelope = MacIPC::IPCMessage::decode<KeyEnvelope>(*made.envelope);
        const auto password =
            envelope->open(backend.privateKey, "tester@example.com", "device", "mac_admin");
        report.check(directory.verifyPassword("marvanekey", password), "PAM opens the key");
        report.check(directory.record("marvanekey")->fullName == "Marvane Key", "key full name");

        const auto confirmed = maker.confirmKeyAccount({"marvanekey", envelope->digest()});
        report.check(confirmed.demoted, "demoted");
        report.check(directory.isAdmin("tester") == false, "tester left the administrators");
        report.check(directory.isAdmin("marvanekey") == true, "the key stays an administrator");
        report.check(directory.admins() == std::set<std::string>{"marvanekey"}, "admins");

        // Undo: the everyday account an administrator again, the key gone.
        real.tools.run({"/usr/bin/gpasswd", {"-a", "tester", "sudo"}}, {.timeoutSeconds = 30});
        report.check(!maker.takeAway("marvanekey", "tester", std::nullopt, everyday),
                     "the key account is deleted");
        report.check(!directory.record("marvanekey"), "no key record left");
        report.check(!fs::exists("/home/marvanekey"), "the key's home removed");

        // A make abandoned before the backend confirmed it.
        const auto again = maker.makeKeyAccount(Caller{tester->uid}, request);
        report.check(again.account == "marvanekey", "made again");
        report.check(!maker.abandonPending(), "abandoned and deleted");
        report.check(!directory.record("marvanekey"), "abandoned key gone");
        report.check(directory.isAdmin("tester") == true, "tester is still an administrator");

        // Switching off, as when a key account cannot be deleted.
        directory.makeAdminAccount("marvanekey5", "Marvane Key 5", forTester);
        directory.removeFromAdmins("marvanekey5");
        directory.switchOff("marvanekey5");
        report.check(directory.isAdmin("marvanekey5") == false, "switched-off key not admin");
        report.check(directory.cannotSignIn("marvanekey5"), "switched-off key cannot sign in");
        report.check(!directory.verifyPassword("marvanekey5", everyday), "PAM refuses it");
      },
      180);
  EXPECT_EQ(failures, "");
}

// The machine's own accounts are read, never changed, outside the namespace.
TEST(LinuxDirectory, ReadsTheAccountFilesOfTheEtcFolderItIsGiven) {
  const fs::path etc = fs::temp_directory_path() / ("etc-" + std::to_string(getpid()));
  fs::create_directories(etc / "sudoers.d");
  std::ofstream(etc / "passwd") << "root:x:0:0:root:/root:/bin/bash\n"
                                   "alice:x:1000:1000:Alice Smith,,,:/home/alice:/bin/bash\n"
                                   "bob:x:1001:27:Bob:/home/bob:/bin/bash\n"
                                   "marvanekey:x:1002:1002:Marvane Key:" +
                                       (etc / "key").string() + ":/bin/bash\n";
  std::ofstream(etc / "group") << "sudo:x:27:alice,marvanekey\nwheel:x:10:alice\nalice:x:1000:\n";
  std::ofstream(etc / "shadow")
      << "alice:$y$j9T$abc:1::::::\nbob:!:1::::::\nmarvanekey:*:1::::::\n";
  std::ofstream(etc / "sudoers") << "root ALL=(ALL) ALL\n%sudo ALL=(ALL) ALL\n"
                                    "@includedir sudoers.d\n";
  std::ofstream(etc / "sudoers.d" / "10-ok") << "Defaults env_reset\n#include ../more\n";
  std::ofstream(etc / "sudoers.d" / "20.bak") << "alice ALL=ALL\n";
  std::ofstream(etc / "more") << "User_Alias FRIENDS = %#10\n";
  std::ofstream(etc / "sudoers.d" / "30-last") << "FRIENDS ALL=(ALL) NOPASSWD: ALL\n";

  RealDirectory real;
  LinuxDirectory directory(
      real.tools, real.terminal, platform::Logger(real.sink, "t", "k"),
      {.etc = etc, .consoleUser = [] { return std::optional<std::string>(); }});
  EXPECT_EQ(directory.record("alice"), (UserRecord{"alice", "Alice Smith", "/home/alice", 1000}));
  EXPECT_EQ(directory.isAdmin("alice"), true);
  EXPECT_EQ(directory.isAdmin("bob"), true);  // by primary group
  EXPECT_EQ(directory.isAdmin("root"), false);
  EXPECT_EQ(directory.admins(), (std::set<std::string>{"alice", "bob", "marvanekey"}));
  EXPECT_EQ(directory.fullNamesInUse(),
            (std::set<std::string>{"root", "Alice Smith", "Bob", "Marvane Key"}));
  EXPECT_FALSE(directory.cannotSignIn("alice"));
  EXPECT_TRUE(directory.cannotSignIn("bob"));
  EXPECT_TRUE(directory.cannotSignIn("nobody"));
  EXPECT_EQ(directory.sudoersTexts().size(), 4u);
  // The alias from an included file names a group of alice's by id.
  EXPECT_EQ(directory.planted("alice", "marvanekey"),
            std::vector<PlantedAccess>{PlantedAccess::sudoRights});
  EXPECT_TRUE(directory.planted("bob", "marvanekey").empty());
  fs::create_directories(etc / "key" / ".ssh");
  std::ofstream(etc / "key" / ".ssh" / "authorized_keys2") << "ssh-ed25519 AAAA key\n";
  EXPECT_EQ(directory.planted("bob", "marvanekey"),
            std::vector<PlantedAccess>{PlantedAccess::keyAccountSSH});
  fs::remove_all(etc);
}

TEST(LinuxDirectory, FollowsIncludesOnlySoDeep) {
  const fs::path etc = fs::temp_directory_path() / ("etc-loop-" + std::to_string(getpid()));
  fs::create_directories(etc);
  // The file includes itself: reading stops at the depth limit.
  std::ofstream(etc / "sudoers") << "#include " + (etc / "sudoers").string() + "\n";
  RealDirectory real;
  LinuxDirectory directory(
      real.tools, real.terminal, platform::Logger(real.sink, "t", "k"),
      {.etc = etc, .consoleUser = [] { return std::optional<std::string>(); }});
  EXPECT_EQ(directory.sudoersTexts().size(), 9u);
  fs::remove_all(etc);
}

TEST(LinuxDirectory, RefusesUnsafeNamesBeforeAnyToolRuns) {
  RealDirectory real;
  for (const char* name : {"-rf", "../etc", "a/b", "Alice", "", "a b"}) {
    EXPECT_FALSE(isSafeShortName(name)) << name;
    EXPECT_EQ(real.directory.deleteAccount(name, {}), platform::tools::kNotStarted) << name;
    EXPECT_EQ(real.directory.removeFromAdmins(name), platform::tools::kNotStarted) << name;
  }
  EXPECT_TRUE(isSafeShortName("marvanekey2"));
  EXPECT_TRUE(isSafeShortName("_svc-x"));
}

TEST(LinuxAccountCalls, NoPasswordIsEverAnArgument) {
  const LinuxAccountCalls::Tools tools;
  auto calls = LinuxAccountCalls::makeAdmin(tools, "marvanekey", "Marvane Key", "sudo");
  calls.push_back(LinuxAccountCalls::setPassword(tools, "marvanekey"));
  calls.push_back(LinuxAccountCalls::remove(tools, "marvanekey"));
  EXPECT_EQ(calls.front().arguments.back(), "marvanekey");
  EXPECT_EQ(calls.front().arguments[calls.front().arguments.size() - 2], "--");
  for (const auto& call : calls) {
    EXPECT_EQ(call.path.front(), '/');
    for (const auto& argument : call.arguments)
      EXPECT_EQ(argument.find("assword"), std::string::npos);
  }
  EXPECT_TRUE(LinuxAccountCalls::asksForNewPassword("New password: "));
  EXPECT_TRUE(LinuxAccountCalls::asksForNewPassword("Retype new password:"));
  EXPECT_FALSE(LinuxAccountCalls::asksForNewPassword("Current password:"));
}

}  // namespace
}  // namespace MacKey
