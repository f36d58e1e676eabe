// The friends tab of the friends popup: the friends in order, or a word that there are none.
#pragma once

#include "engine/ui/list_view.h"
#include "foundation/prelude.h"
#include "ui/popups/friends/friend_list_item.h"

namespace zubo {

enum class ConnectionStatus : int32_t;

class FriendsListPanelView : public Component, public ui::ListSource {
 public:
  static FriendsListPanelView& Build(Object& page);

  void RefreshFriendsList();

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;

  // True in the mode for inviting to the party, false in that for managing friends.
  bool InviteORdelete = false;
  // Above a list that has entries.
  Handle<Object> Headers;
  Handle<Object> YouHaveNoFriendsContainer;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void OnConnectionStatusChanged(ConnectionStatus status);
  void OnAuthenticated(bool success);

  Handle<ui::ListView> _scroller;
  ui::CellTemplate<FriendListItem> _rowTemplate = FriendListItem::Template();
  const QenLog _log{"FriendsListPanelView", DebugLevels::Debug};
};

}  // namespace zubo
