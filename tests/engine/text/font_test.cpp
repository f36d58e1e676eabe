#include "engine/text/font.h"

#include <malloc.h>

#include "support/engine_test.h"

namespace engine {
namespace {

using FontTest = EngineTest;

// A glyph is rendered once, into the field, and what the face rendered it from does not stay.
TEST_F(FontTest, RenderedGlyphsLeaveLittleBesideTheirField) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer keeps its own heap";
#endif
  Font& font = Font::Main();
  // Makes the field's page, which then takes every glyph.
  ASSERT_TRUE(font.GlyphOf(U'A').Page);
  const auto before = static_cast<long>(mallinfo2().uordblks);
  for (char32_t code = U'B'; code <= U'Z'; ++code) ASSERT_TRUE(font.GlyphOf(code).Page);
  EXPECT_LT(static_cast<long>(mallinfo2().uordblks) - before, 64L << 10);
}

}  // namespace
}  // namespace engine
