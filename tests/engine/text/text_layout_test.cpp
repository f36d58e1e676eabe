/*
 * Checks the path from raw text to placed lines: decoding UTF-8, reading markup, then wrapping,
 * shrinking and finding places in a layout. Expected sizes are derived from measured ones rather
 * than written as font widths.
 */
#include "engine/text/text_layout.h"

#include "engine/text/markup.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using TextLayoutTest = EngineTest;

Rect BoxOf(Vec2 size) { return {{0, 0}, size}; }

TEST(Utf8Test, RoundTripsAndReplacesWhatIsMalformed) {
  // Each byte that cannot be decoded becomes one replacement character, and the z after a broken
  // start is kept. \xC0\xBC is an overlong form of <, which must not pass for the start of a tag.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"aş€😀", "aş€😀"}, {"\xC3", "�"},           {"\xC3z", "�z"},
      {"\xC0\xBC", "��"}, {"\xED\xA0\x80", "���"}, {"\xFF", "�"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(StripMarkup(text), expected);
  // Prefix counts characters, while Previous takes and gives byte offsets: the letters are 1, 2
  // and 3 bytes long, so the last one before offset 6 starts at 3.
  EXPECT_EQ(utf8::Prefix("aş€", 2), "aş");
  EXPECT_EQ(utf8::Previous("aş€", 6), 3U);
}

TEST(MarkupTest, OnlyWellFormedTagsDisappear) {
  // A surplus closing tag disappears too, but a tag with an unusable value stays as visible text.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<b>a</b><color=red>b</color></color>", "ab"},
      {"1 < 2 <u>> 0", "1 < 2 > 0"},
      {"<size=big>a<size=-3><size=nan>", "<size=big>a<size=-3><size=nan>"},
      {"<color=#12>a<", "<color=#12>a<"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(StripMarkup(text), expected);
}

TEST(MarkupTest, TagsNest) {
  const auto glyphs =
      ParseMarkup("<size=50%>a<size=30><color=#00ff00>b</size>c</color></size>d", {.Size = 80})
          .Glyphs;
  ASSERT_EQ(glyphs.size(), 4U);
  EXPECT_THAT((std::array{glyphs[0].Size, glyphs[1].Size, glyphs[2].Size, glyphs[3].Size}),
              testing::ElementsAre(40, 30, 40, 80));
  EXPECT_EQ(glyphs[2].Fill, Color::Hex(0x00FF00));
  EXPECT_EQ(glyphs[3].Fill, std::nullopt);
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndFitsTheSizeItMeasured) {
  const Vec2 twoWords = TextLayout::Measure("swing low", {});
  EXPECT_EQ(TextLayout("swing low", {}, BoxOf(twoWords)).LineCount(), 1);
  EXPECT_TRUE(TextLayout("swing low", {}, BoxOf(twoWords)).Fits());
  // The empty line between the breaks counts as a line of its own.
  EXPECT_EQ(TextLayout("swing low swing low\n\nswing", {}, BoxOf(twoWords)).LineCount(), 4);
  EXPECT_EQ(TextLayout("swing low swing", {.Wraps = false}, BoxOf(twoWords)).LineCount(), 1);
  // Even in a box without width each line takes one character, so wrapping comes to an end.
  EXPECT_EQ(TextLayout("swing", {}, BoxOf({0, 0})).LineCount(), 5);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordButNotBelowItsLeastSize) {
  const Vec2 full = TextLayout::Measure("Legendary", {.Size = 60});
  // Half the width that size 60 needs, so the word fits at about 30.
  const Rect box = BoxOf({full.x / 2, 500});
  const TextLayout shrunk("Legendary", {.Size = 60, .MinSize = 10}, box);
  EXPECT_EQ(shrunk.LineCount(), 1);
  EXPECT_NEAR(shrunk.FontSize(), 30, 0.5);
  EXPECT_TRUE(box.Expanded({0.1f, 0.1f}).Encloses(shrunk.Bounds()));

  // At 45 the word needs three quarters of its full width and the box has half, so it stays at the
  // least size and overflows.
  const TextLayout tooLong("Legendary", {.Size = 60, .MinSize = 45}, box);
  EXPECT_EQ(tooLong.FontSize(), 45);
  EXPECT_FALSE(tooLong.Fits());
}

TEST_F(TextLayoutTest, FindsLinksAndCaretPlaces) {
  const std::string_view text = "Read <link=\"terms\">this</link>";
  const TextLayout layout(text, {.Horizontal = HorizontalAlign::Right}, BoxOf({400, 100}));
  // Aligned right, the text ends at x = 400, which puts 390 inside its last word.
  EXPECT_EQ(layout.LinkAt({390, 50}), "terms");
  EXPECT_EQ(layout.LinkAt({layout.Bounds().Min.x + 5, 50}), std::nullopt);
  EXPECT_EQ(layout.LinkAt({390, 5}), std::nullopt);

  const TextLayout field("aşb", {.Horizontal = HorizontalAlign::Left}, BoxOf({400, 100}));
  EXPECT_EQ(field.CaretX(0), 0);
  // Offset 2 is left out because it falls inside the two bytes of ş.
  for (const std::size_t offset : {0, 1, 3, 4}) {
    EXPECT_EQ(field.OffsetAt(field.CaretX(offset) + 1), offset);
  }
}

}  // namespace
}  // namespace engine
