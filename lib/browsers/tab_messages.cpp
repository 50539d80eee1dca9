#include "lib/browsers/tab_messages.hpp"

#include <sys/socket.h>

#include <array>
#include <charconv>

#include "lib/browsers/native_framing.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers::TabMessage {

namespace json = platform::json;

namespace {

void head(json::Json& out, std::string_view type, std::int64_t id) {
  out = json::Json::object();
  json::write(out, "type", std::string(type));
  json::write(out, "v", version);
  json::write(out, "id", id);
}

json::Json tabJson(const Tab& tab) {
  json::Json out = json::Json::object();
  json::write(out, "window", tab.window);
  json::write(out, "tab", tab.tab);
  json::write(out, "url", tab.url);
  json::write(out, "title", tab.title);
  return out;
}

std::string text(const json::Json& in, std::string_view key) {
  auto value = json::read<std::string>(in, key);
  if (value.size() > kLongestText) throw json::DecodeError(std::string(key) + ": too long");
  return value;
}

std::int64_t atLeast(const json::Json& in, std::string_view key, std::int64_t least) {
  const auto value = json::read<std::int64_t>(in, key);
  if (value < least) throw json::DecodeError(std::string(key) + ": out of range");
  return value;
}

Tab readTab(const json::Json& in) {
  json::requireObject(in, "tab");
  return {.window = atLeast(in, "window", 1),
          .tab = atLeast(in, "tab", 0),
          .url = text(in, "url"),
          .title = in.contains("title") ? text(in, "title") : std::string()};
}

std::string host(const json::Json& in) {
  auto normal = normalisedHost(json::read<std::string>(in, "host"));
  if (!normal) throw json::DecodeError("host: not a host name");
  return *normal;
}

// The message's type after the checks every message shares.
std::string typeOf(const json::Json& in) {
  json::requireObject(in, "message");
  if (json::read<std::int64_t>(in, "v") != version) throw json::DecodeError("v: not 1");
  return json::read<std::string>(in, "type");
}

template <class T, class Read>
std::optional<T> decodeWith(platform::ByteView bytes, Read read) {
  const auto parsed = json::tryParse(bytes);
  if (!parsed) return std::nullopt;
  try {
    return read(*parsed);
  } catch (const json::DecodeError&) {
    return std::nullopt;
  }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int64_t idOf(const Question& question) {
  return std::visit([](const auto& q) { return q.id; }, question);
}
std::int64_t idOf(const Answer& answer) {
  return std::visit([](const auto& a) { return a.id; }, answer);
}

platform::Bytes encode(const Question& question) {
  json::Json out;
  if (const auto* front = std::get_if<FrontTab>(&question)) {
    head(out, "frontTab", front->id);
  } else if (const auto* find = std::get_if<FindTabs>(&question)) {
    head(out, "findTabs", find->id);
    json::write(out, "host", find->host);
  } else {
    const auto& move = std::get<MoveTab>(question);
    head(out, "moveTab", move.id);
    json::write(out, "window", move.window);
    json::write(out, "tab", move.tab);
    json::write(out, "host", move.host);
    json::write(out, "url", move.url);
  }
  return json::encode(out);
}

platform::Bytes encode(const Answer& answer) {
  json::Json out;
  if (const auto* front = std::get_if<FrontTabIs>(&answer)) {
    head(out, "frontTabIs", front->id);
    if (front->tab) out["tab"] = tabJson(*front->tab);
  } else if (const auto* found = std::get_if<TabsFound>(&answer)) {
    head(out, "tabsFound", found->id);
    json::Json tabs = json::Json::array();
    for (const auto& tab : found->tabs) tabs.push_back(tabJson(tab));
    out["tabs"] = std::move(tabs);
  } else {
    const auto& moved = std::get<TabMoved>(answer);
    head(out, "tabMoved", moved.id);
    json::write(out, "result",
                std::string(moved.result == TabMoved::Result::moved ? "moved" : "gone"));
  }
  return json::encode(out);
}

platform::Bytes encode(const Hello& hello) {
  json::Json out = json::Json::object();
  json::write(out, "type", std::string("tabsHello"));
  json::write(out, "v", version);
  json::write(out, "browser", hello.browser);
  json::write(out, "pid", hello.pid);
  return json::encode(out);
}

std::optional<Question> decodeQuestion(platform::ByteView bytes) {
  return decodeWith<Question>(bytes, [](const json::Json& in) -> Question {
    const std::string type = typeOf(in);
    const std::int64_t id = atLeast(in, "id", 1);
    if (type == "frontTab") return FrontTab{.id = id};
    if (type == "findTabs") return FindTabs{.id = id, .host = host(in)};
    if (type != "moveTab") throw json::DecodeError("type: not a tab question");
    MoveTab move{.id = id,
                 .window = atLeast(in, "window", 1),
                 .tab = atLeast(in, "tab", 0),
                 .host = host(in),
                 .url = text(in, "url")};
    if (!isBlockPageAddress(move.url)) throw json::DecodeError("url: not the block page");
    return move;
  });
}

std::optional<Answer> decodeAnswer(platform::ByteView bytes) {
  return decodeWith<Answer>(bytes, [](const json::Json& in) -> Answer {
    const std::string type = typeOf(in);
    const std::int64_t id = atLeast(in, "id", 1);
    if (type == "frontTabIs") {
      FrontTabIs front{.id = id, .tab = std::nullopt};
      const auto it = in.find("tab");
      if (it != in.end() && !it->is_null()) front.tab = readTab(*it);
      return front;
    }
    if (type == "tabsFound") {
      const auto it = in.find("tabs");
      if (it == in.end() || !it->is_array() || it->size() > kMostTabs) {
        throw json::DecodeError("tabs: not a list of tabs");
      }
      TabsFound found{.id = id, .tabs = {}};
      for (const auto& tab : *it) found.tabs.push_back(readTab(tab));
      return found;
    }
    if (type != "tabMoved") throw json::DecodeError("type: not a tab answer");
    const std::string result = json::read<std::string>(in, "result");
    if (result != "moved" && result != "gone") throw json::DecodeError("result: not a result");
    return TabMoved{.id = id,
                    .result = result == "moved" ? TabMoved::Result::moved : TabMoved::Result::gone};
  });
}

std::optional<Hello> decodeHello(platform::ByteView bytes) {
  return decodeWith<Hello>(bytes, [](const json::Json& in) {
    if (typeOf(in) != "tabsHello") throw json::DecodeError("type: not a hello");
    Hello hello{.browser = json::read<std::string>(in, "browser"), .pid = atLeast(in, "pid", 1)};
    if (hello.browser.size() > 16) throw json::DecodeError("browser: too long");
    return hello;
  });
}

bool isAnswerType(platform::ByteView bytes) {
  const auto parsed = json::tryParse(bytes);
  if (!parsed || !parsed->is_object()) return false;
  const auto type = parsed->find("type");
  if (type == parsed->end() || !type->is_string()) return false;
  const auto word = type->get<std::string>();
  return word == "frontTabIs" || word == "tabsFound" || word == "tabMoved";
}

bool sendFrame(int socket, platform::ByteView message) {
  const platform::Bytes frame = NativeFraming::frame(message);
  std::size_t at = 0;
  while (at < frame.size()) {
    const ssize_t n = ::send(socket, frame.data() + at, frame.size() - at, MSG_NOSIGNAL);
    if (n <= 0) return false;
    at += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::vector<platform::Bytes>> receiveFrames(int socket, platform::Bytes& buffer) {
  std::array<std::uint8_t, 16384> chunk{};
  const ssize_t n = ::recv(socket, chunk.data(), chunk.size(), 0);
  if (n <= 0) return std::nullopt;
  buffer.insert(buffer.end(), chunk.begin(), chunk.begin() + n);
  try {
    return NativeFraming::unframe(buffer);
  } catch (const NativeFraming::FramingError&) {
    return std::nullopt;
  }
}

std::optional<std::string> normalisedHost(std::string_view name) {
  std::string host;
  host.reserve(name.size());
  for (const char c : name) host += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  const auto first = host.find_first_not_of('.');
  if (first == std::string::npos) return std::nullopt;
  host = host.substr(first, host.find_last_not_of('.') - first + 1);
  if (host.size() > 253 || host.find('.') == std::string::npos) return std::nullopt;
  if (host.find("..") != std::string::npos) return std::nullopt;
  bool onlyDigits = true;
  for (const char c : host) {
    const bool letter = c >= 'a' && c <= 'z';
    if (!letter && !isDigit(c) && c != '.' && c != '-') return std::nullopt;
    if (letter || c == '-') onlyDigits = false;
  }
  if (onlyDigits) return std::nullopt;
  return host;
}

bool isBlockPageAddress(std::string_view address) {
  constexpr std::string_view kStart = "http://127.0.0.1:";
  constexpr std::string_view kPath = "/blocked";
  if (!address.starts_with(kStart) || !address.ends_with(kPath)) return false;
  const std::string_view port =
      address.substr(kStart.size(), address.size() - kStart.size() - kPath.size());
  if (port.empty() || port.size() > 5 || port.front() == '0') return false;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
  if (error != std::errc() || end != port.data() + port.size()) return false;
  return value >= 1024 && value <= 65535;
}

}  // namespace MacBrowsers::TabMessage
