// An immutable JSON value: what the kit reads from the service and writes into its reports.
#pragma once

#include <concepts>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/parse_number.h"

namespace TollikUtils {

// Nothing here throws for a value of an unexpected kind. Copies are cheap.
class JsonValue {
 public:
  using Member = std::pair<std::string, JsonValue>;

  // Null.
  JsonValue();
  JsonValue(int value);
  JsonValue(double value);
  JsonValue(const std::string& value);
  // A record is written by its own `ToJson`.
  template <class Record>
    requires requires(const JsonValue& json) { Record::FromJson(json); }
  JsonValue(const Record& record) : JsonValue(record.ToJson()) {}

  // None for a text that is no JSON, or is nested absurdly deep.
  static std::optional<JsonValue> Parse(std::string_view text);
  // Null for anything but a JSON object.
  static JsonValue ParseObject(std::string_view text);

  static JsonValue Object(const std::vector<Member>& members);
  static JsonValue List(const std::vector<JsonValue>& items);
  template <class Items>
  static JsonValue ListOf(const Items& items) {
    return List(std::vector<JsonValue>(items.begin(), items.end()));
  }

  bool IsObject() const;
  bool IsList() const;
  bool IsText() const;
  bool IsInteger() const;

  // An object's member. One that is null counts as absent.
  std::optional<JsonValue> Find(std::string_view key) const;
  // A list's items; none for any other kind.
  std::vector<JsonValue> Items() const;

  std::string Serialize() const;
  // A text as it is, a number in its shortest form, "True" or "False", and anything else as JSON.
  std::string ToText() const;

  // The text form read as a `T`, so that 5 and "5" are the same. A record is read by its
  // own `FromJson`.
  template <class T>
  std::optional<T> As() const {
    if constexpr (std::same_as<T, std::string>) {
      return ToText();
    } else if constexpr (std::same_as<T, bool>) {
      return AsBool();
    } else if constexpr (std::is_arithmetic_v<T>) {
      return engine::ParseNumber<T>(ToText());
    } else {
      return IsObject() ? std::optional(T::FromJson(*this)) : std::nullopt;
    }
  }

  // Those of a list's items that can be read as a `T`.
  template <class T>
  std::vector<T> ItemsAs() const {
    std::vector<T> readable;
    for (const JsonValue& item : Items()) {
      if (auto value = item.As<T>()) readable.push_back(std::move(*value));
    }
    return readable;
  }

  // A member as a `T`; none when it is absent or unreadable.
  template <class T>
  std::optional<T> Get(std::string_view key) const {
    const auto member = Find(key);
    return member ? member->As<T>() : std::nullopt;
  }

  template <class T>
  T GetOrDefault(std::string_view key) const {
    return Get<T>(key).value_or(T());
  }

  template <class T>
  bool IsAbsentOr(std::string_view key) const {
    return !Find(key) || Get<T>(key);
  }

 private:
  using Node = nlohmann::ordered_json;

  explicit JsonValue(std::shared_ptr<const Node> node) : _node(std::move(node)) {}

  std::optional<bool> AsBool() const;

  std::shared_ptr<const Node> _node;
};

}  // namespace TollikUtils
