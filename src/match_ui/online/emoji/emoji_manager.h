// The emoji board of the online lobby and podium: a talk bubble that opens a grid of emotions. A
// tap plays the emotion on the local player's character and sends it to the party lobby; the
// emotions that the lobby reports play on their senders' characters, bots included.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/list_view.h"
#include "foundation/prelude.h"
#include "models/enums/lobby_enums.h"

namespace engine {
struct TrackEvent;
}
namespace engine::ui {
class Box;
class ScrollView;
class SkeletonGraphic;
class Slider;
}  // namespace engine::ui

namespace zubo {

class EmojiRowCellView;
class PlayerHolderManager;
class PointerEventTracker;
struct PartyLobbySummary;
struct PlayerProfile;
enum class OpResult : uint8_t;

class EmojiManager : public Component, public ui::ListSource {
 public:
  // For the local player's emotion outside a party, and for every emotion that the lobby reports.
  static inline Event<PlayerHolderManager&, EmotionType> EmojiAnimationStarted;
  static inline Event<> EmotionBoardClosed;

  static constexpr float RowHeight = 77.5f;

  // Lays the board out on `talkArea`, which the lobby and the podium take in turn.
  static EmojiManager& Build(ui::Box& talkArea);

  // A holder already in the list is added again.
  void AddToCurrentPlayers(PlayerHolderManager& player);
  // The first holder with the same user id.
  void RemoveFromCurrentPlayers(const PlayerHolderManager& slot);
  void ClearCurrentPlayers(bool stopAnimations);
  void PopulateCurrentPlayers(std::vector<Handle<PlayerHolderManager>> players);
  PlayerHolderManager* FindEmotionSenderUser(int64_t userId) const;

  void OnEmojiClicked(EmotionType emotionType);
  void OnEmotionReceived(int64_t userId, EmotionType emotionType);
  void OnTalkBubbleClicked();
  void OnEmotionBoardClosed();
  // Moves the grid to the slider's value.
  void OnScrollerValueChanged();

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;

  bool IsTalkPanelShown() const;

  // The holders that can show emotions; looked up by user id, the first match winning.
  std::vector<Handle<PlayerHolderManager>> CurrentPlayers;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ShowTalkPanel();
  void HideTalkPanel();
  // The local player's holder: the only one, or the one with the player's user id.
  PlayerHolderManager* LocalSender() const;
  void ListenToAnimationComplete(PlayerHolderManager& holder);
  void OnAnimationComplete(const TrackEvent& entry);
  void ListenToEmotions();
  void OnJoinedToParty(const std::shared_ptr<PartyLobbySummary>& lobby);
  void OnPartyInviteSent(OpResult result, const PlayerProfile& invited);

  void OnContentPointerDown();
  void OnSliderPointerDown();
  void OnGridScrolled(Vec2 position);
  void OnSliderChanged(float value);
  void Unlink();

  int _numberOfCellsPerRow = 4;
  std::vector<EmotionType> _scrollEmojiData;
  ui::CellTemplate<EmojiRowCellView> _rowTemplate;
  Handle<ui::ListView> _emojiScroller;
  Handle<ui::Box> _talkPanel;
  Handle<ui::Box> _talkBubble;
  Handle<ui::ScrollView> _scrollRect;
  Handle<ui::Slider> _slider;
  Handle<PointerEventTracker> _contentArea;
  Handle<PointerEventTracker> _sliderArea;
  Handle<Object> _pointerBlocker;

  bool _isListeningToEmotions = false;
  // The skeleton whose emotion holds the board.
  Handle<ui::SkeletonGraphic> _playingSkeleton;
  Subscription _gridToSlider = Subscription::None;
  Subscription _sliderToGrid = Subscription::None;
  const QenLog _log{"EmojiManager", DebugLevels::Info};
};

}  // namespace zubo
