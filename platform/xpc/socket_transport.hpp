#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/xpc/connection.hpp"
#include "platform/xpc/peer_verifier.hpp"

namespace platform::xpc {

struct TransportOptions {
  // Threads that run the connections' queues and their I/O.
  std::size_t threads = 1;
  // How long a peer has to finish a frame once its first byte came; a
  // frame still unfinished then closes the connection. An idle connection
  // between frames may stay as long as it likes.
  std::chrono::milliseconds frameTimeout = std::chrono::seconds(10);
  // Connections a listener keeps at once for one peer (one code identity
  // run by one user); one more is closed when it is accepted.
  std::size_t maxConnectionsPerPeer = 8;
};

class TransportError : public std::runtime_error {
 public:
  enum class Kind {
    badName,    // not a valid service name
    folder,     // the services folder is missing, a link, or writable by others
    nameInUse,  // a live service already holds the name
    stopped,    // the transport was stopped
    io,         // the operating system refused a step
  };
  TransportError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// Named services over Unix-domain stream sockets. A service named N is the
// socket file N in the services folder, a root-owned runtime folder that
// only the services' own (root) processes write; clients connect to it by
// name. Each socket accepted or connected is first handed with its kernel
// credentials to the PeerVerifier, on both ends, before any frame crosses:
// a listener checks the caller against its requirement, a client checks the
// service against the requirement given to connect(). The verified identity
// goes with every call the service receives.
//
// The check holds for every frame, not only for the connection: the
// verified process is pinned (pidfd, start time, executable, tracer and
// executable mappings; process_pin.hpp), the kernel names the process that
// wrote each received byte (SO_PASSCRED), and a frame written by any other
// process, or by the pinned one after it started another program, closes
// the connection unhandled. When the pinned process's tracer or executable
// mappings changed since it was checked (a library loaded with dlopen, a
// debugger attached), the verifier checks it again before its frames are
// handled; refused, or found to be anyone else, it is dropped. A client
// sends nothing before the service's welcome, so a service refuses a
// connection that spoke before it was checked: those bytes may have been
// written by the program the process ran before it was checked.
//
// A client connection that was established and then dropped reports
// `interrupted` and connects again on its next message; one that could not
// be established (no service, refused by either end) and a service-side
// connection whose client left report `invalidated`.
//
// stop() (and the destructor) invalidates every connection and listener,
// runs their handlers, and joins the threads; after it a message's onError
// runs at once on the sender's thread. The verifier must outlive the
// transport. A resumed listener and an open connection stay alive while
// they serve, even when their owner lets go of them, until invalidated or
// stopped; exported methods should hold connections weakly.
class SocketTransport final : public Connector {
 public:
  SocketTransport(std::filesystem::path servicesFolder, PeerVerifier& verifier,
                  TransportOptions options = {});
  ~SocketTransport() override;
  SocketTransport(const SocketTransport&) = delete;
  SocketTransport& operator=(const SocketTransport&) = delete;

  std::shared_ptr<Connection> connect(std::string_view serviceName, std::string requirement,
                                      FrameCap cap) override;

  // Vends the service `serviceName`, admitting callers that satisfy
  // `requirement`; its connections carry frames of up to `cap`. Creates the
  // services folder when it is missing (mode 0755) and binds the name at
  // once; connections are taken after resume(). A stale socket left by an
  // ended process is replaced. Throws TransportError.
  std::shared_ptr<Listener> listen(std::string_view serviceName, std::string requirement,
                                   FrameCap cap, AcceptHandler accept);

  // Safe to call more than once. Throws std::logic_error when called from a
  // handler, which runs on one of the threads it would wait for.
  void stop();

  struct Core;

 private:
  std::shared_ptr<Core> core_;
  std::vector<std::thread> threads_;
};

}  // namespace platform::xpc
