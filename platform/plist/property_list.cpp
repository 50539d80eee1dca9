/*
 * Converts between libplist's node trees and Value, in both directions. parse() checks the raw
 * bytes, lets libplist build a tree and copies it out through fromNode; write() builds a tree
 * through toNode and lets libplist serialize it. Both recursions count their depth against the
 * same limit. Reading reports trouble as nullopt, writing as a PlistError.
 */
#include "platform/plist/property_list.hpp"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <type_traits>

#include "platform/plist/binary_text_scan.hpp"
#include "platform/text/unicode.hpp"

namespace platform::plist {
namespace {

// libplist keeps dates in seconds and microseconds since 2001-01-01.
constexpr double kMicro = 1e6;

// plist_free takes the whole subtree with it, so a Node may own only a root or a node not yet
// attached to a parent.
struct NodeDeleter {
  void operator()(plist_t node) const { plist_free(node); }
};
using Node = std::unique_ptr<std::remove_pointer_t<plist_t>, NodeDeleter>;

// libplist allocates keys and data with malloc, so they go back through free, not delete.
struct CharsDeleter {
  void operator()(char* chars) const { std::free(chars); }
};
using Chars = std::unique_ptr<char, CharsDeleter>;

// Deepest nesting converted; a deeper list is refused rather than recursed.
constexpr int kMaxDepth = 256;

// Text in a property list is Unicode. libplist takes any bytes as text and
// writes ill-formed UTF-8 into binary lists it cannot read back, so text that
// is not well-formed UTF-8 is refused both ways.
bool isText(const char* chars) { return chars && text::isValidUtf8(chars); }

std::optional<Value> fromNode(plist_t node, int depth);

// One element that cannot be converted fails the whole array, and fromDictionary is as strict, so
// a caller never gets a list with parts silently missing.
std::optional<Value> fromArray(plist_t node, int depth) {
  Array out;
  const std::uint32_t size = plist_array_get_size(node);
  out.reserve(size);
  for (std::uint32_t i = 0; i < size; ++i) {
    // The item still belongs to the array; wrapping it in a Node would free it twice.
    auto element = fromNode(plist_array_get_item(node, i), depth + 1);
    if (!element) return std::nullopt;
    out.push_back(std::move(*element));
  }
  return Value(std::move(out));
}

std::optional<Value> fromDictionary(plist_t node, int depth) {
  Dictionary out;
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(node, &iter);
  if (!iter) return std::nullopt;
  // Stays empty unless the loop reaches the end of the dictionary. Failures break out instead of
  // returning, so that they too pass the free of the iterator below.
  std::optional<Value> result;
  for (;;) {
    char* rawKey = nullptr;
    plist_t item = nullptr;
    plist_dict_next_item(node, iter, &rawKey, &item);
    // Owned before the end test, so the key is freed on each way out of the round; at the end it
    // is null, which free accepts.
    Chars key(rawKey);
    if (!item) {
      result = Value(std::move(out));
      break;
    }
    if (!isText(key.get())) break;
    auto element = fromNode(item, depth + 1);
    if (!element) break;
    // Should a key come up twice, the later value wins.
    out.insert_or_assign(std::string(key.get()), std::move(*element));
  }
  std::free(iter);
  return result;
}

// The root has depth 0, so depths 0 to 256 are converted and a node at 257 fails the whole list.
std::optional<Value> fromNode(plist_t node, int depth) {
  if (!node || depth > kMaxDepth) return std::nullopt;
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      std::uint8_t value = 0;
      plist_get_bool_val(node, &value);
      return Value(value != 0);
    }
    case PLIST_UINT: {
      std::uint64_t value = 0;
      plist_get_uint_val(node, &value);
      // Negative integers come back in two's complement.
      return Value(static_cast<std::int64_t>(value));
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      return Value(value);
    }
    case PLIST_STRING: {
      // By pointer and length: libplist's copying getter asserts (aborts
      // the process) on a string with a NUL inside. parse() refuses binary
      // lists that hold one, and this stays safe should one get through.
      std::uint64_t length = 0;
      const char* chars = plist_get_string_ptr(node, &length);
      if (!chars) return std::nullopt;
      std::string text(chars, length);
      if (text.find('\0') != std::string::npos || !text::isValidUtf8(text)) return std::nullopt;
      return Value(std::move(text));
    }
    case PLIST_DATA: {
      char* raw = nullptr;
      std::uint64_t length = 0;
      plist_get_data_val(node, &raw, &length);
      Chars data(raw);
      // Null with length 0 is just empty data and becomes empty Bytes; null with a length is a
      // failure.
      if (!data && length > 0) return std::nullopt;
      const auto* begin = reinterpret_cast<const std::uint8_t*>(data.get());
      return Value(Bytes(begin, begin + length));
    }
    case PLIST_DATE: {
      std::int32_t seconds = 0;
      std::int32_t micro = 0;
      plist_get_date_val(node, &seconds, &micro);
      // kMicro is a double, so the fraction survives the division: 100 and 250000 give 100.25.
      return Value(Date::fromSecondsSince2001(seconds + micro / kMicro));
    }
    case PLIST_ARRAY:
      return fromArray(node, depth);
    case PLIST_DICT:
      return fromDictionary(node, depth);
    default:
      return std::nullopt;  // keys and UIDs have no place in our values
  }
}

