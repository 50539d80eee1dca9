#pragma once

#include <array>  // a standard header before Asio's, which picks its handler allocator by them
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "netext/dns/dns_connection_settings.hpp"
#include "netext/dns/dns_flow.hpp"
#include "netext/dns/query_limit.hpp"
#include "netext/dns/tcp_client_rules.hpp"

namespace netext::dns {

// One TCP connection the DNS listener accepted, as a stream flow, with the bounds that keep a
// client from holding it for nothing:
// - a reply goes to the kernel at once; what the kernel cannot take yet waits here, in order,
//   and while anything waits nothing more is read from the client (its queries stay in its own
//   socket), so a client that does not read its answers stops asking;
// - a reply that would take the waiting bytes beyond the settings' bound closes the connection;
// - the connection closes itself when closingTime says so: idle for the idle time-out, or with
//   replies the kernel takes nothing of for the write time-out.
// Closing gives back its place under the TCP cap. Use on the loop's thread only.
class ListenerStreamFlow final : public DNSStreamFlow,
                                 public std::enable_shared_from_this<ListenerStreamFlow> {
 public:
  struct Setup {
    // The name the query bound counts the flow's queries under.
    std::string client;
    // Finds the asking app; called at most once, when first wanted.
    std::function<std::optional<std::string>()> lookUpApp;
    // The connection's place under the TCP cap, held until it closes.
    QueryLimit::Ticket place;
    DNSConnectionSettings settings;
  };

  // The flow, with its time-outs running from now.
  static std::shared_ptr<ListenerStreamFlow> make(asio::ip::tcp::socket socket,
                                                  const DNSFlowEnvironment& environment,
                                                  Setup setup);

  void read(std::function<void(platform::Bytes)> done) override;
  void write(platform::Bytes bytes) override;
  void closeRead() override;
  void closeWrite() override;
  void awaiting(long replies) override;

  std::optional<std::string> app() override;
  const std::string& client() const override { return setup_.client; }
  const DNSFlowEnvironment& environment() const override { return environment_; }

  // Reply bytes the kernel has not taken yet.
  std::size_t pendingOutput() const { return pending_; }
  bool closed() const { return closed_; }

 private:
  ListenerStreamFlow(asio::ip::tcp::socket socket, const DNSFlowEnvironment& environment,
                     Setup setup);

  void startRead(std::function<void(platform::Bytes)> done);
  void writeNext();
  void wrote(std::error_code error, std::size_t length);
  void drained();
  void close();
  StreamActivity activity() const;
  void watch();
  void arm(StreamActivity::TimePoint at);
  void checkTime();

  asio::ip::tcp::socket socket_;
  asio::steady_timer timer_;
  const DNSFlowEnvironment& environment_;
  Setup setup_;
  std::optional<std::optional<std::string>> app_;
  std::unique_ptr<std::array<std::uint8_t, 65536>> buffer_;

  std::deque<platform::Bytes> waiting_;  // replies the kernel has not taken (all) of yet
  std::size_t taken_ = 0;                // bytes of the first one it has taken
  std::size_t pending_ = 0;              // bytes of all of them not taken
  std::function<void(platform::Bytes)> pausedRead_;

  long awaiting_ = 0;
  StreamActivity::TimePoint lastActivity_;
  StreamActivity::TimePoint lastWriteProgress_;
  bool timerArmed_ = false;
  StreamActivity::TimePoint armedAt_;

  bool closeWhenWritten_ = false;
  bool closed_ = false;
};

}  // namespace netext::dns
