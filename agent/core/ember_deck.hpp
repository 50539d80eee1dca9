#pragma once

// Deals Duvaz's show for a streak day. Landmark days get their own scene;
// every other day draws from its family's pile so that a scene does not come
// back until the pile has run through, newly unlocked tricks come first and
// the most recent scenes go to the end of a new pile. Dealing is
// deterministic: the scene of a day depends only on the deck and the day, on
// any machine.
//
//   EmberDeck deck(seed);
//   if (auto dealt = deck.dealing(day)) { show(dealt->scene); deck = dealt->deck; }

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "agent/core/ember_days.hpp"
#include "platform/json/json_fwd.hpp"

namespace MarvaneCore {

// Where a deal takes its random numbers: each in [0, 1).
class EmberRandom {
 public:
  virtual ~EmberRandom() = default;
  virtual double next() = 0;
};

// The published Mulberry32 generator.
class EmberSeededRandom final : public EmberRandom {
 public:
  explicit EmberSeededRandom(std::uint32_t seed) : state(seed) {}
  double next() override;
  std::uint32_t state;
};

struct EmberDeck {
  struct Pile {
    std::vector<std::string> left;
    std::optional<std::string> last;
    std::vector<std::string> seen;
    std::vector<std::string> history;
    bool operator==(const Pile&) const = default;
  };

  struct Dealt;

  static constexpr std::size_t kHistoryLength = 16;

  EmberDeck() = default;
  explicit EmberDeck(std::uint32_t seed) : seed(seed) {}

  std::map<std::string, Pile> piles;
  std::uint32_t seed = 0;

  // The generator seed of a day for this deck.
  std::uint32_t daySeed(std::int64_t day) const;
  // Deals with the deck's own generator for the day; none below day 1 or
  // when the family has nothing to deal at the day's stage.
  std::optional<Dealt> dealing(std::int64_t day) const;
  // Deals with the caller's generator, which advances by what the deal uses.
  std::optional<Dealt> dealing(std::int64_t day, EmberRandom& random) const;

  bool operator==(const EmberDeck&) const = default;
};

struct EmberDeck::Dealt {
  EmberScene scene;
  EmberDeck deck;
  bool operator==(const Dealt&) const = default;
};

void to_json(platform::json::Json& out, const EmberDeck::Pile& value);
void from_json(const platform::json::Json& in, EmberDeck::Pile& value);
void to_json(platform::json::Json& out, const EmberDeck& value);
void from_json(const platform::json::Json& in, EmberDeck& value);

}  // namespace MarvaneCore
