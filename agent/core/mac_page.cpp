/*
 * Keeps two lists of pages per place, the stack above its root and the pages that forward brings
 * back, and carries places, pages and the whole navigation to and from JSON. Moves such as go,
 * back and forward copy the current place's lists, edit the copies and store them under that
 * place, so the current place has to be settled before the lists are read. Pages that leave the
 * top of a stack go to the front of the ahead list, while pushing a new page through go clears it.
 * Decoding throws on an unknown place word or a malformed map.
 */
#include "agent/core/mac_page.hpp"

#include <algorithm>

#include "agent/core/single_key.hpp"
#include "platform/json/json.hpp"

namespace MarvaneCore {

namespace json = platform::json;

namespace MacPlaces {

std::string_view systemImage(MacPlace place) {
  switch (place) {
    case MacPlace::today:
      return "house";
    case MacPlace::journey:
      return "point.topleft.down.to.point.bottomright.curvepath";
    case MacPlace::protect:
      return "shield";
    case MacPlace::community:
      return "person.2";
    case MacPlace::challenges:
      return "flag";
    case MacPlace::slipTracker:
      return "chart.line.uptrend.xyaxis";
    case MacPlace::partner:
      return "person.badge.key";
    case MacPlace::settings:
      return "gearshape";
  }
  return "";
}

namespace {
// The array size must equal the two lists together. A place too many would index past the end,
// which a constant expression forbids, so the build stops; a place too few would leave a
// value-initialized today in the last slot.
constexpr std::array<MacPlace, 7> numbered() {
  std::array<MacPlace, 7> all{};
  std::size_t i = 0;
  for (MacPlace p : primary) all[i++] = p;
  for (MacPlace p : secondary) all[i++] = p;
  return all;
}
constexpr std::array<MacPlace, 7> kNumbered = numbered();
}  // namespace

// The result is the index plus one: today gives 1 and partner, at index 6, gives 7.
// fromShortcutNumber undoes this and answers none for the 0 that settings gets.
int shortcutNumber(MacPlace place) {
  const auto* at = std::find(kNumbered.begin(), kNumbered.end(), place);
  return at == kNumbered.end() ? 0 : static_cast<int>(at - kNumbered.begin()) + 1;
}

std::optional<MacPlace> fromShortcutNumber(int number) {
  if (number < 1 || number > static_cast<int>(kNumbered.size())) return std::nullopt;
  return kNumbered[static_cast<std::size_t>(number - 1)];
}

}  // namespace MacPlaces

void to_json(json::Json& out, const MacPlace& place) {
  out = std::string(platform::rawValue(place));
}

void from_json(const json::Json& in, MacPlace& place) {
  const auto word = json::get<std::string>(in);
  const auto found = platform::fromRawValue<MacPlace>(word);
  if (!found) throw json::DecodeError("no such place: " + word);
  place = *found;
}

// Both JSON directions ask this whether "_0" holds a text, so a new kind with a text must be
// listed here or its text is dropped on encoding. Because of the default branch the compiler won't
// point out a kind left out.
bool MacPage::carriesText(Kind kind) {
  switch (kind) {
    case Kind::course:
    case Kind::lesson:
    case Kind::threadsCommunity:
    case Kind::thread:
    case Kind::person:
    case Kind::challenge:
      return true;
    default:
      return false;
  }
}

// Decides which stack show and open put a page on. The switch has no default, so a compiler can
// warn about a new kind without a place.
MacPlace MacPage::place() const {
  switch (kind) {
    case Kind::learn:
    case Kind::course:
    case Kind::lesson:
    case Kind::profile:
    case Kind::badges:
    case Kind::inbox:
    case Kind::people:
      return MacPlace::today;
    case Kind::garden:
    case Kind::shop:
      return MacPlace::journey;
    case Kind::communities:
    case Kind::threadsCommunity:
    case Kind::thread:
    case Kind::threadsMine:
    case Kind::topStreaks:
    case Kind::person:
      return MacPlace::community;
    case Kind::challenge:
    case Kind::challengeResults:
      return MacPlace::challenges;
    case Kind::browsers:
    case Kind::safari:
    case Kind::protect:
      return MacPlace::protect;
  }
  return MacPlace::today;
}

void to_json(json::Json& out, const MacPage& page) {
  json::Json body = json::Json::object();
  if (MacPage::carriesText(page.kind)) body["_0"] = page.text;
  if (page.kind == MacPage::Kind::people) body["following"] = page.following;
  // Reusing "_0" doesn't clash with the text above, because carriesText is false for protect.
  if (page.kind == MacPage::Kind::protect && page.protectPage)
    body["_0"] = json::toJson(*page.protectPage);
  out = singleKeyObject(platform::rawValueIn(kPageWords, page.kind), std::move(body));
}

void from_json(const json::Json& in, MacPage& page) {
  const auto [kind, body] = singleKey(in, kPageWords, "page");
  // Starting from a fresh page resets text, following and protectPage, so nothing the caller's
  // value held before survives the decode.
  page = MacPage::of(kind);
  if (MacPage::carriesText(kind)) page.text = json::read<std::string>(*body, "_0");
  if (kind == MacPage::Kind::people) page.following = json::read<bool>(*body, "following");
  if (kind == MacPage::Kind::protect) page.protectPage = json::read<MacProtectPage>(*body, "_0");
}

namespace {

// Looks up with find because operator[] would insert an entry and can't be used on a const map. A
// place without an entry reads as an empty list.
std::vector<MacPage> listOf(const MacPageStacks& map, MacPlace place) {
  const auto it = map.find(place);
  return it == map.end() ? std::vector<MacPage>{} : it->second;
}

// `front` followed by `rest`.
std::vector<MacPage> joined(std::vector<MacPage> front, const std::vector<MacPage>& rest) {
  front.insert(front.end(), rest.begin(), rest.end());
  return front;
}

}  // namespace

std::vector<MacPage> MacNavigation::currentStack() const { return listOf(stacks, place); }
std::vector<MacPage> MacNavigation::currentAhead() const { return listOf(ahead, place); }

std::optional<MacPage> MacNavigation::topPage() const {
  const auto stack = currentStack();
  if (stack.empty()) return std::nullopt;
  return stack.back();
}

// Moving to another place leaves both of its lists as they were, so the user returns to the page
// they left. Choosing the current place again goes to its root instead.
void MacNavigation::select(MacPlace next) {
  if (next != place) {
    place = next;
    return;
  }
  popToRoot();
}

// The whole stack goes in front of the ahead list in its own order, so [learn, course A] at today
// becomes ahead [learn, course A] and forward brings back learn first.
void MacNavigation::popToRoot() {
  const auto stack = currentStack();
  if (stack.empty()) return;
  ahead[place] = joined(stack, currentAhead());
  stacks[place] = {};
}

void MacNavigation::go(const MacPage& page, std::optional<MacPlace> in) {
  // Must come first: currentStack, currentAhead and the stores below all work on the current
  // place.
  place = in.value_or(place);
  auto stack = currentStack();
  // Searches from the top, so the highest copy of the page wins. Pages compare with all their
  // fields, so course A and course B count as different pages.
  const auto last = std::find(stack.rbegin(), stack.rend(), page);
  if (last == stack.rend()) {
    stack.push_back(page);
    stacks[place] = std::move(stack);
    ahead[place] = {};
    return;
  }
  const auto keep = static_cast<std::size_t>(stack.rend() - last);  // up to and with the page
  // The page is already on top, so nothing moves and the ahead list survives.
  if (keep == stack.size()) return;
  std::vector<MacPage> cut(stack.begin() + static_cast<std::ptrdiff_t>(keep), stack.end());
  stack.resize(keep);
  // With [learn, course A, lesson B], going to learn gives keep 1: the stack becomes [learn], and
  // course A and lesson B go in front of the older ahead pages.
  ahead[place] = joined(std::move(cut), currentAhead());
  stacks[place] = std::move(stack);
}

// Unlike show, this discards the place's stack and ahead list, leaving the page directly above the
// root.
void MacNavigation::open(const MacPage& page) {
  place = page.place();
  stacks[place] = {page};
  ahead[place] = {};
}

bool MacNavigation::back() {
  auto stack = currentStack();
  if (stack.empty()) return false;
  const MacPage top = stack.back();
  stack.pop_back();
  stacks[place] = std::move(stack);
  // The page left becomes the next one ahead, which is the end forward takes from, so the two undo
  // each other.
  ahead[place] = joined({top}, currentAhead());
  return true;
}

bool MacNavigation::forward() {
  auto next = currentAhead();
  if (next.empty()) return false;
  const MacPage first = next.front();
  next.erase(next.begin());
  ahead[place] = std::move(next);
  auto stack = currentStack();
  stack.push_back(first);
  stacks[place] = std::move(stack);
  return true;
}

void MacNavigation::setCurrentStack(const std::vector<MacPage>& stack) {
  const auto old = currentStack();
  if (stack == old) return;
  // A shorter stack that is a prefix of the old one counts as going back: from [learn, course A]
  // to [learn], course A moves to the ahead list. Any other change starts a new path and clears
  // that list.
  if (stack.size() < old.size() && std::equal(stack.begin(), stack.end(), old.begin())) {
    std::vector<MacPage> beyond(old.begin() + static_cast<std::ptrdiff_t>(stack.size()), old.end());
    ahead[place] = joined(std::move(beyond), currentAhead());
  } else {
    ahead[place] = {};
  }
  stacks[place] = stack;
}

void MacNavigation::setStack(const std::vector<MacPage>& stack, MacPlace of) {
  // A stack given for a place that isn't current is ignored.
  if (of == place) setCurrentStack(stack);
}

void MacNavigation::prunePersonalPages(bool allowed) {
  if (allowed) return;
  const auto personal = [](const MacPage& page) { return page.isPersonal(); };
  for (MacPlace p : platform::allCases<MacPlace>()) {
    auto stack = listOf(stacks, p);
    // The stack is cut from the first personal page up, so pages opened above it go too: [learn,
    // people, person X] becomes [learn]. The ahead list loses just the personal pages and keeps
    // the rest in order.
    const auto first = std::find_if(stack.begin(), stack.end(), personal);
    if (first != stack.end()) {
      stack.erase(first, stack.end());
      stacks[p] = std::move(stack);
    }
    auto next = listOf(ahead, p);
    next.erase(std::remove_if(next.begin(), next.end(), personal), next.end());
    ahead[p] = std::move(next);
  }
}

namespace {

json::Json stacksJson(const MacPageStacks& map) {
  json::Json out = json::Json::array();
  // The map is sorted by place, so the output follows the order of the enum, whatever order the
  // places were visited in.
  for (const auto& [place, pages] : map) {
    out.push_back(json::toJson(place));
    out.push_back(json::toJson(pages));
  }
  return out;
}

MacPageStacks stacksFrom(const json::Json& in) {
  if (!in.is_array() || in.size() % 2 != 0)
    throw json::DecodeError("a map of pages is an array of places and their pages");
  MacPageStacks map;
  // Steps over pairs, which the even size checked above makes complete. If a place occurs twice,
  // the later pages replace the earlier ones.
  for (std::size_t i = 0; i < in.size(); i += 2)
    map[json::get<MacPlace>(in[i])] = json::get<std::vector<MacPage>>(in[i + 1]);
  return map;
}

// Returns a reference into the given JSON, so that value must outlive the result.
const json::Json& required(const json::Json& in, const char* key) {
  const auto it = in.find(key);
  if (it == in.end()) throw json::DecodeError(std::string("missing ") + key);
  return *it;
}

}  // namespace

void to_json(json::Json& out, const MacNavigation& navigation) {
  out = json::Json::object();
  out["place"] = json::toJson(navigation.place);
  out["stacks"] = stacksJson(navigation.stacks);
  out["ahead"] = stacksJson(navigation.ahead);
}

void from_json(const json::Json& in, MacNavigation& navigation) {
  json::requireObject(in, "navigation");
  navigation.place = json::read<MacPlace>(in, "place");
  navigation.stacks = stacksFrom(required(in, "stacks"));
  navigation.ahead = stacksFrom(required(in, "ahead"));
}

}  // namespace MarvaneCore
