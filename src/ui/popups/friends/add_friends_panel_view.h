// The tab of the friends popup that sends friend requests: by a typed name, or to the players of
// the latest races.
#pragma once

#include "engine/ui/list_view.h"
#include "foundation/prelude.h"
#include "ui/popups/friends/add_friend_list_item.h"

namespace engine::ui {
class TextField;
}

namespace zubo {

namespace kit {
class PushButton;
}

class AddFriendsPanelView : public Component, public ui::ListSource {
 public:
  static AddFriendsPanelView& Build(Object& page);

  void ClearInputField();
  void OnAddButtonClick();

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;

 private:
  void OnCreate() override { _scroller->SetSource(*this); }
  void OnEnable() override;
  void OnDisable() override;

  // One at a time: taps while one shows queue no more.
  void ShowError(std::string_view titleTerm, std::string_view descriptionTerm);

  Handle<ui::ListView> _scroller;
  Handle<kit::PushButton> _addButton;
  Handle<ui::TextField> _inputField;
  // Shown in the list's place before the player has raced online.
  Handle<Object> _noLatestPlayers;
  ui::CellTemplate<AddFriendListItem> _rowTemplate = AddFriendListItem::Template();
  std::vector<PlayerProfile> _latestPlayedProfiles;
  bool _blockNewNotification = false;
  const QenLog _log{"AddFriendsPanelView", DebugLevels::Debug};
};

}  // namespace zubo
