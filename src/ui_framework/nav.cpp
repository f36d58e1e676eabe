/*
 * Finds the navigation managers in the scene and decides what the back key does. A press is
 * dropped if anything blocks it, and otherwise goes to the first taker: the active popup, a
 * drop-down of the active panel, then the panel itself. The list of blocks and the time of the
 * last quit request are shared statics, both handed to one StaticReset.
 */
#include "ui_framework/nav.h"

#include "engine/device/device.h"
#include "ui_framework/navigation/loading_overlay.h"
#include "ui_framework/navigation/navigation_links.h"

namespace zubo {
namespace {

constexpr TimeSpan QuitWindow = 1000ms;

struct BackKeyBlock {
  Lifetime Owner;
  std::function<bool()> IsBlocking;
};

std::vector<BackKeyBlock> blocks;
DateTime lastQuitRequested;
const StaticReset reset(blocks, lastQuitRequested);

template <class T>
Handle<T> CachedInScene() {
  // One cache for each T. A handle whose object has gone tests false, so the next call after a
  // scene change searches again.
  static Handle<T> cached;
  if (!cached) cached = Object::FindInScene<T>();
  return cached;
}

bool IsBackKeyBlocked(ContentType panel) {
  const Handle<LoadingOverlay> overlay = NavigationLinks::Current()->InGameLoadingOverlay;
  return (overlay && overlay->IsOpen()) || panel == ContentType::MultiplayerGamePanel ||
         panel == ContentType::MultiplayerVictoryPanel ||
         std::ranges::any_of(blocks, [](const BackKeyBlock& block) {
           // The owner is tested first, because the condition may reach into an owner that no
           // longer exists.
           return block.Owner.IsAlive() && block.IsBlocking();
         });
}

void QuitOnSecondPress() {
  // Presses at 0 and 0.6 seconds quit. Presses at 0 and 1.5 do not: the second just starts a new
  // window.
  if (Clock::UtcNow() - lastQuitRequested < QuitWindow) return Device::Quit();
  lastQuitRequested = Clock::UtcNow();
}

ContentType PanelBefore(ContentType panel) {
  switch (panel) {
    case ContentType::PvpLobbyPanel: return ContentType::LeagueSelectPanel;
    case ContentType::CampaignVictoryPanel: return ContentType::CampaignMapPanel;
    default: return ContentType::MainMenuPanel;
  }
}

}  // namespace

Handle<NavigationLinks> NavigationLinks::Current() { return CachedInScene<NavigationLinks>(); }
Handle<PanelManager> Nav::Panel() { return CachedInScene<PanelManager>(); }
Handle<PopupManager> Nav::Popup() { return CachedInScene<PopupManager>(); }
Handle<NotificationManager> Nav::Notification() { return CachedInScene<NotificationManager>(); }

void Nav::BlockBackKeyWhile(const Trackable* owner, std::function<bool()> isBlocking) {
  // Blocks of dead owners are dropped here, so the list does not grow as screens come and go.
  std::erase_if(blocks, [](const BackKeyBlock& block) { return !block.Owner.IsAlive(); });
  blocks.push_back({owner->Life(), std::move(isBlocking)});
}

// The scene must hold the navigation links and the managers of panels and popups.
void Nav::HandleEscapeButton() {
  const ContentType panel = Panel()->ActiveType();
  if (IsBackKeyBlocked(panel)) return;
  if (const auto popup = Popup()->ActivePopupView()) return popup->HandleBackKey();
  // A drop-down that was closed uses up the press, so the panel stays.
  if (const auto view = Panel()->ActivePanelView(); view && view->CloseOwnDropDown()) return;

  switch (panel) {
    case ContentType::Unknown: return;
    case ContentType::MainMenuPanel: return QuitOnSecondPress();
    case ContentType::CampaignGamePanel: return Panel()->ActivePanelView()->PauseByBackKey();
    default: return Panel()->ChangePanel(PanelBefore(panel), PanelTransitionType::Crossfade);
  }
}

}  // namespace zubo
