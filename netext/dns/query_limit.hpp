#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace netext {

// Bounds the queries waiting for an upstream answer, over all clients and per client, so that a
// flood cannot open upstream sockets without end. The listener bounds its TCP connections with
// one too. A query holds its place through a ticket; the
// place is given back when the last copy of the ticket goes, on any thread.
class QueryLimit : public std::enable_shared_from_this<QueryLimit> {
 public:
  using Ticket = std::shared_ptr<const void>;

  static std::shared_ptr<QueryLimit> make(std::size_t total, std::size_t perClient);

  // A place for one more query of `client`, or null when either bound is reached.
  Ticket admit(const std::string& client);

  std::size_t inFlight() const;
  std::size_t inFlight(const std::string& client) const;

 private:
  QueryLimit(std::size_t total, std::size_t perClient) : total_(total), perClient_(perClient) {}
  void release(const std::string& client);

  const std::size_t total_;
  const std::size_t perClient_;
  mutable std::mutex mutex_;
  std::size_t inFlight_ = 0;
  std::map<std::string, std::size_t, std::less<>> perClientInFlight_;
};

}  // namespace netext
