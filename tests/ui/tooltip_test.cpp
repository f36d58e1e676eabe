/*
 * Puts one tooltip to use from two round buttons, one near the bottom edge and one in the top
 * right corner, and checks where its bubble and arrow land, which title it bears and what makes it
 * go. The fixture builds the scene in its constructor and binds each button's click to the
 * tooltip; the tests then only tap, let time run and look at what shows.
 */
#include "ui/kit/tooltip.h"

#include "engine/audio/audio.h"
#include "support/ui_test.h"

namespace zubo {
namespace {

class TooltipTest : public UiTest {
 protected:
  TooltipTest() {
    ui::AddFill(Root(), "Backdrop", Color::Hex(0x3f8f6b));
    AddItem("Low", ui::Anchor::Bottom, {-200, 120});
    AddItem("Corner", ui::Anchor::TopRight, {-40, -60});
    _tooltip = kit::AddTooltip(Root(), "Tooltip");
    _title = kit::AddTooltipTitle(*_tooltip);
    kit::AddTooltipKind(*_tooltip).SetText("Currency");
    kit::AddTooltipText(*_tooltip).SetText("Spend them on tickets, card packs and new outfits.");
  }

  void AddItem(const char* name, Vec2 anchor, Vec2 position) {
    kit::PushButton& item = kit::AddRoundButton(Root(), name, "ui/icon_banana");
    item.Bounds().Pin(anchor, position - Vec2(80, 40));
    // The subscription keeps the bare `name` pointer, so the string must outlive the button, as
    // the literals passed in here do.
    item.Clicked.Subscribe(Forever, [this, &item, name] {
      _tooltip->Show(item.Host(), [this, name] { _title->SetText(name); }, {}, {0, 70});
    });
  }

  static Rect AreaOf(std::string_view selector) { return ui::BoxOf(Find(selector)).WorldArea(); }

  Handle<TooltipView> _tooltip;
  Handle<ui::Label> _title;
};

TEST_F(TooltipTest, PointsAtItsTargetAndStaysOnTheScreen) {
  Tap("Low");
  RunSeconds(0.3);
  EXPECT_GT(AreaOf("Bubble").Min.y, AreaOf("Low").Center().y);
  EXPECT_NEAR(AreaOf("BottomArrow").Center().x, AreaOf("Low").Center().x, 1);
  Screenshot("tooltip_above");

  Tap("Corner");
  // This tap lands while the move to Corner is under way. The title is set by the callback given
  // to `Show`, so it still reads Low here, and Corner, asked for first, is what shows in the end.
  Tap("Low");
  EXPECT_EQ(_title->Text(), "Low");
  RunSeconds(0.6);
  EXPECT_EQ(_title->Text(), "Corner");
  EXPECT_FALSE(Shows("BottomArrow"));
  EXPECT_LT(AreaOf("Bubble").Max.y, AreaOf("Corner").Center().y);
  EXPECT_NEAR(AreaOf("UpperArrow").Center().x, AreaOf("Corner").Center().x, 1);
  EXPECT_TRUE(AreaOf("Canvas").Encloses(AreaOf("Bubble")));
  Screenshot("tooltip_below");
}

TEST_F(TooltipTest, StaysHiddenAndSilentWhenItsScreenFirstOpens) {
  Object& screen = kit::AddScreenObject(Root(), "Screen");
  kit::AddTooltip(screen, "Second");
  screen.SetActive(true);
  RunFrames();
  EXPECT_FALSE(Shows("Bubble"));
  EXPECT_THAT(Audio::History(), testing::IsEmpty());
}

TEST_F(TooltipTest, GoesOnATapOrAfterThreeRealSeconds) {
  // With game time stopped, only a countdown in real time can still close the tooltip.
  Time::SetScale(0);
  for (const char* closer : {"Low", "Bubble"}) {
    Tap("Low");
    RunSeconds(0.3);
    Tap(closer);
    RunSeconds(0.3);
    EXPECT_FALSE(Shows("Bubble")) << closer;
  }
  Tap("Low");
  RunSeconds(3.1);
  EXPECT_TRUE(Shows("Bubble"));
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("Bubble"));
}

TEST_F(TooltipTest, ComesBackFromACellAndWorksAfterAnInterruptedMove) {
  Object& cell = Find("Low");
  _tooltip->Show(cell, [&] { _tooltip->SetParent(&cell); });
  RunSeconds(0.3);
  EXPECT_TRUE(Shows("Low/Bubble"));
  Tap("Corner");
  // Breaks off the move that the tap has just begun. Nothing may show in the second after it, and
  // the next tap must still work.
  _tooltip->HideImmediate();
  RunSeconds(1);
  EXPECT_FALSE(Shows("Bubble"));
  Tap("Corner");
  RunSeconds(0.3);
  EXPECT_TRUE(Shows("Tooltip/Bubble"));
}

}  // namespace
}  // namespace zubo
