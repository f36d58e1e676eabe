/*
 * Turns JSON text into a tree of nodes and hands out its values, checking them on the way.
 * `FromJson` reads the text twice: `RepeatedNames` looks for repeated names and excessive depth,
 * then the parsed document is copied into nodes that know their file and path. The getters test
 * the node's kind, and for numbers the range, and throw `ConfigError` with that path. Looking a
 * member up marks it as read, so `RefuseUnread` belongs after all the parsing.
 */
#include "models/config/config_node.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/core/json_depth.h"

namespace zubo {

// Null and binary values match no branch and stay `Kind::Other`, which every typed getter refuses.
// The recursion goes as deep as the document, which `RepeatedNames` has bounded by then.
template <class Json>
ConfigNode::ConfigNode(std::string fileName, std::string path, std::string name, const Json& json)
    : _fileName(std::move(fileName)), _path(std::move(path)), _name(std::move(name)) {
  if (json.is_boolean()) {
    _kind = Kind::Flag;
    _number = json.template get<bool>();
  } else if (json.is_number_integer()) {
    _number = json.template get<std::int64_t>();
    // An unsigned value above the signed range comes out negative: 9223372036854775808 becomes the
    // least `std::int64_t`. Marking it `Other` makes `Integer` refuse it instead of passing on a
    // negative number.
    const bool hasWrapped = json.is_number_unsigned() && _number < 0;
    _kind = hasWrapped ? Kind::Other : Kind::Integer;
  } else if (json.is_number_float()) {
    _kind = Kind::Fraction;
    _fraction = json.template get<double>();
  } else if (json.is_string()) {
    _kind = Kind::Text;
    _text = json.template get<std::string>();
  } else if (json.is_structured()) {
    _kind = json.is_array() ? Kind::List : Kind::Object;
    for (const auto& [key, child] : json.items()) {
      const std::string childPath =
          json.is_array() ? fmt::format("{}[{}]", _path, key) : PathOf(key);
      _children.push_back(ConfigNode(_fileName, childPath, key, child));
    }
  }
}

namespace {

using Json = nlohmann::ordered_json;

// The parser keeps one of two members with the same name and drops the other without a word, so
// this reads the text once before it, watching the names. It also bounds the depth: a node is
// built and torn down by recursion, so a file that came from a server may not nest deeper than
// the stack can take. It builds nothing, and so costs one look at each value.
class RepeatedNames : public nlohmann::json_sax<Json> {
 public:
  explicit RepeatedNames(std::string_view fileName) : _fileName(fileName) {}

  bool null() override { return Value(); }
  bool boolean(bool /*value*/) override { return Value(); }
  bool number_integer(number_integer_t /*value*/) override { return Value(); }
  bool number_unsigned(number_unsigned_t /*value*/) override { return Value(); }
  bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Value(); }
  bool string(string_t& /*value*/) override { return Value(); }
  bool binary(binary_t& /*value*/) override { return Value(); }
  bool start_object(std::size_t /*size*/) override { return Open(false); }
  bool key(string_t& name) override {
    Name(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t /*size*/) override { return Open(true); }
  bool end_array() override { return Close(); }
  // The parse that follows this one reports the fault.
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*fault*/) override {
    return false;
  }

 private:
  // An object or list that has begun but not ended. `Items` serves only lists; `Key`, the latest
  // name, and `Names` serve only objects.
  struct Container {
    std::string Path;
    bool IsList = false;
    int Items = 0;
    std::string Key;
    std::set<std::string, std::less<>> Names;
  };

  bool Value() {
    // Called only to count: in `[1, {"a": 0, "a": 0}]` the 1 must use up index 0 for the fault to
    // be reported at `[1].a`.
    ChildPath();
    return true;
  }

