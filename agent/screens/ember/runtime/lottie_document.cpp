/*
 * Admits a Lottie document only if it fits a small known subset, then rewrites it with "ty" first
 * for rlottie. checkLottie() bounds the byte size, parses the JSON and runs one Checker over the
 * tree, from document to layers to shapes to properties to keyframes. The checks pass a bool
 * upwards, and the Checker holds the first fault and a running count of shapes. Each level tests
 * an object's keys before it indexes into them, so the order within a check matters. Only a
 * document that passed is written out, and its size, rate and end points are then read from the
 * same parsed tree.
 */
#include "agent/screens/ember/runtime/lottie_document.hpp"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>

#include "platform/json/json.hpp"

namespace MarvaneEmber {
namespace {

using platform::json::Json;

// What an animatable property holds.
enum class ValueKind { scalar, vector, color, path };

// Walks a parsed document; the first fault found is kept and everything after it is
// skipped.
class Checker {
 public:
  // Keeps a reference to the limits, so they must outlive the checker; checkLottie() uses it only
  // within its own call.
  explicit Checker(const LottieLimits& limits) : limits_(limits) {}

  std::optional<std::string> fault;

  // Returns false so that a check can report and stop in one return statement. A later call leaves
  // the stored fault as it is, and an empty where, used for the document's root, drops the "where:
  // " prefix.
  bool fail(const std::string& where, const std::string& what) {
    if (!fault) fault = (where.empty() ? std::string() : where + ": ") + what;
    return false;
  }

  bool number(const Json& value, const std::string& where) {
    if (!value.is_number()) return fail(where, "not a number");
    if (!std::isfinite(value.get<double>())) return fail(where, "not a finite number");
    return true;
  }

  // The finite check has to come first: a NaN compares false with both bounds and would otherwise
  // count as in range. Both ends are allowed.
  bool numberIn(const Json& value, const std::string& where, double low, double high) {
    if (!number(value, where)) return false;
    const double v = value.get<double>();
    if (v < low || v > high) return fail(where, "out of range");
    return true;
  }

  bool text(const Json& value, const std::string& where) {
    if (!value.is_string()) return fail(where, "not text");
    if (value.get_ref<const std::string&>().size() > 256) return fail(where, "text too long");
    return true;
  }

  // Both counts are inclusive, so 2 and 3 admit a flat or a three-part vector, and 2 and 2 admit
  // exactly a pair. The index goes into the place, which lets a refusal name the single bad entry.
  bool numbers(const Json& value, const std::string& where, std::size_t least, std::size_t most) {
    if (!value.is_array()) return fail(where, "not a list of numbers");
    if (value.size() < least || value.size() > most) return fail(where, "wrong count of numbers");
    for (std::size_t i = 0; i < value.size(); ++i)
      if (!number(value[i], where + "[" + std::to_string(i) + "]")) return false;
    return true;
  }

  // Only the keys named are allowed; the required ones must be there.
  bool keys(const Json& object, const std::string& where,
            std::initializer_list<const char*> required,
            std::initializer_list<const char*> optional) {
    // Callers index the object by its required keys straight after this succeeds, so it must run
    // before any such access. Only presence is settled here; the type of each value is left to the
    // caller.
    if (!object.is_object()) return fail(where, "not an object");
    std::set<std::string_view> allowed;
    for (const char* k : required) {
      allowed.insert(k);
      if (!object.contains(k)) return fail(where, std::string("missing \"") + k + "\"");
    }
    for (const char* k : optional) allowed.insert(k);
    // A key in neither list is a fault rather than something skipped, so supporting another Lottie
    // feature means adding its key here as well as a check for its value.
    for (const auto& [key, _] : object.items())
      if (!allowed.contains(key)) return fail(where, "unknown key \"" + key + "\"");
    return true;
  }

  // The count runs on across groups and layers and is never reset, since one Checker serves the
  // whole document. With a limit of 20000, the 20000th shape passes and the next one is refused.
  bool countItem(const std::string& where) {
    if (++items_ > limits_.maxItems) return fail(where, "too many shapes");
    return true;
  }

