#pragma once

// The table of failed pictures waiting for the user to retry, by retry key (a post's
// identifier, so that one tap retries every failed picture of the post, or a picture's own
// address). Interface thread only.
//
//   retries.next(key, token, [] { loadAgain(); });   // waits until retry(key) or cancellation
//   retries.retry(key);                              // wakes every waiter of the key

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "agent/ui/lifecycle.hpp"

namespace MarvaneDesign {

class MVMediaRetries {
 public:
  MVMediaRetries() : waiting_(std::make_shared<Table>()) {}

  // Runs `resume` once when the key is retried, or when the token is cancelled (at once when
  // it already is, leaving no entry).
  void next(const std::string& key, const ui::TaskToken& token, std::function<void()> resume);
  // Wakes every waiter of the key, in the order they came; nothing when none waits.
  void retry(const std::string& key);

  std::size_t keys() const { return waiting_->size(); }
  std::size_t waiting(const std::string& key) const;

 private:
  // Key → waiter number → its resumption. A key whose last waiter leaves goes with it, so the
  // table holds only the posts that have a picture waiting now.
  using Table = std::map<std::string, std::map<std::uint64_t, std::function<void()>>>;
  std::shared_ptr<Table> waiting_;
  std::uint64_t nextId_ = 0;
};

}  // namespace MarvaneDesign
