#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "netext/rules/host_set.hpp"

namespace netext::dns {

// Bounds the queries waiting for an upstream answer, over all clients and per client, so that a
// flood cannot open upstream sockets without end. The listener bounds its TCP connections with
// one too. A query holds its place through a ticket; the place is given back when the last copy
// of the ticket goes, on any thread.
//
// Every listener thread takes and gives back places for every forwarded query, so the count over
// all is one atomic number and the clients' counts are spread over stripes, each with its own
// lock: threads serving different clients seldom meet.
class QueryLimit : public std::enable_shared_from_this<QueryLimit> {
 public:
  using Ticket = std::shared_ptr<const void>;

  static std::shared_ptr<QueryLimit> make(std::size_t total, std::size_t perClient);

  // A place for one more query of `client`, or null when either bound is reached.
  Ticket admit(const std::string& client);

  std::size_t inFlight() const;
  std::size_t inFlight(const std::string& client) const;

 private:
  static constexpr std::size_t kStripes = 16;
  struct Stripe {
    mutable std::mutex mutex;
    rules::HostMapOf<std::size_t> inFlight;  // clients with a place, by name
  };

  QueryLimit(std::size_t total, std::size_t perClient) : total_(total), perClient_(perClient) {}
  Stripe& stripeOf(std::string_view client) const;
  // Gives back a place of the client whose entry in `stripe` has this key (the entry's own).
  void release(Stripe& stripe, const std::string& key);

  const std::size_t total_;
  const std::size_t perClient_;
  std::atomic<std::size_t> inFlight_{0};
  mutable std::array<Stripe, kStripes> stripes_;
};

}  // namespace netext::dns
