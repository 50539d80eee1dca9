#pragma once

// Seconds kept per note (resume places, known lengths), the most recently set ones only: a
// long session touches many notes, and the oldest entries go first, never a note the caller
// holds on to (the one playing).

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace MarvaneChat::internal {

class VoiceMemo {
 public:
  explicit VoiceMemo(std::size_t most) : most_(most) {}

  std::optional<double> find(const std::string& url) const {
    const auto it = at(url);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
  }
  // True when something changed. The entry becomes the newest; beyond the limit the oldest
  // entries other than `kept` go.
  bool set(const std::string& url, double seconds, const std::optional<std::string>& kept) {
    const auto it = at(url);
    if (it != entries_.end() && it->second == seconds && it + 1 == entries_.end()) return false;
    if (it != entries_.end()) entries_.erase(it);
    entries_.emplace_back(url, seconds);
    for (auto old = entries_.begin(); entries_.size() > most_ && old != entries_.end();) {
      if (old->first == url || (kept && old->first == *kept)) {
        ++old;
      } else {
        old = entries_.erase(old);
      }
    }
    return true;
  }
  bool erase(const std::string& url) {
    const auto it = at(url);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }
  std::size_t size() const { return entries_.size(); }

 private:
  using Entries = std::vector<std::pair<std::string, double>>;
  Entries::const_iterator at(const std::string& url) const {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const auto& e) { return e.first == url; });
  }
  Entries::iterator at(const std::string& url) {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const auto& e) { return e.first == url; });
  }

  std::size_t most_;
  Entries entries_;  // oldest first
};

}  // namespace MarvaneChat::internal
