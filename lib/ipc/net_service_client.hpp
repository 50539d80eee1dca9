#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/ipc/ipc_names.hpp"
#include "lib/ipc/net_service.hpp"
#include "platform/core/bytes.hpp"
#include "platform/queue/executor.hpp"
#include "platform/xpc/connection.hpp"

namespace MacIPC {

// The client through which the agent and the Safari handler call the
// network extension's service. It keeps one connection, opened when first
// needed, bounds every call with the caller's time-out on the continuous
// clock, and when a connection is refused moves on to the next candidate
// name within the same call (at most four messages per call).
//
// Any number of calls may run at once. Reply, error and timer handlers run
// on the connection's queue and the timer executor, never on the caller's
// thread; `done` runs on one of them, exactly once.
class NetServiceClient {
 public:
  struct Environment {
    platform::xpc::Connector& connector;
    // Runs the time-outs; its timers count time asleep.
    platform::Executor& timers;
    // The signing team of the running program, read anew for every new
    // connection; nothing for an unsealed program, which calls nobody.
    std::function<std::optional<std::string>()> teamID;
    // The candidate service names for these names, read anew for every new
    // connection: NetServiceName::candidates with the program's executable,
    // own build and sources.
    std::function<std::vector<std::string>(const IPCNames&)> candidates;
  };

  // Sends exactly one message on the proxy and hands the data its reply
  // gets to `reply`.
  using Body = std::function<void(MarvaneNetService& proxy, DataReply reply)>;
  using Completion = std::function<void(std::optional<platform::Bytes> data)>;

  // The callers' time-outs: the agent's calls, and the Safari handler's.
  static constexpr double kAgentTimeoutSeconds = 5;
  static constexpr double kSafariTimeoutSeconds = 2;

  // The agent's bundle prefix: its own identifier less a trailing ".agent",
  // from "in.corvella.marvane.mac.agent" when it has none. (The Safari
  // handler's is IPCNames::bundlePrefixForSafariExtension.)
  static std::string agentBundlePrefix(std::optional<std::string_view> identifier);

  NetServiceClient(std::string bundlePrefix, Environment environment);

  // The first reply's data (zero bytes are a reply), or nothing when no
  // reply came.
  void call(double timeoutSeconds, Body body, Completion done);

  // call(), waiting for its result. Never from the connection's queue or
  // the timer executor's own task, which it would wait on.
  std::optional<platform::Bytes> callAndWait(double timeoutSeconds, Body body);

  // Which candidate the next new connection uses, modulo their number.
  std::int64_t attempt() const;

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace MacIPC
