#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/path_monitor.hpp"

namespace platform::net {

// What the path is made from: one network interface as the kernel shows it.
struct InterfaceFacts {
  std::string name;
  unsigned index = 0;
  bool up = false;        // administratively up
  bool running = false;   // has a carrier
  bool loopback = false;  // the machine talking to itself
  // Holds an address that reaches beyond the link: IPv4 or IPv6, neither loopback nor
  // link-local.
  bool routableAddress = false;

  friend bool operator==(const InterfaceFacts&, const InterfaceFacts&) = default;
};

// The path monitor on Linux: a routing-netlink socket subscribed to link and IPv4/IPv6 address
// changes wakes one thread of its own, which reads the interfaces again and reports the path
// whenever it differs from the last one. The first path is read in the constructor, so a
// subscriber hears it at once.
class NetlinkPathMonitor final : public PathMonitor {
 public:
  class Failure : public std::runtime_error {
   public:
    enum class Kind { socketUnavailable, interfacesUnreadable };
    Failure(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

   private:
    Kind kind_;
  };

  // Throws Failure when the netlink socket cannot be opened or the interfaces cannot be read.
  NetlinkPathMonitor();
  ~NetlinkPathMonitor() override;
  NetlinkPathMonitor(const NetlinkPathMonitor&) = delete;
  NetlinkPathMonitor& operator=(const NetlinkPathMonitor&) = delete;

  PathSubscription subscribe(Executor& executor, Handler handler) override;

  // Ends the monitoring and joins its thread; no report is posted afterwards. Idempotent and
  // callable from any thread.
  void stop();

  // The path these interfaces make: those up, with a carrier and a routable address, loopback
  // left out, in the order of their index; satisfied when there is one.
  static NetworkPath pathOf(std::vector<InterfaceFacts> interfaces);
  // The machine's interfaces now; none when they cannot be read.
  static std::optional<std::vector<InterfaceFacts>> currentInterfaces();

 private:
  void run();
  void readAgain();

  std::shared_ptr<PathSubscribers> subscribers_ = PathSubscribers::make();
  int socket_ = -1;
  int wake_ = -1;  // an eventfd that stop() signals
  std::mutex stopMutex_;
  std::thread thread_;
};

}  // namespace platform::net
