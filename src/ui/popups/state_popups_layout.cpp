/*
 * Builds the popups that tell the player about a state of the game, such as maintenance, a needed
 * update or a refused login. Four of them share FillNotice, which stacks a picture above a text
 * and hands both places back for the popup to fill. The two about the connection wrap a
 * DisconnectNotice instead. Handles that the views change later are stored during the build.
 */
#include "ui/kit/kit.h"
#include "ui/overlays/disconnect_notice.h"
#include "ui/popups/disconnect_popup_view.h"
#include "ui/popups/episodes_finished_popup_view.h"
#include "ui/popups/maintenance_popup_view.h"
#include "ui/popups/match_is_finished_popup_view.h"
#include "ui/popups/sign_in_refused_popup_view.h"
#include "ui/popups/update_required_popup_view.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 NoticeSize{1180, 780};
constexpr Vec2 EntranceBackdropSize{2560, 1080};

// Holds references into the popup's object tree and owns nothing, so it is good for use during the
// build and not for keeping.
struct Notice {
  ui::StackLayout& Column;
  ui::Box& Picture;
};

// Room for a picture above the text.
Notice FillNotice(const PopupFrame& frame, std::string_view term, float pictureHeight) {
  ui::StackLayout& column = ui::AddColumn(frame.Body, "Content", 8, {0, 12, 0, 4});
  column.Bounds().Stretch();
  ui::Box& picture = ui::AddBox(column, "Picture").SetSize({600, pictureHeight});
  // Callers add their button to the column after this, which puts it under the text.
  AddTerm(column, "Description", term).Bounds().Stretch();
  return {column, picture};
}

Object& AddArm(Parent picture, std::string_view sprite, Vec2 shoulder) {
  ui::Image& arm = ui::AddImage(picture, "Arm", sprite);
  // The sprite's own pivot is laid on the shoulder point, measured from the picture's centre, so a
  // rotation swings the arm about the shoulder and not about its middle.
  return arm.Bounds().Pin(Anchor::Center, shoulder).SetPivot(arm.GetSprite().Pivot()).Host();
}

}  // namespace

MaintenancePopupView& MaintenancePopupView::Build(Object& parent) {
  auto& view = AddScreen<MaintenancePopupView>(parent, "MaintenancePopup");
  view._backgroundImage = ui::Add<ui::TextureView>(view, "Background");
  view._backgroundImage->Bounds().Stretch();
  // Keeps the background unseen until the view gives it another tint.
  view._backgroundImage->SetTint(Color::Clear());

  const PopupFrame frame = AddFrame(view, "Entrance/Maintenance_Title", NoticeSize, Hue::Gold);
  // With no button to make room for, the picture gets 440 of the frame's 780 in height; the popups
  // of the same size that have a button give it 280 and 310. The reference stays good after the
  // temporary Notice is gone.
  ui::Box& picture = FillNotice(frame, "Entrance/Maintenance", 440).Picture;
  // The arms are added before the body and the face, so they come first among the picture's
  // children and the shoulders lie under the body.
  view._arms = {Arm{AddArm(picture, "entrance/arm_hammer", {-74, -84}), 0.35f, -38},
                Arm{AddArm(picture, "entrance/arm_wrench", {74, -84}), 0.6f, 26}};
  ui::Image& body = ui::AddImage(picture, "Body", "entrance/body_worker");
  body.Bounds()
      .Pin(Anchor::Center, {0, -36})
      .SetPivot(body.GetSprite().Pivot())
      .SetSize({200, 146});
  AddIcon(picture, "Worker", "entrance/face_worker", 340).Bounds().Pin(Anchor::Center, {0, 64});
  return view;
}

UpdateRequiredPopupView& UpdateRequiredPopupView::Build(Object& parent) {
  auto& view = AddScreen<UpdateRequiredPopupView>(parent, "UpdateRequiredPopup");
  const PopupFrame frame = AddFrame(view, "Entrance/UpdateRequired_Title", NoticeSize, Hue::Blue);
  const Notice notice = FillNotice(frame, "Entrance/UpdateRequired", 280);
  AddRays(notice.Picture, 320);
  // The label is kept so that the view can write the prize's amount, which isn't known at the
  // build.
  view._bananaAmount = AddAmount(notice.Picture, "Prize", "ui/icon_banana", 130).Text;
  AddButton(notice.Column, "UpdateButton", "Entrance/Update")
      .Clicked.Subscribe(&view, &UpdateRequiredPopupView::OnUpdateClicked);
  return view;
}

MatchIsFinishedPopupView& MatchIsFinishedPopupView::Build(Object& parent) {
  auto& view = AddScreen<MatchIsFinishedPopupView>(parent, "MatchIsFinishedPopup");
  const PopupFrame frame = AddPopupFrame(view, "Match/IsFinished_Title", {1000, 660}, Hue::Blue);
  const Notice notice = FillNotice(frame, "Match/IsFinished", 210);
  AddIcon(notice.Picture, "Flags", "ui/icon_flag", 210);
  AddButton(notice.Column, "OkayButton", "Entrance/Okay")
      .Clicked.Subscribe(&view, &MatchIsFinishedPopupView::OnOkayButtonClicked);
  return view;
}

EpisodesFinishedPopupView& EpisodesFinishedPopupView::Build(Object& parent) {
  auto& view = AddScreen<EpisodesFinishedPopupView>(parent, "EpisodesFinishedPopup");
  const PopupFrame frame = AddPopupFrame(view, "Episodes/Finished_Title", NoticeSize, Hue::Purple);
  const Notice notice = FillNotice(frame, "Episodes/Finished", 310);
  AddRays(notice.Picture, 360);
  AddIcon(notice.Picture, "Champion", "entrance/face_proud", 320);
  AddButton(notice.Column, "OkayButton", "Entrance/Okay")
      .Clicked.Subscribe(&view, &EpisodesFinishedPopupView::OnOkayClicked);
  return view;
}

DisconnectPopupView& DisconnectPopupView::Build(Object& parent) {
  auto& view = AddScreen<DisconnectPopupView>(parent, "DisconnectPopup");
  // The notice is switched on for good, and showing or hiding is left to the popup around it.
  DisconnectNotice::Build(view.Host()).Host().SetActive(true);
  return view;
}

SignInRefusedPopupView& SignInRefusedPopupView::Build(Object& canvas) {
  // The component sits on an outer box and not on the popup it shows. If it hid its own object, it
  // would have to hear refusals while inactive.
  auto& view = ui::AddBox(canvas, "SignInRefusal").Stretch().Host().Add<SignInRefusedPopupView>();
  Object& popup = AddScreenObject(view.Host(), "SignInRefusedPopup");
  // It hides the logo, which would peer out from behind it.
  ui::AddImage(popup, "Backdrop", "entrance/backdrop").Bounds().SetSize(EntranceBackdropSize);
  // The title stays, while the description is a first value that OnRefused replaces according to
  // the result.
  view._notice =
      DisconnectNotice::Build(popup, "Entrance/SignInRefused_Title", "Entrance/SignInRefused");
  view._notice->Host().SetActive(true);
  // Backdrop and notice both hang under this object, so switching it shows or hides them together.
  view._popup = popup;
  return view;
}

}  // namespace zubo
