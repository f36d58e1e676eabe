#include "ui/menus/avatar_view.h"

#include "app_services/assets_container.h"
#include "app_services/social/facebook_controller.h"
#include "progression/avatar_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/kit/kit.h"

namespace zubo {
namespace {

// A share of the avatar's size: at size 100 the disc is inset by 8 on each side.
constexpr float RimShare = 0.08f;

ui::Image& AddLayer(ui::Parent parent, std::string_view name, Sprite sprite, float margin) {
  auto& image = ui::Add<ui::Image>(parent, name);
  image.SetSprite(std::move(sprite));
  image.Bounds().Stretch(margin);
  return image;
}

}  // namespace

AvatarView& AvatarView::Build(Object& parent, std::string_view name, float size) {
  auto& view = ui::Add<AvatarView>(parent, name);
  ui::BoxOf(view).SetSize({size, size});
  view.Background = AddLayer(view, "Disc", AssetsContainer::AvatarMaskBlue(), size * RimShare);
  // The mask sits on the disc, so the picture has to be the disc's child to be cut round; the
  // frame hangs from the view itself and stays uncut.
  view.Background->Host().Add<ui::Mask>().Shape = AssetsContainer::AvatarMaskWhite();
  view._picture = AddLayer(view.Background, "Picture", AssetsContainer::DummyAvatar(), 0);
  view._frame = AddLayer(view, "Frame", AssetsContainer::AvatarOuterCircle(), 0);
  return view;
}

void AvatarView::OnAttach() {
  AvatarController::AvatarSavedToDisk.Subscribe(this, [this](int64_t userId) {
    if (_profile && _profile->UserId == userId) ShowPicture();
  });
}

void AvatarView::OnEnable() {
  if (_profile) ShowPicture();
}

void AvatarView::OnDisable() {
  if (ui::Image* picture = _picture.Get()) picture->SetSprite(AssetsContainer::DummyAvatar());
}

void AvatarView::Show(const PlayerProfile& profile) {
  _profile = profile;
  if (ShowsSocialPicture(profile)) {
    _frame->SetSprite(profile.IsVip ? AssetsContainer::AvatarOuterRoundedVip()
                                    : AssetsContainer::AvatarOuterRounded());
  } else {
    _frame->SetSprite(profile.IsVip ? AssetsContainer::AvatarOuterCircleVip()
                                    : AssetsContainer::AvatarOuterCircle());
  }
  ShowPicture();
}

bool AvatarView::ShowsSocialPicture(const PlayerProfile& profile) {
  if (profile.PlatformUserId.empty() || !profile.UseProfilePic) return false;
  // The player's own picture needs no check of the social login, which is asked only for others.
  if (profile.UserId == Client::PlayerProfile.UserId) return true;
  const ZuBo* const root = ZuBo::Instance();
  return root && root->FacebookController && root->FacebookController->IsCorrectUser();
}

void AvatarView::ShowPicture() {
  // Each caller makes sure that _profile is set, as it is dereferenced below.
  if (!IsActiveAndEnabled()) return;
  const ZuBo* root = ZuBo::Instance();
  const bool canLoad = root && root->AvatarController;
  const Sprite picture = canLoad ? root->AvatarController->LoadAvatar(*_profile) : Sprite();
  // An empty sprite means that there is no controller or nothing to show yet.
  _picture->SetSprite(picture ? picture : AssetsContainer::DummyAvatar());
}

}  // namespace zubo
