/*
 * Exercises two containers at their edges: duplicates, running empty and lists of unequal length.
 */
#include <gmock/gmock.h>

#include "foundation/collections/serializable_dictionary.h"
#include "foundation/collections/stack_queue.h"

namespace zubo {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(StackQueue, PopsFromTheFrontAndDequeuesFromTheBack) {
  StackQueue<char> list;
  for (const char item : {'a', 'b', 'a'}) list.Enqueue(item);
  list.Push('c');
  list.Remove('a');
  // Braces evaluate these calls left to right. Remove drops one a, the one nearer the front,
  // leaving c, b, a; peeking at the emptied list then gives a zero char.
  EXPECT_EQ((std::string{list.Pop(), list.Dequeue(), list.Pop(), list.PeekStack()}),
            std::string("cab\0", 4));
  EXPECT_THROW(list.Dequeue(), std::out_of_range);
}

TEST(SerializableDictionary, RebuildsFromUnevenLists) {
  SerializableDictionary<int, char> dictionary{{9, 'z'}};
  dictionary.Rebuild({.Keys = std::vector{1}});
  EXPECT_THAT(dictionary.Keys(), ElementsAre(9));

  // The repeated key 1 keeps its first place but takes the later value, and 3, with no value
  // beside it, gets a zero char.
  dictionary.Rebuild({std::vector{1, 2, 1, 3}, std::vector{'a', 'b', 'c'}});
  EXPECT_THAT(std::vector(dictionary.begin(), dictionary.end()),
              ElementsAre(Pair(1, 'c'), Pair(2, 'b'), Pair(3, '\0')));
  EXPECT_THROW(dictionary.Add(2, 'x'), std::invalid_argument);

  dictionary.clear();
  EXPECT_FALSE(dictionary.Flatten().Keys);
}

}  // namespace
}  // namespace zubo