  bool pathValue(const Json& value, const std::string& where) {
    if (!keys(value, where, {"v", "i", "o"}, {"c"})) return false;
    if (value.contains("c") && !value["c"].is_boolean()) return fail(where + ".c", "not a flag");
    // A "v" that is not a list counts as zero here and is refused in the loop below, where the
    // place names it. Three empty lists pass as a path without vertices.
    const std::size_t n = value["v"].is_array() ? value["v"].size() : 0;
    if (n > limits_.maxVertices) return fail(where, "too many vertices");
    // The vertices and their two tangent lists are parallel: with 5 points in "v", "i" and "o"
    // must hold 5 pairs each. Comparing the sizes before reading keeps list[i] within bounds for
    // all three.
    for (const char* part : {"v", "i", "o"}) {
      const Json& list = value[part];
      const std::string at = where + "." + part;
      if (!list.is_array() || list.size() != n) return fail(at, "vertex lists of unequal length");
      for (std::size_t i = 0; i < n; ++i)
        if (!numbers(list[i], at + "[" + std::to_string(i) + "]", 2, 2)) return false;
    }
    return true;
  }

  // One value of a property, either its fixed value or a keyframe's "s" or "e". The kind is handed
  // down from property(), so a keyed value meets the same rule as a fixed one.
  bool value(const Json& v, const std::string& where, ValueKind kind) {
    switch (kind) {
      case ValueKind::scalar:
        // A scalar may be bare or wrapped in a list of one: 50 and [50] both pass, [50, 60] does
        // not.
        if (v.is_array()) return numbers(v, where, 1, 1);
        return number(v, where);
      case ValueKind::vector:
        return numbers(v, where, 2, 3);
      case ValueKind::color:
        // The count and type are settled first, then each channel is held to 0 to 1, so [1, 0.5,
        // 0] passes and [255, 128, 0] is refused.
        if (!numbers(v, where, 3, 4)) return false;
        for (std::size_t i = 0; i < v.size(); ++i)
          if (!numberIn(v[i], where, 0, 1)) return false;
        return true;
      case ValueKind::path:
        // A list around the path is how keyframes carry it; the fixed form is the bare object.
        // Both end in the same vertex checks.
        if (v.is_array()) {
          if (v.size() != 1) return fail(where, "a keyed path holds one shape");
          return pathValue(v[0], where + "[0]");
        }
        return pathValue(v, where);
    }
    return false;
  }

  // Each axis may be one number or a list of one to three, and the two axes need not use the same
  // form.
  bool easing(const Json& e, const std::string& where) {
    if (!keys(e, where, {"x", "y"}, {})) return false;
    for (const char* axis : {"x", "y"}) {
      const Json& a = e[axis];
      if (a.is_array() ? !numbers(a, where + "." + axis, 1, 3) : !number(a, where + "." + axis))
        return false;
    }
    return true;
  }

  bool keyframe(const Json& k, const std::string& where, ValueKind kind) {
    // Only the time is required, so a keyframe with no value of its own, such as a closing one, is
    // accepted. The times are not compared with each other.
    if (!keys(k, where, {"t"}, {"s", "e", "i", "o", "h", "to", "ti", "n"})) return false;
    if (!number(k["t"], where + ".t")) return false;
    for (const char* part : {"s", "e"})
      if (k.contains(part) && !value(k[part], where + "." + part, kind)) return false;
    for (const char* part : {"i", "o"})
      if (k.contains(part) && !easing(k[part], where + "." + part)) return false;
    for (const char* part : {"to", "ti"})
      if (k.contains(part) && !numbers(k[part], where + "." + part, 2, 3)) return false;
    if (k.contains("h") && !numberIn(k["h"], where + ".h", 0, 1)) return false;
    return true;
  }

