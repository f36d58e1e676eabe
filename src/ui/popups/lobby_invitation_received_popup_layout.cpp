#include "ui/kit/kit.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/popups/lobby_invitation_received_popup_view.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 FrameSize{1260, 660};
constexpr Vec2 AnswerSize{290, 118};
constexpr Vec2 WindowSize{420, 500};
constexpr float WindowRim = 14;

}  // namespace

LobbyInvitationReceivedPopupView& LobbyInvitationReceivedPopupView::Build(Object& parent) {
  auto& view = AddScreen<LobbyInvitationReceivedPopupView>(parent, "InvitationReceivedPopup");
  // No close button: only an answer ends the invitation.
  const PopupFrame frame = AddFrame(view, "LobbyInvitation/Title", FrameSize, Hue::Blue);

  ui::Image& window = ui::AddImage(frame.Body, "Window", "campaign/window");
  window.Bounds().Place(Anchor::Left, {16, -8}, WindowSize);
  ui::Box& glass = ui::AddBox(window, "Glass").Stretch(WindowRim);
  for (const Vec2& corner :
       {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight, Anchor::TopLeft}) {
    view._clipFrameVerts.emplace_back(
        ui::AddBox(glass, "Corner").Place(corner, {0, 0}, {0, 0}).Host());
  }
  AddMascotStand(glass.Host(), ContentType::InvitationReceivedPopup,
                 {.ZuboScale = 0.86f, .ClearAnimation = {}})
      .Place(Anchor::Bottom, {0, 20});

  ui::StackLayout& column = ui::AddColumn(frame.Body, "Content", 22, {0, 30, 0, 10});
  column.Bounds().Stretch({WindowSize.x + 40, 0, 10, 0});
  view._layoutRect = column.Bounds();
  view._playerNameText = AddText(column, "PlayerName", Outlined(FontSize::Huge, Palette::Gold));
  view._playerNameText->Bounds().SetSize({600, 96});
  AddTerm(column, "Invites", "LobbyInvitation/Invites", Inked(FontSize::Heading))
      .Bounds()
      .SetSize({600, 110});

  ui::StackLayout& fee = ui::AddRow(column, "Fee", 18);
  view._feeField = fee.Bounds();
  AddTerm(fee, "Caption", "LobbyInvitation/EntranceFee", Inked(FontSize::Body))
      .Bounds()
      .SetHeight(70);
  ui::Image& pill = AddPlate(fee, "Price", Plate::Pill, {220, 80});
  const Amount price = AddAmount(pill, "Amount", "ui/icon_banana");
  price.Bounds.Pin(Anchor::Center, {0, 0});
  view._feeImage = price.Icon;
  view._feePriceText = price.Text;

  ui::StackLayout& answers = ui::AddRow(column, "Answers", 30, {0, 20, 0, 0});
  PushButton& deny =
      AddButton(answers, "DeclineButton", "LobbyInvitation/Decline", Hue::Red, AnswerSize);
  deny.Clicked.Subscribe(&view, &LobbyInvitationReceivedPopupView::OnDenyButtonClick);
  PushButton& join =
      AddButton(answers, "JoinButton", "LobbyInvitation/Join", Hue::Green, AnswerSize);
  join.Clicked.Subscribe(&view, &LobbyInvitationReceivedPopupView::OnJoinButtonClick);
  return view;
}

}  // namespace zubo
