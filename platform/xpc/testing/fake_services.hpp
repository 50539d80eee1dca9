#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/queue/executor.hpp"
#include "platform/xpc/connection.hpp"

namespace platform::xpc {

// Named services in memory, for tests of code that calls or vends a
// service. It behaves as the socket transport does (suspended connections,
// interrupted and invalidated, replies once, notHandled for a missing method)
// but everything a connection does is posted to one Executor, so a test with
// a ManualExecutor decides when each step happens. Every operation may be
// called from any thread. Messages of any size get through: the frame cap
// is the socket transport's (its own tests hold it).
class FakeServices final : public Connector {
 public:
  // The identity that services see for every client.
  explicit FakeServices(Executor& executor,
                        PeerIdentity clientIdentity = {1000, 501, "in.corvella.marvane.mac.agent",
                                                       "TESTTEAM01", "/Applications/Test"});
  ~FakeServices() override;

  std::shared_ptr<Connection> connect(std::string_view serviceName, std::string requirement,
                                      FrameCap cap) override;

  // Vends a service under `name`; `accept` gets each new service-side
  // connection, as a listener's accept handler does. A service-side
  // connection serves messages once resumed; those that reach it before are
  // dropped (the accept handler is expected to resume it).
  void serve(std::string name, AcceptHandler accept,
             PeerIdentity serviceIdentity = {1, 0, "in.corvella.marvane.mac.net", "TESTTEAM01",
                                             "/Library/Test"});
  // The name is gone; later connections to it are invalidated.
  void remove(std::string_view name);
  // The service process ends: its connections drop (clients see interrupted).
  void dropConnections(std::string_view name);

  struct Sent {
    std::string service;
    std::string method;
    bool operator==(const Sent&) const = default;
  };
  // Every message a client sent, calls and one-way, with the name it went to.
  std::vector<Sent> sent() const;
  // The requirement each client connection was opened with, in order.
  std::vector<std::string> requirements() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace platform::xpc