Node toNode(const Value& value, int depth);

// libplist takes C strings and would cut the text at a NUL, so that is checked before the
// encoding. `what` names the offender in the message.
void requireText(const std::string& value, const char* what) {
  if (value.find('\0') != std::string::npos) {
    throw PlistError(std::string(what) + " holds a NUL character");
  }
  if (!text::isValidUtf8(value)) throw PlistError(std::string(what) + " is not UTF-8");
}

Node newDate(Date date) {
  const double since2001 = date.secondsSince2001();
  // Rounding down instead of toward zero keeps the microseconds from going negative: -0.25 splits
  // into -1 and 750000.
  const double whole = std::floor(since2001);
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
  // Casting such a value to int32 below would be undefined.
  if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
        whole <= std::numeric_limits<std::int32_t>::max())) {
    throw PlistError("date out of the property-list range");
  }
  const auto micro = static_cast<std::int32_t>(std::lround((since2001 - whole) * kMicro));
  return Node(plist_new_date(static_cast<std::int32_t>(whole), micro));
}

Node toNode(const Value& value, int depth) {
  if (depth > kMaxDepth) throw PlistError("property list nested too deeply");
  return std::visit(
      [depth](const auto& v) -> Node {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          return Node(plist_new_bool(v ? 1 : 0));
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          // A negative number travels in two's complement: -5 goes in as 2^64 - 5, and the
          // opposite cast in fromNode makes it -5 again.
          return Node(plist_new_uint(static_cast<std::uint64_t>(v)));
        } else if constexpr (std::is_same_v<T, double>) {
          return Node(plist_new_real(v));
        } else if constexpr (std::is_same_v<T, std::string>) {
          requireText(v, "string");
          return Node(plist_new_string(v.c_str()));
        } else if constexpr (std::is_same_v<T, Bytes>) {
          return Node(plist_new_data(reinterpret_cast<const char*>(v.data()), v.size()));
        } else if constexpr (std::is_same_v<T, Date>) {
          return newDate(v);
        } else if constexpr (std::is_same_v<T, Array>) {
          Node array(plist_new_array());
          for (const auto& element : v) {
            // release() hands the child over to the array. If the conversion throws instead,
            // `array` still owns the elements added so far and frees them.
            plist_array_append_item(array.get(), toNode(element, depth + 1).release());
          }
          return array;
        } else {
          // The one alternative left is Dictionary. A type added to Storage would end up here, so
          // it needs a branch of its own above.
          Node dict(plist_new_dict());
          for (const auto& [key, element] : v) {
            requireText(key, "key");
            plist_dict_set_item(dict.get(), key.c_str(), toNode(element, depth + 1).release());
          }
          return dict;
        }
      },
      value.storage());
}

}  // namespace

// The result points into this Value, so it is good only as long as the Value lives and the entry
// stays in place.
const Value* Value::find(std::string_view key) const {
  const auto* dict = dictionary();
  if (!dict) return nullptr;
  const auto it = dict->find(key);
  return it == dict->end() ? nullptr : &it->second;
}

// An empty path gives this value itself. A step into something other than a dictionary ends in
// nullptr through find().
const Value* Value::at(std::initializer_list<std::string_view> keys) const {
  const Value* current = this;
  for (const auto key : keys) {
    current = current->find(key);
    if (!current) return nullptr;
  }
  return current;
}

std::optional<std::string> Value::stringAt(std::initializer_list<std::string_view> keys) const {
  const Value* value = at(keys);
  if (!value || !value->string()) return std::nullopt;
  return *value->string();
}

std::optional<Value> parse(ByteView bytes) {
  // The size limit also keeps the cast to 32 bits below from losing anything.
  if (bytes.empty() || bytes.size() > kMaxPlistSize) return std::nullopt;
  if (binaryListHoldsNulText(bytes)) return std::nullopt;
  plist_t raw = nullptr;
  plist_from_memory(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<std::uint32_t>(bytes.size()), &raw);
  Node root(raw);
  // `raw` starts out null, so a failed parse shows here as an empty root without a look at the
  // returned error.
  if (!root) return std::nullopt;
  return fromNode(root.get(), 0);
}

Bytes write(const Value& value, Format format) {
  Node root = toNode(value, 0);
  char* raw = nullptr;
  std::uint32_t length = 0;
  if (format == Format::xml) {
    plist_to_xml(root.get(), &raw, &length);
  } else {
    plist_to_bin(root.get(), &raw, &length);
  }
  if (!raw) throw PlistError("property list could not be written");
  const auto* begin = reinterpret_cast<const std::uint8_t*>(raw);
  Bytes out(begin, begin + length);
  // Each format has its own function to free the buffer, called once the bytes are copied.
  if (format == Format::xml) {
    plist_to_xml_free(raw);
  } else {
    plist_to_bin_free(raw);
  }
  return out;
}

}  // namespace platform::plist
