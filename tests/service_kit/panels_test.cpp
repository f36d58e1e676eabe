/*
 * Checks how one panel gives way to another: the open one closes first and the next opens a
 * physics step later. The two Page classes report their opening from within Open, while SilentPage
 * leaves that report out, which separates the manager's own Opening event from the view's report.
 * The recorded events prove the order.
 */
#include "service_kit/kit_navigation_test.h"

namespace TollikNavigation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MenuPage : Page {};
struct ShopPage : Page {};
// Never reports that it has opened.
struct SilentPage : PanelView {};

class PanelsTest : public WithKitNavigation<> {
 protected:
  PanelsTest() {
    Define<MenuPage>(_panels, "MainMenuPanel");
    Define<ShopPage>(_panels, "ShopPanel");
    Define<SilentPage>(_panels, "SilentPanel");
    RunFrames();
    Listen(_panels, _events);
  }

  std::vector<std::string> _events;
};

TEST_F(PanelsTest, AChangeClosesTheOpenPanelAndOpensTheNextAStepLater) {
  // With none open, the panel opens at once.
  _panels.ChangePanel("MainMenuPanel");
  EXPECT_THAT(_events, ElementsAre("Opening MainMenuPanel", "Opened MainMenuPanel"));
  // Changing to the panel that is already open raises no event.
  _panels.ChangePanel("MainMenuPanel");
  EXPECT_EQ(_events.size(), 2U);
  // Unlike ChangePanel, Open does not replace an open panel: it returns null and leaves things as
  // they are.
  EXPECT_EQ(_panels.Open("ShopPanel"), nullptr);
  EXPECT_TRUE(Shows("MainMenuPanel") && !Shows("ShopPanel"));

  _events.clear();
  _panels.ChangePanel("ShopPanel");
  EXPECT_THAT(_events, ElementsAre("Closed MainMenuPanel"));
  // Between the closing and the next step no panel is active, so callers must be ready for null.
  EXPECT_FALSE(_panels.ActiveView());
  RunSeconds(engine::Time::StepSeconds * 1.5);
  EXPECT_THAT(_events,
              ElementsAre("Closed MainMenuPanel", "Opening ShopPanel", "Opened ShopPanel"));
  EXPECT_EQ(_panels.PreviousPanelView, _panels.GetPanelView("MainMenuPanel"));
  EXPECT_EQ(_panels.ActivePanelView()->Parameters()->ContentType, "ShopPanel");
  // The two getters hand out different objects, so their pointers can't be compared to identify
  // the params.
  EXPECT_NE(_panels.ActivePanelView()->GetParameters(), _panels.ActivePanelView()->Parameters());

  _panels.Close();
  EXPECT_FALSE(_panels.ActivePanelView() || Shows("ShopPanel"));
  EXPECT_EQ(_panels.PreviousPanelView, _panels.GetPanelView("ShopPanel"));
}

TEST_F(PanelsTest, APanelThatNeverReportsItsOpeningIsNeverHeardOpened) {
  _panels.Open("SilentPanel");
  RunSeconds(1);
  EXPECT_THAT(_events, ElementsAre("Opening SilentPanel"));
  EXPECT_TRUE(Shows("SilentPanel"));
  // An unknown key makes GetPanelView throw, while Open just returns null.
  EXPECT_THROW(_panels.GetPanelView("Nowhere"), std::invalid_argument);
  EXPECT_EQ(_panels.Open("Nowhere"), nullptr);
  EXPECT_THAT(TakeFaults(), IsEmpty());
}

}  // namespace
}  // namespace TollikNavigation