  bool Open(bool isList) {
    // The path is made before the push, while the parent is still the last container. Exactly
    // `MaxJsonDepth` levels pass; one more is refused.
    _open.push_back({ChildPath(), isList});
    if (_open.size() > engine::MaxJsonDepth) {
      throw ConfigError(fmt::format("{}: {}: nests deeper than {} levels", _fileName,
                                    _open.back().Path, engine::MaxJsonDepth));
    }
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  // The path of the value that starts now; in a list it also counts the item.
  std::string ChildPath() {
    if (_open.empty()) {
      return "";
    }
    Container& parent = _open.back();
    if (parent.IsList) {
      return fmt::format("{}[{}]", parent.Path, parent.Items++);
    }
    return parent.Path.empty() ? parent.Key : fmt::format("{}.{}", parent.Path, parent.Key);
  }

  void Name(const std::string& name) {
    Container& object = _open.back();
    object.Key = name;
    if (!object.Names.insert(name).second) {
      throw ConfigError(fmt::format("{}: {}: appears twice", _fileName, ChildPath()));
    }
  }

  std::string_view _fileName;
  std::vector<Container> _open;
};

}  // namespace

ConfigNode ConfigNode::FromJson(const std::string& fileName, std::string_view json) {
  try {
    RepeatedNames names(fileName);
    // This comes before the nodes are built, because their recursion relies on its limit. Its
    // `ConfigError` is not a JSON exception and so passes the handler below unchanged.
    Json::sax_parse(json, &names);
    return {fileName, "", "", Json::parse(json)};
  } catch (const nlohmann::json::exception& error) {
    throw ConfigError(fmt::format("{}: {}", fileName, error.what()));
  }
}

const ConfigNode& ConfigNode::operator[](std::string_view name) const {
  const ConfigNode* member = Find(name);
  if (!member) {
    throw ConfigError(fmt::format("{}: {}: is missing", _fileName, PathOf(name)));
  }
  return *member;
}

// A member whose value is null is present all the same: `ReadOptional` hands it to `Parse` instead
// of keeping the default.
const ConfigNode* ConfigNode::Find(std::string_view name) const {
  Require(_kind == Kind::Object, "must be an object");
  const auto member = std::ranges::find(_children, name, &ConfigNode::_name);
  if (member == _children.end()) {
    return nullptr;
  }
  member->_wasRead = true;
  return &*member;
}

std::span<const ConfigNode> ConfigNode::Members() const {
  Require(_kind == Kind::Object, "must be an object");
  return Children();
}

std::span<const ConfigNode> ConfigNode::Items() const {
  Require(_kind == Kind::List, "must be a list");
  return Children();
}

bool ConfigNode::Flag() const {
  Require(_kind == Kind::Flag, "must be true or false");
  return _number != 0;
}

const std::string& ConfigNode::Text() const {
  Require(_kind == Kind::Text, "must be a text");
  return _text;
}

std::int64_t ConfigNode::Integer(std::int64_t least, std::int64_t most) const {
  if (_kind != Kind::Integer || _number < least || _number > most) {
    Refuse(fmt::format("must be a whole number from {} to {}", least, most));
  }
  return _number;
}

double ConfigNode::Number(double least, double most) const {
  const double number = _kind == Kind::Integer ? static_cast<double>(_number) : _fraction;
  // The kind is tested as well because `_fraction` is 0 for a text or a flag, which would pass a
  // range that includes 0.
  if ((_kind != Kind::Integer && _kind != Kind::Fraction) || number < least || number > most) {
    Refuse(fmt::format("must be a number from {} to {}", least, most));
  }
  return number;
}

void ConfigNode::Refuse(std::string_view problem) const {
  throw ConfigError(_path.empty() ? fmt::format("{}: {}", _fileName, problem)
                                  : fmt::format("{}: {}: {}", _fileName, _path, problem));
}

void ConfigNode::Require(bool condition, std::string_view problem) const {
  if (!condition) {
    Refuse(problem);
  }
}

void ConfigNode::RefuseUnread() const {
  // Goes depth first in the file's order and tests a member before its own members, so an unread
  // object is named itself rather than by its contents. The node on which this is called is not
  // tested.
  for (const ConfigNode& child : _children) {
    child.Require(child._wasRead, "unknown field");
    child.RefuseUnread();
  }
}

std::string ConfigNode::PathOf(std::string_view member) const {
  return _path.empty() ? std::string(member) : fmt::format("{}.{}", _path, member);
}

std::span<const ConfigNode> ConfigNode::Children() const {
  // Whoever asks for all the children accepts any name among them, so only fields deeper down can
  // still be unknown.
  for (const ConfigNode& child : _children) {
    child._wasRead = true;
  }
  return _children;
}

}  // namespace zubo
