#pragma once

// The network extension's service and the call-back the agent exports to it,
// declared once for both ends, with their wire form on a service connection:
// each method travels under its selector name ("hello:reply:"), a data
// argument or reply as Base64 text, the rules version as an integer and the
// subscription answer as a truth value.
//
// The service side makes one MarvaneNetService object per accepted
// connection (the listener's accept handler knows the caller's verified
// identity from connection->peer() and can call it back through a
// NetEventsProxy) and exports it with exportedInterface(). Every method with
// a reply calls it exactly once. Which callers, running which code as which
// users, the extension admits: netext/service/net_service.hpp.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/xpc/connection.hpp"

namespace MacIPC {

// The largest rule bundle the service takes whole (adoptRules:reply:), as the
// rules download takes it.
inline constexpr std::size_t kLargestRuleBundle = 32 * 1024 * 1024;

// The frame cap of the service, both ways. Its largest message is a rule
// bundle handed over whole: 32 MiB travel as 44,739,244 bytes of Base64 text
// in a call frame of 84 more. Every other message is far smaller: a policy
// with thousands of rules is a few hundred kilobytes, a proposal carries one
// policy, and the policy a reply carries came in as a proposal under this
// same cap. 48 MiB leaves 5.6 MB above the bundle.
inline constexpr platform::xpc::FrameCap kNetServiceFrameCap{48 * 1024 * 1024};

using DataReply = std::function<void(std::optional<platform::Bytes> data)>;

class MarvaneNetService {
 public:
  virtual ~MarvaneNetService() = default;

  virtual void hello(platform::Bytes hello, DataReply reply) = 0;
  virtual void policyWithReply(DataReply reply) = 0;
  virtual void propose(platform::Bytes proposal, DataReply reply) = 0;
  virtual void healthWithReply(DataReply reply) = 0;
  virtual void adoptRules(platform::Bytes ruleBundle, std::function<void(std::int64_t)> reply) = 0;
  virtual void subscribeToBlocksWithReply(std::function<void(bool)> reply) = 0;
  virtual void setHeartbeat(platform::Bytes credentials, DataReply reply) = 0;
  virtual void report(platform::Bytes events, DataReply reply) = 0;
  virtual void setDoors(platform::Bytes doors, DataReply reply) = 0;
  virtual void setResting(platform::Bytes rest, DataReply reply) = 0;
};

class MarvaneNetEvents {
 public:
  virtual ~MarvaneNetEvents() = default;
  virtual void blocked(platform::Bytes event) = 0;
};

// The selector names, the method names on the wire.
namespace NetServiceMethod {
inline constexpr std::string_view hello = "hello:reply:";
inline constexpr std::string_view policy = "policyWithReply:";
inline constexpr std::string_view propose = "propose:reply:";
inline constexpr std::string_view health = "healthWithReply:";
inline constexpr std::string_view adoptRules = "adoptRules:reply:";
inline constexpr std::string_view subscribeToBlocks = "subscribeToBlocksWithReply:";
inline constexpr std::string_view setHeartbeat = "setHeartbeat:reply:";
inline constexpr std::string_view report = "report:reply:";
inline constexpr std::string_view setDoors = "setDoors:reply:";
inline constexpr std::string_view setResting = "setResting:reply:";
inline constexpr std::string_view blocked = "blocked:";
}  // namespace NetServiceMethod

// The service's methods for a connection's exported interface. A data
// argument that is not Base64 text reaches the service as empty bytes, which
// no message decodes from, so the service takes its path for undecodable
// bytes and still replies.
platform::xpc::Interface exportedInterface(std::shared_ptr<MarvaneNetService> service);
// The call-back's one method, for the agent's exported interface.
platform::xpc::Interface exportedInterface(std::shared_ptr<MarvaneNetEvents> events);

// The service as a client sees it: each method sends one message on the
// connection. When the message fails (refused, interrupted, no reply, or a
// reply of the wrong form) `onError` runs instead of the reply, once for
// that message.
class NetServiceProxy final : public MarvaneNetService {
 public:
  NetServiceProxy(std::shared_ptr<platform::xpc::Connection> connection,
                  platform::xpc::ErrorHandler onError);

  void hello(platform::Bytes hello, DataReply reply) override;
  void policyWithReply(DataReply reply) override;
  void propose(platform::Bytes proposal, DataReply reply) override;
  void healthWithReply(DataReply reply) override;
  void adoptRules(platform::Bytes ruleBundle, std::function<void(std::int64_t)> reply) override;
  void subscribeToBlocksWithReply(std::function<void(bool)> reply) override;
  void setHeartbeat(platform::Bytes credentials, DataReply reply) override;
  void report(platform::Bytes events, DataReply reply) override;
  void setDoors(platform::Bytes doors, DataReply reply) override;
  void setResting(platform::Bytes rest, DataReply reply) override;

 private:
  void callData(std::string_view method, std::optional<platform::Bytes> argument, DataReply reply);

  std::shared_ptr<platform::xpc::Connection> connection_;
  platform::xpc::ErrorHandler onError_;
};

// The agent's call-back as the service sees it. Holds the connection
// weakly, so a subscriber list never keeps a connection alive; a send on a
// connection that is gone does nothing.
class NetEventsProxy final : public MarvaneNetEvents {
 public:
  explicit NetEventsProxy(std::weak_ptr<platform::xpc::Connection> connection);
  void blocked(platform::Bytes event) override;

 private:
  std::weak_ptr<platform::xpc::Connection> connection_;
};

}  // namespace MacIPC
