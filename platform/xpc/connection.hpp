#pragma once

// A client calling a service; the reply or the error comes on the connection's queue:
//
//   auto connection = connector.connect(serviceName, requirement, cap);  // a SocketTransport
//   connection->resume();
//   connection->call(
//       "health", Json::object(),
//       [](std::optional<Json> value) { show(value); },
//       [](platform::xpc::ConnectionError error) { report(error); });
//
// The service layer's connections: named services that exchange JSON values
// as calls with one reply or as one-way messages, in both directions, with
// the peer's code identity verified before anything is exchanged, and each
// message taken only from the process that was verified.
//
// A connection is made suspended; its settings (exported interface and
// handlers) are set before resume(). Every handler the connection runs, the
// methods of its exported interface, reply and error handlers, the
// interruption and the invalidation handler, runs on the connection's own
// serial queue, never on the caller's thread, one at a time.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_fwd.hpp"
#include "platform/xpc/peer_verifier.hpp"

namespace platform::xpc {

using Json = platform::json::Json;

// Why a message got no reply.
enum class ConnectionError {
  // The connection dropped after it was established (the service ended). The
  // connection stays usable: the next message connects again.
  interrupted,
  // The connection can never be used again: no such service, a peer refused
  // the other's identity, or invalidate() was called.
  invalidated,
  // The peer's exported interface has no such method.
  notHandled,
  // The peer's method ended without replying.
  replyDropped,
  // The reply did not have the form the caller expects.
  malformedReply,
};

std::string_view connectionErrorName(ConnectionError error);

// Gets the reply value; nullopt when the peer replied with no value.
using ReplyHandler = std::function<void(std::optional<Json> value)>;
using ErrorHandler = std::function<void(ConnectionError error)>;

// The one reply to a call received. Copies share one answer: the first call
// sends it, later calls do nothing. When the last copy goes away without an
// answer the caller is told (replyDropped) instead of waiting forever. Safe
// to call from any thread.
class Reply {
 public:
  using Send = std::function<void(std::optional<Json> value)>;
  using Dropped = std::function<void()>;

  // No reply is expected (a one-way message).
  Reply() = default;
  Reply(Send send, Dropped dropped);

  void operator()(std::optional<Json> value) const;
  // Whether the sender waits for a reply.
  bool expected() const { return state_ != nullptr; }

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// The largest message a service's connections carry, each way: the body of
// one frame on the wire (a message's JSON). Each service declares its own
// beside its name, from its largest message with room to spare, and both
// ends use it: the listener reads its callers' frames with it, a client the
// service's replies and call-backs. A frame announced larger is refused at
// its header, before any of its body is read, and closes the connection; a
// reply that would not fit is not sent (the caller gets replyDropped).
// There is no default: a cap far above what a service needs lets any caller
// it admits make the process hold that much per connection.
struct FrameCap {
  std::size_t maxBodySize;
};

class Connection;

// What a method learns about the call it serves.
struct CallContext {
  // The verified identity of the caller, so a service can refuse a method to
  // a caller not meant to make it.
  PeerIdentity peer;
  // The connection the call came on, e.g. to call back an object the
  // caller exported.
  std::shared_ptr<Connection> connection;
};

// One method of an exported interface. `reply` expects an answer for a call
// and none for a one-way message.
using Method = std::function<void(const CallContext& caller, const Json& argument, Reply reply)>;
// An exported interface: the methods by name.
using Interface = std::map<std::string, Method, std::less<>>;

class Connection {
 public:
  virtual ~Connection() = default;

  virtual const std::string& serviceName() const = 0;

  // Settings: take effect when set before resume().
  virtual void setExportedInterface(Interface methods) = 0;
  virtual void setInterruptionHandler(std::function<void()> handler) = 0;
  virtual void setInvalidationHandler(std::function<void()> handler) = 0;

  // Starts the connection. Messages sent before wait until then.
  virtual void resume() = 0;
  // Ends the connection for good: calls still waiting get `invalidated`,
  // the invalidation handler runs once, and the exported interface and
  // every handler are released. Idempotent.
  virtual void invalidate() = 0;

  // Sends a one-way message. onError runs when it could not be delivered.
  // Both throw json::EncodeError, on the caller, for an argument with no
  // JSON form (text that is not UTF-8).
  virtual void send(std::string method, Json argument, ErrorHandler onError) = 0;
  // Sends a call. Exactly one of onReply and onError runs, once.
  virtual void call(std::string method, Json argument, ReplyHandler onReply,
                    ErrorHandler onError) = 0;

  // The verified identity of the peer once the connection is established.
  virtual std::optional<PeerIdentity> peer() const = 0;
};

// Opens connections to named services.
class Connector {
 public:
  virtual ~Connector() = default;

  // A new, suspended connection to the service `serviceName`, whose process
  // must satisfy `requirement`; `cap` is that service's. A name that is not a
  // valid service name, a service that is missing or a peer that fails the
  // requirement show as invalidation once the connection is resumed.
  virtual std::shared_ptr<Connection> connect(std::string_view serviceName, std::string requirement,
                                              FrameCap cap) = 0;
};

// Decides whether to take a verified incoming connection: it sets the
// connection's exported interface and handlers, resumes it and returns
// true, or returns false to close it.
using AcceptHandler = std::function<bool(const std::shared_ptr<Connection>& connection)>;

// A service vended under a name.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual const std::string& serviceName() const = 0;
  // Starts taking connections.
  virtual void resume() = 0;
  // Stops taking connections and gives the name up; connections already
  // taken go on. Idempotent.
  virtual void invalidate() = 0;
};

}  // namespace platform::xpc
