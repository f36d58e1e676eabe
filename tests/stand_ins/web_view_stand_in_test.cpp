#include "stand_ins/web_view/web_view_stand_in.h"

#include <gtest/gtest.h>

namespace zubo {
namespace {

// The page shows its title, headings and paragraphs as text: tags go, entities are decoded and
// whitespace is run together; anything else of the page is left out.
TEST(WebPageTextTest, APageIsReadAsItsTitleHeadingsAndParagraphs) {
  const WebPageText page = WebPageText::Parse(R"(<html><head><title> Help &amp; Desk </title>
      <script>var x = "<p>not this</p>";</script></head>
      <body><H1>How can we <b>help</b>?</H1>
      <p>Line one
         and two &lt;3</p><p>   </p><div>skipped</div><h2>Next</h2><p>Last</p></body></html>)");
  EXPECT_EQ(page.Title, "Help & Desk");
  EXPECT_EQ(page.Blocks, (std::vector<std::string>{"# How can we help?", "Line one and two <3",
                                                   "# Next", "Last"}));
}

}  // namespace
}  // namespace zubo
