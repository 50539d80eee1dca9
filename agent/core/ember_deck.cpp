#include "agent/core/ember_deck.hpp"

#include <algorithm>

#include "platform/json/json.hpp"

namespace MarvaneCore {
namespace {

using Ids = std::vector<std::string>;

bool holds(const Ids& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Fisher-Yates from the back, one number per step.
void shuffle(Ids& ids, EmberRandom& random) {
  for (std::size_t a = ids.size(); a >= 2; --a) {
    const double r = random.next();
    const auto j = static_cast<std::size_t>(static_cast<double>(a) * r);
    if (j < a - 1) std::swap(ids[a - 1], ids[j]);
  }
}

Ids refill(const EmberDeck::Pile& pile, const Ids& pool, EmberRandom& random) {
  if (!pile.last) {
    Ids rest(pool.begin() + 1, pool.end());
    shuffle(rest, random);
    Ids left{pool.front()};
    left.insert(left.end(), rest.begin(), rest.end());
    return left;
  }
  Ids unseen;
  Ids known;
  for (const auto& id : pool) (holds(pile.seen, id) ? known : unseen).push_back(id);
  const std::size_t k = known.size() <= 3 ? 1 : known.size() / 2;
  const std::size_t recentCount = std::min(k, pile.history.size());
  const Ids recent(pile.history.end() - static_cast<std::ptrdiff_t>(recentCount),
                   pile.history.end());
  Ids fresh;
  Ids stale;
  for (const auto& id : known) (holds(recent, id) ? stale : fresh).push_back(id);
  shuffle(fresh, random);
  shuffle(stale, random);
  Ids left = std::move(unseen);
  left.insert(left.end(), fresh.begin(), fresh.end());
  left.insert(left.end(), stale.begin(), stale.end());
  return left;
}

std::string sceneName(EmberDays::Family family, const std::string& id, std::int64_t day) {
  using EmberDays::Family;
  if (family == Family::year) return "Year " + std::to_string(day / 365);
  if (family == Family::deck) {
    for (const auto& trick : EmberDays::deck) {
      if (trick.id == id) return std::string(trick.name);
    }
    return id;
  }
  const auto& looks = EmberDays::looks();
  if (const auto it = looks.find(family); it != looks.end()) {
    for (const auto& look : it->second) {
      if (look.id == id) return std::string(look.name);
    }
  }
  return id;
}

}  // namespace

double EmberSeededRandom::next() {
  state += 0x6D2B79F5u;
  std::uint32_t t = state;
  t = (t ^ (t >> 15)) * (t | 1u);
  t ^= t + (t ^ (t >> 7)) * (t | 61u);
  const std::uint32_t u = t ^ (t >> 14);
  return static_cast<double>(u) * 2.3283064365386963e-10;
}

std::uint32_t EmberDeck::daySeed(std::int64_t day) const {
  const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(day));
  return seed ^ (low * 0x9E3779B1u);
}

std::optional<EmberDeck::Dealt> EmberDeck::dealing(std::int64_t day) const {
  EmberSeededRandom random(daySeed(day));
  return dealing(day, random);
}

std::optional<EmberDeck::Dealt> EmberDeck::dealing(std::int64_t day, EmberRandom& random) const {
  if (day < 1) return std::nullopt;
  const EmberDays::Resolved resolved = EmberDays::resolve(day);
  if (const auto* signature = std::get_if<EmberDays::Signature>(&resolved.slot)) {
    return Dealt{.scene = EmberScene{.day = day,
                                     .id = std::string(signature->id),
                                     .name = std::string(signature->name),
                                     .tier = signature->tier,
                                     .stage = resolved.stage},
                 .deck = *this};
  }
  const auto family = std::get<EmberDays::Family>(resolved.slot);
  Ids pool;
  for (const auto id : EmberDays::available(family, resolved.stage)) pool.emplace_back(id);
  if (pool.empty()) return std::nullopt;

  const std::string key(platform::rawValue(family));
  Pile pile;
  if (const auto it = piles.find(key); it != piles.end()) pile = it->second;
  std::erase_if(pile.left, [&](const std::string& id) { return !holds(pool, id); });
  if (pile.left.empty()) {
    pile.left = refill(pile, pool, random);
    for (const auto& id : pile.left) {
      if (!holds(pile.seen, id)) pile.seen.push_back(id);
    }
  }
  const std::string drawn = pile.left.front();
  pile.left.erase(pile.left.begin());
  pile.history.push_back(drawn);
  if (pile.history.size() > kHistoryLength) {
    pile.history.erase(pile.history.begin(),
                       pile.history.end() - static_cast<std::ptrdiff_t>(kHistoryLength));
  }
  pile.last = drawn;

  EmberDeck dealt = *this;
  dealt.piles[key] = pile;
  const std::string id = family == EmberDays::Family::deck ? drawn : key + "." + drawn;
  return Dealt{.scene = EmberScene{.day = day,
                                   .id = id,
                                   .name = sceneName(family, drawn, day),
                                   .tier = resolved.tier,
                                   .stage = resolved.stage},
               .deck = std::move(dealt)};
}

void to_json(platform::json::Json& out, const EmberDeck::Pile& value) {
  namespace json = platform::json;
  out = json::Json::object();
  json::write(out, "left", value.left);
  json::write(out, "last", value.last);
  json::write(out, "seen", value.seen);
  json::write(out, "history", value.history);
}

void from_json(const platform::json::Json& in, EmberDeck::Pile& value) {
  namespace json = platform::json;
  json::requireObject(in, "pile");
  value.left = json::read<std::vector<std::string>>(in, "left");
  value.last = json::readOptional<std::string>(in, "last");
  value.seen = json::read<std::vector<std::string>>(in, "seen");
  value.history = json::read<std::vector<std::string>>(in, "history");
}

void to_json(platform::json::Json& out, const EmberDeck& value) {
  namespace json = platform::json;
  out = json::Json::object();
  json::write(out, "piles", value.piles);
  json::write(out, "seed", value.seed);
}

void from_json(const platform::json::Json& in, EmberDeck& value) {
  namespace json = platform::json;
  json::requireObject(in, "deck");
  value.piles = json::read<std::map<std::string, EmberDeck::Pile>>(in, "piles");
  value.seed = json::read<std::uint32_t>(in, "seed");
}

}  // namespace MarvaneCore
