#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "guardian/daemon/account_lines.hpp"
#include "guardian/daemon/system_machine_probe.hpp"
#include "guardian/daemon/tests/guardian_fixture.hpp"

namespace guardian {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(MachineReadingsTest, PeopleAreTheAccountsWithIdsFrom500To64999) {
  const std::string passwd =
      "_www:x:70:70::/var/www:/usr/sbin/nologin\n"
      "alice:x:501:501:Alice:/home/alice:/bin/bash\n"
      "bob:x:65000:65000::/home/bob:/bin/bash\n"
      "carol:x:64999:64999::/home/carol:/bin/bash\n"
      "dave:x:1000\n"
      "erin:x:1oo1:1001::/home/erin:/bin/bash\n";
  EXPECT_THAT(AccountLines::people(passwd),
              ElementsAre(Pair("alice", "/home/alice"), Pair("carol", "/home/carol")));
  EXPECT_EQ(AccountLines::nameOf(passwd, 501), "alice");
  EXPECT_EQ(AccountLines::nameOf(passwd, 4242), std::nullopt);
}

TEST(MachineReadingsTest, GroupMembers) {
  const std::string groups = "root:x:0:\nsudo:x:27:alice,bob\nempty:x:5:\n";
  EXPECT_EQ(AccountLines::groupMembers(groups, "sudo"), (std::set<std::string>{"alice", "bob"}));
  EXPECT_EQ(AccountLines::groupMembers(groups, "empty"), std::set<std::string>{});
  EXPECT_EQ(AccountLines::groupMembers(groups, "admin"), std::nullopt);
}

TEST(MachineReadingsTest, RescueStartsAndGuests) {
  EXPECT_TRUE(rescueStart("BOOT_IMAGE=/vmlinuz ro quiet systemd.unit=rescue.target"));
  EXPECT_TRUE(rescueStart("ro single"));
  EXPECT_FALSE(rescueStart("BOOT_IMAGE=/vmlinuz root=/dev/sda1 ro quiet splash"));
  EXPECT_TRUE(guestAllowed("[Seat:*]\nallow-guest = true\n"));
  EXPECT_FALSE(guestAllowed("[Seat:*]\nallow-guest=false\n"));
}

TEST(MachineReadingsTest, TheSystemProbeReadsTheFilesUnderItsRoot) {
  testing::GuardianWorld world;
  testing::writeText(world.paths.resolve("/etc/passwd"),
                     "root:x:0:0::/root:/bin/bash\nalice:x:1000:1000::/home/alice:/bin/bash\n");
  testing::writeText(world.paths.resolve("/etc/group"), "sudo:x:27:alice\n");
  testing::writeText(world.paths.resolve("/proc/sys/kernel/random/boot_id"), "abc-123\n");
  testing::writeText(world.paths.resolve("/proc/cmdline"), "ro quiet\n");
  FakeLockInProfile lockIn;
  lockIn.state = true;
  std::optional<std::uint32_t> seat = 1000;
  SystemMachineProbe probe(world.paths, lockIn, [&] { return seat; });
  const auto readings = probe.read();
  EXPECT_EQ(readings.bootSession, "abc-123");
  EXPECT_EQ(readings.safeBoot, false);
  EXPECT_EQ(readings.sipEnabled, std::nullopt);
  EXPECT_FALSE(readings.guestEnabled);
  EXPECT_EQ(readings.administrators, std::set<std::string>{"alice"});
  EXPECT_THAT(*readings.accounts, ElementsAre(Pair("alice", "/home/alice")));
  EXPECT_EQ(readings.lockInProfileInstalled, true);
  EXPECT_EQ(probe.consoleUser(), (ConsoleUser{1000, "alice"}));
  seat = 0;  // the login screen
  EXPECT_EQ(probe.consoleUser(), std::nullopt);
}

}  // namespace
}  // namespace guardian
