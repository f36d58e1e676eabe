// The requests tab of the friends popup: the friend requests that wait for the player's answer.
#pragma once

#include "engine/ui/list_view.h"
#include "foundation/prelude.h"
#include "ui/popups/friends/friend_requests_list_item.h"

namespace zubo {

class FriendRequestsPanelView : public Component, public ui::ListSource {
 public:
  static FriendRequestsPanelView& Build(Object& page);

  void RefreshFriendRequestsList();
  // The list with its headers, or the word that nothing waits.
  void ToggleRequestsList(bool isShown);

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  ui::ListCell& GetCellView(ui::ListView& list, int dataIndex) override;

 private:
  void OnCreate() override { _scroller->SetSource(*this); }
  void OnEnable() override;

  // The social controller's own list, which it changes in place.
  static const std::vector<PlayerProfile>& Requests();

  Handle<ui::ListView> _scroller;
  Handle<Object> _headers;
  Handle<Object> _scrollContainer;
  Handle<Object> _emptyListContainer;
  ui::CellTemplate<FriendRequestsListItem> _rowTemplate = FriendRequestsListItem::Template();
};

}  // namespace zubo
