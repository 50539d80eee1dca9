#include "platform/json/json.hpp"

namespace platform::json {

const char* typeName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    default: return "an unknown value";
  }
}

namespace detail {

void fail(const char* expected, const Json& value) {
  throw DecodeError(std::string("expected ") + expected + ", got " + typeName(value));
}

Json wholeAsInteger(double value, const char* notFinite) {
  if (!std::isfinite(value)) throw EncodeError(notFinite);
  constexpr double kInt64Bound = 9223372036854775808.0;
  if (std::trunc(value) == value && value >= -kInt64Bound && value < kInt64Bound) {
    return Json(static_cast<std::int64_t>(value));
  }
  return Json(value);
}

}  // namespace detail

void requireObject(const Json& value, const char* what) {
  if (!value.is_object()) {
    throw DecodeError(std::string(what) + ": expected an object, got " + typeName(value));
  }
}

namespace {

// Walks the text once, outside strings, and refuses nesting deeper than the
// limit, so the recursive parser cannot exhaust the stack.
void checkDepth(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) throw DecodeError("JSON nested too deeply");
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
}

}  // namespace

Json parse(std::string_view text) {
  checkDepth(text);
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    throw DecodeError(std::string("not JSON: ") + e.what());
  }
}

Json parse(ByteView bytes) {
  return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<Json> tryParse(ByteView bytes) noexcept {
  try {
    return parse(bytes);
  } catch (const DecodeError&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::string dump(const Json& value) {
  try {
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
  } catch (const Json::exception& e) {
    throw EncodeError(e.what());
  }
}

std::string dump(const Json& value, const TextOptions& options) {
  std::string text = dump(value);
  if (!options.escapeSlashes) return text;
  // Outside strings JSON text holds no "/", so every one belongs to a string
  // and can be written escaped.
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '/') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace platform::json