  // The key is looked up in the enclosing object, and an absent optional one passes without
  // further checks. Fixed and animated properties share this entry, so each shape lists only its
  // keys and their kinds.
  bool property(const Json& object, const char* key, const std::string& where, ValueKind kind,
                bool required = true) {
    if (!object.contains(key))
      return required ? fail(where, std::string("missing \"") + key + "\"") : true;
    const Json& p = object[key];
    const std::string at = where + "." + key;
    if (!keys(p, at, {"k"}, {"a", "ix", "x"})) return false;
    // "x" is among the keys allowed above only so that an expression gets this clearer refusal
    // instead of "unknown key".
    if (p.contains("x")) return fail(at, "expressions are not played");
    // "a" decides how "k" is read: without it, or with 0, [100, 50] is a vector; with 1, each
    // entry must be a keyframe object. The type test guards the get(), and the next line refuses
    // an "a" of another type or outside 0 to 1.
    const bool animated = p.contains("a") && p["a"].is_number() && p["a"].get<double>() == 1;
    if (p.contains("a") && !numberIn(p["a"], at + ".a", 0, 1)) return false;
    const Json& k = p["k"];
    if (!animated) return value(k, at + ".k", kind);
    if (!k.is_array() || k.empty()) return fail(at + ".k", "no keyframes");
    if (k.size() > limits_.maxKeyframes) return fail(at + ".k", "too many keyframes");
    for (std::size_t i = 0; i < k.size(); ++i)
      if (!keyframe(k[i], at + ".k[" + std::to_string(i) + "]", kind)) return false;
    return true;
  }

  // Serves both a layer's "ks" and a "tr" shape. The callers have already checked the keys, which
  // they must do themselves because a "tr" also carries "ty" and may carry a name.
  bool transformProperties(const Json& t, const std::string& where) {
    return property(t, "p", where, ValueKind::vector) &&
           property(t, "a", where, ValueKind::vector) &&
           property(t, "s", where, ValueKind::vector) &&
           property(t, "r", where, ValueKind::scalar) &&
           property(t, "o", where, ValueKind::scalar) &&
           property(t, "sk", where, ValueKind::scalar, false) &&
           property(t, "sa", where, ValueKind::scalar, false);
  }

  // Checks one shape and, for a group, those inside it. The item is counted before its type is
  // known, so groups and transforms use up the limit too. Depth counts the groups around this
  // shape and starts at 0 in layer().
  bool shape(const Json& s, const std::string& where, int depth) {
    if (!countItem(where)) return false;
    // The type has to be known before the keys can be checked, because it selects which keys are
    // allowed.
    if (!s.is_object() || !s.contains("ty") || !s["ty"].is_string())
      return fail(where, "a shape without a type");
    const std::string& type = s["ty"].get_ref<const std::string&>();
    if (s.contains("nm") && !text(s["nm"], where + ".nm")) return false;
    if (s.contains("hd") && !s["hd"].is_boolean()) return fail(where + ".hd", "not a flag");
    if (type == "gr") {
      if (!keys(s, where, {"ty", "it"}, {"nm", "mn", "hd", "np", "cix", "ix", "bm"})) return false;
      // Tested before going into the group, which bounds this recursion. With a limit of 24,
      // groups at depths 0 to 23 pass and one inside those is refused, while other shapes may
      // still stand at depth 24.
      if (depth >= limits_.maxDepth) return fail(where, "groups nested too deep");
      const Json& items = s["it"];
      if (!items.is_array()) return fail(where + ".it", "not a list");
      for (std::size_t i = 0; i < items.size(); ++i)
        if (!shape(items[i], where + ".it[" + std::to_string(i) + "]", depth + 1)) return false;
      return true;
    }
    if (type == "sh")
      return keys(s, where, {"ty", "ks"}, {"nm", "mn", "hd", "ind", "ix", "d"}) &&
             property(s, "ks", where, ValueKind::path);
    if (type == "el")
      return keys(s, where, {"ty", "p", "s"}, {"nm", "mn", "hd", "d"}) &&
             property(s, "p", where, ValueKind::vector) &&
             property(s, "s", where, ValueKind::vector);
    if (type == "rc")
      return keys(s, where, {"ty", "p", "s", "r"}, {"nm", "mn", "hd", "d"}) &&
             property(s, "p", where, ValueKind::vector) &&
             property(s, "s", where, ValueKind::vector) &&
             property(s, "r", where, ValueKind::scalar);
    if (type == "fl") {
      if (!keys(s, where, {"ty", "c", "o"}, {"nm", "mn", "hd", "r", "bm"})) return false;
      if (s.contains("r") && !numberIn(s["r"], where + ".r", 1, 2)) return false;
      return property(s, "c", where, ValueKind::color) &&
             property(s, "o", where, ValueKind::scalar);
    }
    if (type == "st") {
      if (!keys(s, where, {"ty", "c", "o", "w"}, {"nm", "mn", "hd", "lc", "lj", "ml", "bm"}))
        return false;
      for (const char* k : {"lc", "lj"})
        if (s.contains(k) && !numberIn(s[k], where + "." + k, 1, 3)) return false;
      if (s.contains("ml") && !numberIn(s["ml"], where + ".ml", 0, 100)) return false;
      return property(s, "c", where, ValueKind::color) &&
             property(s, "o", where, ValueKind::scalar) &&
             property(s, "w", where, ValueKind::scalar);
    }
    if (type == "tr")
      return keys(s, where, {"ty", "p", "a", "s", "r", "o"}, {"nm", "sk", "sa"}) &&
             transformProperties(s, where);
    return fail(where, "unknown shape type \"" + type + "\"");
  }

