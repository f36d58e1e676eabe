#include "engine/animation/skeleton_words.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view Separators = " \t\r,";

std::optional<float> ParseNumber(std::string_view word) {
  float value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string_view SkeletonWords::Peek() const {
  const std::string_view rest =
      _rest.substr(std::min(_rest.find_first_not_of(Separators), _rest.size()));
  return rest.substr(0, rest.find_first_of(Separators));
}

bool SkeletonWords::AtNumber() const { return ParseNumber(Peek()).has_value(); }

bool SkeletonWords::Accept(std::string_view word) {
  if (Peek() != word) return false;
  Word();
  return true;
}

void SkeletonWords::Expect(std::string_view word) {
  if (!Accept(word)) throw SkeletonError(fmt::format("expected \"{}\"", word));
}

void SkeletonWords::ExpectEnd() const {
  if (!AtEnd()) throw SkeletonError(fmt::format("unexpected \"{}\"", Peek()));
}

std::string_view SkeletonWords::Word() {
  const std::string_view word = Peek();
  if (word.empty()) throw SkeletonError("the line ends too soon");
  _rest.remove_prefix(word.data() + word.size() - _rest.data());
  return word;
}

float SkeletonWords::Number() {
  const std::string_view word = Word();
  const std::optional<float> number = ParseNumber(word);
  if (!number) throw SkeletonError(fmt::format("\"{}\" is not a number", word));
  return *number;
}

Vec2 SkeletonWords::Pair() { return Vec2{Number(), Number()}; }

}  // namespace engine
