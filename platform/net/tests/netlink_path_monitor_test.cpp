#include "platform/net/netlink_path_monitor.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "platform/queue/serial_queue.hpp"

namespace platform::net {
namespace {

InterfaceFacts usable(std::string name, unsigned index) {
  return InterfaceFacts{std::move(name), index, true, true, false, true};
}

TEST(NetlinkPathMonitorPath, OnlyUsableInterfacesInIndexOrder) {
  auto down = usable("eth1", 3);
  down.up = false;
  auto noCarrier = usable("wlan0", 4);
  noCarrier.running = false;
  auto linkLocalOnly = usable("eth2", 5);
  linkLocalOnly.routableAddress = false;
  auto loopback = usable("lo", 1);
  loopback.loopback = true;

  const NetworkPath path = NetlinkPathMonitor::pathOf(
      {usable("tun0", 9), down, loopback, noCarrier, linkLocalOnly, usable("eth0", 2)});
  EXPECT_EQ(path, (NetworkPath{{"eth0", "tun0"}, NetworkPath::Status::satisfied}));
}

TEST(NetlinkPathMonitorPath, NoUsableInterfaceIsUnsatisfied) {
  auto loopback = usable("lo", 1);
  loopback.loopback = true;
  EXPECT_EQ(NetlinkPathMonitor::pathOf({loopback}),
            (NetworkPath{{}, NetworkPath::Status::unsatisfied}));
  EXPECT_EQ(NetlinkPathMonitor::pathOf({}), (NetworkPath{{}, NetworkPath::Status::unsatisfied}));
}

TEST(NetlinkPathMonitorPath, ReadsTheMachinesInterfaces) {
  const auto interfaces = NetlinkPathMonitor::currentInterfaces();
  ASSERT_TRUE(interfaces.has_value());
  bool sawLoopback = false;
  for (const auto& facts : *interfaces) {
    EXPECT_FALSE(facts.name.empty());
    EXPECT_GT(facts.index, 0u) << facts.name;
    if (facts.loopback) sawLoopback = true;
  }
  EXPECT_TRUE(sawLoopback);
}

TEST(NetlinkPathMonitor, ASubscriberHearsTheCurrentPathAndTheMonitorStopsCleanly) {
  SerialQueue queue("test.path-monitor");
  NetlinkPathMonitor monitor;
  std::promise<NetworkPath> first;
  bool told = false;
  auto subscription = monitor.subscribe(queue, [&](const NetworkPath& path) {
    if (!told) first.set_value(path);
    told = true;
  });
  auto heard = first.get_future();
  ASSERT_EQ(heard.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  const auto path = heard.get();
  const auto interfaces = NetlinkPathMonitor::currentInterfaces();
  ASSERT_TRUE(interfaces.has_value());
  EXPECT_EQ(path, NetlinkPathMonitor::pathOf(*interfaces));

  monitor.stop();
  monitor.stop();  // idempotent
  subscription.cancel();
  queue.stop();
  queue.join();
}

}  // namespace
}  // namespace platform::net