  // Checks the layer's own fields, then its transform, then its shapes in order, so the first
  // fault in that order is the one reported.
  bool layer(const Json& l, const std::string& where) {
    if (!keys(l, where, {"ty", "ks", "shapes", "ip", "op"},
              {"nm", "ind", "st", "sr", "ddd", "ao", "bm", "mn", "hd"}))
      return false;
    if (!l["ty"].is_number() || l["ty"].get<double>() != 4)
      return fail(where + ".ty", "only shape layers are played");
    if (l.contains("nm") && !text(l["nm"], where + ".nm")) return false;
    for (const char* k : {"ip", "op"})
      if (!number(l[k], where + "." + k)) return false;
    // This also proves that "ddd" is a number, which the get<double>() below relies on.
    for (const char* k : {"ind", "st", "sr", "ddd", "ao", "bm"})
      if (l.contains(k) && !number(l[k], where + "." + k)) return false;
    if (l.contains("ddd") && l["ddd"].get<double>() != 0)
      return fail(where, "3-D layers are not played");
    const Json& ks = l["ks"];
    if (!keys(ks, where + ".ks", {"o", "r", "p", "a", "s"}, {"sk", "sa"})) return false;
    if (!transformProperties(ks, where + ".ks")) return false;
    const Json& shapes = l["shapes"];
    if (!shapes.is_array()) return fail(where + ".shapes", "not a list");
    for (std::size_t i = 0; i < shapes.size(); ++i)
      if (!shape(shapes[i], where + ".shapes[" + std::to_string(i) + "]", 0)) return false;
    return true;
  }

  // A marker needs a name as well as its time and length. A length of 0 is accepted, and names are
  // not compared with one another.
  bool marker(const Json& m, const std::string& where) {
    return keys(m, where, {"tm", "cm", "dr"}, {}) && text(m["cm"], where + ".cm") &&
           numberIn(m["tm"], where + ".tm", 0, limits_.maxFrames) &&
           numberIn(m["dr"], where + ".dr", 0, limits_.maxFrames);
  }

