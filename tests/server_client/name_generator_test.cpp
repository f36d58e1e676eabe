/*
 * Generates 2000 names from a fixed seed and checks their letter patterns and lengths.
 */
#include "server_client/utilities/name_generator.h"

#include <gmock/gmock.h>

#include <set>

namespace zubo {
namespace {

using testing::ContainsRegex;
using testing::MatchesRegex;
using testing::Not;

TEST(NameGeneratorTest, NamesCanBePronounced) {
  engine::Random random(1);
  std::set<size_t> lengths;
  for (int i = 0; i < 2000; ++i) {
    const std::string name = NameGenerator::GenerateName(random);
    lengths.insert(name.size());
    // A name opens with one vowel and two consonants or the reverse, and needs at least a fourth
    // letter.
    ASSERT_THAT(name, MatchesRegex("([AEIOU][^AEIOU]{2}|[^AEIOU][AEIOU]{2})[A-Z]+"));
    ASSERT_THAT(name, Not(ContainsRegex("[^AEIOU]{3}|[^AEIOU]{2}$")));
    for (size_t at = 2; at < name.size(); ++at) {
      ASSERT_NE(name.substr(at - 2, 3), std::string(3, name[at])) << name;
    }
  }
  // Each length from 5 to 9 must occur.
  EXPECT_EQ(lengths, (std::set<size_t>{5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace zubo
