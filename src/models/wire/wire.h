// One direction of a message: a record hands it its fields, and it reads or writes them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/net/message_reader.h"
#include "engine/net/message_writer.h"
#include "models/common/record.h"

namespace zubo {

template <class T>
concept WireRecord = requires(T& record, Wire& wire) { record.Fields(wire); };

// By default integers and enumerations travel at their own width, dates as 32-bit Unix seconds,
// nested records inline, and lists and maps behind a one-byte count. `field_forms.h` has the other
// forms. Writing never changes a field.
class Wire {
 public:
  explicit Wire(engine::MessageReader& reader) : _reader(&reader) {}
  explicit Wire(engine::MessageWriter& writer) : _writer(&writer) {}

  template <class... Fields>
  void operator()(Fields&&... fields) {
    (Field(fields), ...);
  }

  // A count as wide as `Width`, then the items.
  template <std::integral Width, class T>
  void Collection(std::vector<T>& list) {
    Items<Width>(list, [&](T&& item) { list.push_back(std::move(item)); });
  }

  template <std::integral Width, class Key, class Value>
  void Collection(OrderedMap<Key, Value>& map) {
    Items<Width>(map, [&](std::pair<Key, Value>&& entry) {
      Require(map.Add(std::move(entry.first), std::move(entry.second)));
    });
  }

  // A map whose values carry their own keys, so that only the values travel.
  template <std::integral Width, class Key, class Value>
  void Collection(OrderedMap<Key, Value>& map, Key Value::* keyOf) {
    const std::size_t count = Count<Width>(map.size());
    if (!IsReading()) {
      for (auto& [key, value] : map) {
        Field(value);
      }
      return;
    }
    map.clear();
    ReadItems<Value>(count, [&](Value&& value) {
      const Key key = value.*keyOf;
      Require(map.Add(key, std::move(value)));
    });
  }

  void Packed(std::uint32_t& value);
  void Packed(std::uint64_t& value);
  void ByteArray(std::vector<std::uint8_t>& bytes);

  bool IsReading() const { return _reader != nullptr; }

  // Unless the condition holds, a read fails and a write throws `std::invalid_argument`. The
  // reason goes to the log with the message.
  void Require(bool condition, std::string_view reason = {});

 private:
  template <std::integral T>
  void Field(T& value) {
    if (IsReading()) {
      value = _reader->Read<T>();
    } else {
      _writer->Write(value);
    }
  }

  template <class E>
    requires std::is_enum_v<E>
  void Field(E& value) {
    auto number = static_cast<std::underlying_type_t<E>>(value);
    Field(number);
    if (IsReading()) {
      value = static_cast<E>(number);
    }
  }

  void Field(double& value);
  void Field(std::string& text);
  void Field(DateTime& date);
  void Field(std::vector<bool>& flags);

  template <WireRecord T>
  void Field(T& record) {
    record.Fields(*this);
  }

  template <WireRecord T>
  void Field(std::shared_ptr<T>& record) {
    if (IsReading()) {
      record = std::make_shared<T>();
    }
    Require(record != nullptr);
    record->Fields(*this);
  }

  template <class First, class Second>
  void Field(std::pair<First, Second>& pair) {
    (*this)(pair.first, pair.second);
  }

  template <class T>
  void Field(std::vector<T>& list) {
    Collection<std::uint8_t>(list);
  }

  template <class Key, class Value>
  void Field(OrderedMap<Key, Value>& map) {
    Collection<std::uint8_t>(map);
  }

  template <std::integral Width, class Container>
  void Items(Container& items, auto add) {
    const std::size_t count = Count<Width>(items.size());
    if (IsReading()) {
      items.clear();
      ReadItems<typename Container::value_type>(count, add);
      return;
    }
    for (auto& item : items) {
      Field(item);
    }
  }

  template <class Item>
  void ReadItems(std::size_t count, auto add) {
    for (std::size_t i = 0; i < count && !_reader->Failed(); ++i) {
      Item item{};
      Field(item);
      add(std::move(item));
    }
  }

  template <std::integral Width>
  std::size_t Count(std::size_t size) {
    auto count = static_cast<Width>(size);
    Require(IsReading() || std::in_range<Width>(size));
    Field(count);
    return IsReading() ? PlausibleCount(count) : size;
  }

  std::size_t PlausibleCount(std::int64_t count);

  engine::MessageReader* _reader = nullptr;
  engine::MessageWriter* _writer = nullptr;
};

}  // namespace zubo