  bool document(const Json& d) {
    // rlottie reads no document without its version.
    if (!keys(d, "", {"v", "w", "h", "fr", "ip", "op", "layers"},
              {"nm", "ddd", "assets", "markers", "meta"}))
      return false;
    if (!numberIn(d["w"], "w", 1, limits_.maxSide) || !numberIn(d["h"], "h", 1, limits_.maxSide) ||
        !numberIn(d["fr"], "fr", 1e-3, limits_.maxFrameRate) || !number(d["ip"], "ip") ||
        !number(d["op"], "op"))
      return false;
    // Only the difference is bounded, so the start may be negative: -10 to 90 makes 100 frames.
    // Equal or reversed end points give no positive length and are refused.
    const double length = d["op"].get<double>() - d["ip"].get<double>();
    if (!(length > 0) || length > limits_.maxFrames) return fail("op", "length out of range");
    if (!text(d["v"], "v")) return false;
    if (d.contains("nm") && !text(d["nm"], "nm")) return false;
    if (d.contains("ddd") && (!number(d["ddd"], "ddd") || d["ddd"].get<double>() != 0))
      return fail("ddd", "3-D documents are not played");
    // The key may be there, since files without assets can still carry an empty list; any entry in
    // it is refused.
    if (d.contains("assets") && (!d["assets"].is_array() || !d["assets"].empty()))
      return fail("assets", "assets are not played");
    // Its contents are not examined, because writeCanonical() leaves the member out.
    if (d.contains("meta") && !d["meta"].is_object()) return fail("meta", "not an object");
    const Json& layers = d["layers"];
    if (!layers.is_array() || layers.empty()) return fail("layers", "no layers");
    if (layers.size() > limits_.maxLayers) return fail("layers", "too many layers");
    for (std::size_t i = 0; i < layers.size(); ++i)
      if (!layer(layers[i], "layers[" + std::to_string(i) + "]")) return false;
    if (d.contains("markers")) {
      const Json& markers = d["markers"];
      if (!markers.is_array()) return fail("markers", "not a list");
      for (std::size_t i = 0; i < markers.size(); ++i)
        if (!marker(markers[i], "markers[" + std::to_string(i) + "]")) return false;
    }
    return true;
  }

 private:
  const LottieLimits& limits_;
  std::size_t items_ = 0;
};

// Writes a checked document as rlottie reads it: the same JSON, with "ty" first in every
// object that has one (rlottie decides what an object is from its first key). The depth was
// bounded by the check, and "meta" (free-form) is left out.
void writeCanonical(const Json& value, std::string& out) {
  // For example {"nm":"a","ty":"gr","it":[]} becomes {"ty":"gr","nm":"a","it":[]} if the parser
  // keeps the members in that order: "ty" moves to the front and the rest follow as the object
  // yields them.
  if (value.is_object()) {
    out += '{';
    bool first = true;
    auto member = [&](const std::string& key, const Json& v) {
      if (!first) out += ',';
      first = false;
      // Dumping the key as a JSON value quotes it and escapes what needs escaping.
      out += Json(key).dump();
      out += ':';
      writeCanonical(v, out);
    };
    if (auto it = value.find("ty"); it != value.end()) member("ty", *it);
    // "ty" is skipped because it has already been written; a second copy would duplicate the key.
    for (const auto& [key, v] : value.items())
      if (key != "ty" && key != "meta") member(key, v);
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i > 0) out += ',';
      writeCanonical(value[i], out);
    }
    out += ']';
  } else {
    out += value.dump();
  }
}

}  // namespace

// The size is tested before parsing, so an oversized file costs no parse. Text that does not parse
// and a document that fails the check both come back as a LottieRefusal.
platform::Outcome<CheckedLottie, LottieRefusal> checkLottie(platform::ByteView bytes,
                                                            const LottieLimits& limits) {
  if (bytes.size() > limits.maxBytes) return LottieRefusal{"the file is too large"};
  auto parsed = platform::json::tryParse(bytes);
  if (!parsed) return LottieRefusal{"not JSON"};
  Checker checker(limits);
  // The fault is dereferenced without a test because the checks that return false go through
  // fail(), which sets it. A new check has to do the same.
  if (!checker.document(*parsed)) return LottieRefusal{*checker.fault};
  CheckedLottie checked;
  writeCanonical(*parsed, checked.text);
  // These reads need no type tests, since the check has shown all five to be numbers, with "op"
  // above "ip".
  checked.width = (*parsed)["w"].get<double>();
  checked.height = (*parsed)["h"].get<double>();
  checked.frameRate = (*parsed)["fr"].get<double>();
  checked.inPoint = (*parsed)["ip"].get<double>();
  checked.outPoint = (*parsed)["op"].get<double>();
  return checked;
}

}  // namespace MarvaneEmber
