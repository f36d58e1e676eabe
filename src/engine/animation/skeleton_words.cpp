/*
 * Cuts words out of a line as views, so the text must outlive them. Peek finds the next word
 * without moving, and Word is the one place that moves on.
 */
#include "engine/animation/skeleton_words.h"

#include <fmt/format.h>

#include "engine/core/parse_number.h"

namespace engine {
namespace {

constexpr std::string_view Separators = " \t\r,";

}  // namespace

std::string_view SkeletonWords::Peek() const {
  const std::string_view rest =
      _rest.substr(std::min(_rest.find_first_not_of(Separators), _rest.size()));
  return rest.substr(0, rest.find_first_of(Separators));
}

bool SkeletonWords::AtNumber() const { return ParseNumber<float>(Peek()).has_value(); }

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
  // Drops the separators before the word too: from " at 3" it removes 1 + 2 characters.
  _rest.remove_prefix(word.data() + word.size() - _rest.data());
  return word;
}

float SkeletonWords::Number() {
  const std::string_view word = Word();
  const std::optional<float> number = ParseNumber<float>(word);
  if (!number || !std::isfinite(*number))
    throw SkeletonError(fmt::format("\"{}\" is not a number", word));
  return *number;
}

// Braces evaluate from left to right, so the first number is x. Function arguments would promise
// no order.
Vec2 SkeletonWords::Pair() { return Vec2{Number(), Number()}; }

}  // namespace engine
