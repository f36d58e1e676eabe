/*
 * Builds the widgets for the friends' results: a row with avatar, name, score and deaths, and the
 * box that holds such rows in a scroll view. The box also gets a column with a picture, a text and
 * the connect button. Both builders store handles to the parts that the other methods fill in
 * later, so a row or a box must come from its `Build`.
 */
#include "match_ui/campaign/victory/friend_scores_box.h"
#include "ui/kit/kit.h"
#include "ui/menus/avatar_view.h"

namespace zubo {

using namespace kit;

HighScoreCellItem& HighScoreCellItem::Build(Object& parent) {
  ui::Image& plate = AddPlate(parent, "HighScore", Plate::Row, {Fit, 116});
  auto& row = plate.Host().Add<HighScoreCellItem>();
  row._avatar = AvatarView::Build(plate.Host(), "Avatar", 84);
  ui::BoxOf(*row._avatar).Place(Anchor::Left, {14, 4});
  row._userNameText = AddText(plate, "Name", LeftAligned(Inked(FontSize::Small)));
  row._userNameText->Bounds().Dock(Edge::Top, 40, {104, 12, 18, 0});
  row._userNameText->ShrinkToOneLine();

  const Amount score = AddAmount(plate, "Score", "ui/icon_star", 28);
  score.Bounds.Place(Anchor::BottomLeft, {100, 24});
  row._scoreText = score.Text;
  const Amount deaths = AddAmount(plate, "Deaths", "ui/icon_skull", 28);
  deaths.Bounds.Place(Anchor::BottomRight, {-18, 24});
  row._deathCountText = deaths.Text;
  return row;
}

FriendScoresBox& FriendScoresBox::Build(Object& parent) {
  auto& box = ui::Add<FriendScoresBox>(parent, "FriendScores");
  ui::BoxOf(box).Stretch();
  box._highScoreContent = ui::AddScrollView(box, "HighScores").Content().Host();
  auto& rows = box._highScoreContent->Add<ui::StackLayout>();
  rows.SetDirection(ui::Axis::Y);
  rows.SetFillsAcross();

  ui::StackLayout& invitation = ui::AddColumn(box, "NoFriends", 4);
  invitation.Bounds().Stretch();
  // This is the whole column, so hiding it hides the connect button too, whatever that button's
  // own state.
  box._noFriendsField = invitation.Host();
  AddIcon(invitation, "Picture", "campaign/friends", 0).Bounds().SetSize({270, 150});
  box._noFriendsText = AddText(invitation, "Text", Inked(FontSize::Small));
  box._noFriendsText->Bounds().Stretch();
  box._facebookButton =
      AddButton(invitation, "FacebookButton", "CommonTerms/CONNECT", Hue::Blue, {280, 104});
  // Locked from the start, until SetConnectable unlocks it.
  box._facebookButton->SetInteractable(false);
  box._facebookButton->Clicked.Subscribe(&box, &FriendScoresBox::OnFacebookConnectClicked);
  return box;
}

}  // namespace zubo
