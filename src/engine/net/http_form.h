// The fields of a form post, in the order in which they were added.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class HttpForm {
 public:
  using Field = std::pair<std::string, std::string>;

  // Reads a URL-encoded body.
  static HttpForm Decode(std::string_view body);

  HttpForm& Add(std::string_view name, std::string_view value);

  // A number goes as its shortest decimal text, a bool as 1 or 0.
  template <class Number>
    requires std::is_arithmetic_v<Number>
  HttpForm& Add(std::string_view name, Number value) {
    return Add(name, fmt::to_string(+value));
  }

  const std::vector<Field>& Fields() const { return _fields; }
  // The value of the first field of that name.
  std::optional<std::string> Find(std::string_view name) const;

  std::string Encode() const;

 private:
  std::vector<Field> _fields;
};

}  // namespace engine
