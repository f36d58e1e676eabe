// A value in a configuration file, which knows where it stands and so can say what is wrong there.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "models/common/ordered_map.h"

namespace zubo {

// Its text names the file and the field.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whatever is not as asked for throws `ConfigError`. A type becomes readable through an overload of
// `void Parse(const ConfigNode&, T&)`.
class ConfigNode {
 public:
  static ConfigNode FromJson(const std::string& fileName, std::string_view json);

  // The members of an object, in the file's order. `Find` gives null for an absent one.
  const ConfigNode& operator[](std::string_view name) const;
  const ConfigNode* Find(std::string_view name) const;
  std::span<const ConfigNode> Members() const;

  std::span<const ConfigNode> Items() const;
  bool Flag() const;
  const std::string& Text() const;
  std::int64_t Integer(std::int64_t least, std::int64_t most) const;
  // Whole or not.
  double Number(double least, double most) const;

  template <class T>
  T As() const {
    T value{};
    Parse(*this, value);
    return value;
  }

  template <class T>
  void Read(std::string_view name, T& value) const {
    Parse((*this)[name], value);
  }

  template <class T>
  void ReadOptional(std::string_view name, T& value) const {
    if (const ConfigNode* member = Find(name)) {
      Parse(*member, value);
    }
  }

  template <std::integral T>
  void ReadPositive(std::string_view name, T& value) const {
    value = static_cast<T>((*this)[name].Integer(1, std::numeric_limits<T>::max()));
  }

  // The id that `name` spells. An id stands for something, so `None` is not one.
  template <engine::ScopedEnum E>
  E IdNamed(std::string_view name) const {
    const auto id = engine::ParseEnum<E>(name);
    if (!id || name == "None") {
      Refuse(fmt::format("unknown id \"{}\"", name));
    }
    return *id;
  }

  // The id under which this member stands in its object.
  template <engine::ScopedEnum E>
  E Key() const {
    return IdNamed<E>(_name);
  }

  [[noreturn]] void Refuse(std::string_view problem) const;
  void Require(bool condition, std::string_view problem) const;

  // Refuses the first member, at any depth, that nobody has asked for: it is probably misspelt.
  void RefuseUnread() const;

 private:
  enum class Kind : std::uint8_t { Other, Flag, Integer, Fraction, Text, List, Object };

  template <class Json>
  ConfigNode(std::string fileName, std::string path, std::string name, const Json& json);

  std::string PathOf(std::string_view member) const;
  std::span<const ConfigNode> Children() const;

  std::string _fileName;
  std::string _path;
  std::string _name;
  Kind _kind = Kind::Other;
  std::int64_t _number = 0;
  double _fraction = 0;
  std::string _text;
  std::vector<ConfigNode> _children;
  mutable bool _wasRead = false;
};

inline void Parse(const ConfigNode& node, bool& flag) { flag = node.Flag(); }

inline void Parse(const ConfigNode& node, std::string& text) { text = node.Text(); }

template <std::integral T>
void Parse(const ConfigNode& node, T& number) {
  using Limits = std::numeric_limits<T>;
  number = static_cast<T>(node.Integer(Limits::min(), Limits::max()));
}

template <engine::ScopedEnum E>
void Parse(const ConfigNode& node, E& id) {
  id = node.IdNamed<E>(node.Text());
}

template <class T>
void Parse(const ConfigNode& node, std::vector<T>& list) {
  node.Require(node.Items().size() <= std::numeric_limits<std::uint8_t>::max(),
               "has more entries than a message can carry");
  for (const ConfigNode& item : node.Items()) {
    list.push_back(item.As<T>());
  }
}

template <class Key, class Value>
void Parse(const ConfigNode& node, OrderedMap<Key, Value>& map) {
  for (const ConfigNode& member : node.Members()) {
    const Key key = member.Key<Key>();
    map.Add(key, member.As<Value>());
  }
}

}  // namespace zubo
