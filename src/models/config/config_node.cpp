#include "models/config/config_node.h"

#include "models/common/json_depth.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace zubo {

template <class Json>
ConfigNode::ConfigNode(std::string fileName, std::string path, std::string name, const Json& json)
    : _fileName(std::move(fileName)), _path(std::move(path)), _name(std::move(name)) {
  if (json.is_boolean()) {
    _kind = Kind::Flag;
    _number = json.template get<bool>();
  } else if (json.is_number_integer()) {
    _number = json.template get<std::int64_t>();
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
using JsonEvent = Json::parse_event_t;

// The parser keeps one of two members with the same name and drops the other without a word, so
// this watches the names as they are read.
class RepeatedNames {
 public:
  explicit RepeatedNames(std::string_view fileName) : _fileName(fileName) {}

  bool operator()(int depth, JsonEvent event, const Json& parsed) {
    switch (event) {
      case JsonEvent::object_start:
      case JsonEvent::array_start:
        _open.push_back({ChildPath(), event == JsonEvent::array_start});
        // A node is built and torn down by recursion, so a file that came from a server may not
        // nest deeper than the stack can take.
        if (depth > MaxJsonDepth) {
          throw ConfigError(fmt::format("{}: {}: nests deeper than {} levels", _fileName,
                                        _open.back().Path, MaxJsonDepth));
        }
        break;
      case JsonEvent::object_end:
      case JsonEvent::array_end: _open.pop_back(); break;
      case JsonEvent::key: Name(parsed.get<std::string>()); break;
      case JsonEvent::value: ChildPath(); break;
    }
    return true;
  }

 private:
  struct Container {
    std::string Path;
    bool IsList = false;
    int Items = 0;
    std::string Key;
    std::vector<std::string> Names;
  };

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

  void Name(std::string name) {
    Container& object = _open.back();
    object.Key = name;
    if (std::ranges::find(object.Names, name) != object.Names.end()) {
      throw ConfigError(fmt::format("{}: {}: appears twice", _fileName, ChildPath()));
    }
    object.Names.push_back(std::move(name));
  }

  std::string_view _fileName;
  std::vector<Container> _open;
};

}  // namespace

ConfigNode ConfigNode::FromJson(const std::string& fileName, std::string_view json) {
  try {
    return {fileName, "", "", Json::parse(json, RepeatedNames(fileName))};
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
  for (const ConfigNode& child : _children) {
    child.Require(child._wasRead, "unknown field");
    child.RefuseUnread();
  }
}

std::string ConfigNode::PathOf(std::string_view member) const {
  return _path.empty() ? std::string(member) : fmt::format("{}.{}", _path, member);
}

std::span<const ConfigNode> ConfigNode::Children() const {
  for (const ConfigNode& child : _children) {
    child._wasRead = true;
  }
  return _children;
}

}  // namespace zubo
