/*
 * Builds a name letter by letter, choosing each one by what the name already ends in, and then
 * mends an ending that is hard to say.
 */
#include "server_client/utilities/name_generator.h"

#include <string_view>

namespace zubo::NameGenerator {
namespace {

constexpr int MinLength = 5;
constexpr int MaxLength = 8;
constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view Consonants = "BCDFGHJKLMNPQRSTVWXYZ";
constexpr std::string_view Vowels = "AEIOU";

bool IsVowel(char letter) { return Vowels.find(letter) != std::string_view::npos; }

// Needs at least two letters, which both callers make sure of.
bool EndsInTwoConsonants(std::string_view name) {
  return !IsVowel(name.back()) && !IsVowel(name[name.size() - 2]);
}

char NextLetter(std::string_view name, engine::Random& random) {
  if (name.empty()) return random.Pick(Letters);
  // The first letter decides the second and the third alike: B is followed by two vowels, A by two
  // consonants.
  if (name.size() <= 2) return random.Pick(IsVowel(name.front()) ? Consonants : Vowels);
  if (EndsInTwoConsonants(name)) return random.Pick(Vowels);
  // Drawn again while it would put the same letter three times in a row: after BAA, another A is
  // refused.
  char letter = random.Pick(Letters);
  while (name.ends_with(std::string(2, letter))) letter = random.Pick(Letters);
  return letter;
}

}  // namespace

std::string GenerateName(engine::Random& random) {
  const int length = random.Range(MinLength, MaxLength + 1);
  std::string name;
  while (std::ssize(name) < length) name += NextLetter(name, random);
  // The last consonant gives way to one vowel written twice, so the name grows by one letter:
  // BAEST becomes BAESOO. A consonant still stands before the pair, so no letter comes three
  // times.
  if (EndsInTwoConsonants(name)) {
    name.pop_back();
    name.append(2, random.Pick(Vowels));
  }
  return name;
}

}  // namespace zubo::NameGenerator
