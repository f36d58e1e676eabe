/*
 * Holds one skeleton's pose and outfit and turns them into bone transforms, bounds and quads.
 * SetPose and Aim change the pose and then rebuild the transforms, which BoneTransform, Bounds and
 * Draw read as they stand. The outfit, the pose's slots and the data's slots share one index, as
 * do the bones of pose and data, so a pose must fit the same skeleton data. An Aim lasts until the
 * next SetPose, so it belongs after it.
 */
#include "engine/animation/skeleton.h"

#include "engine/core/log.h"
#include "engine/render/batcher.h"

namespace engine {

Skeleton::Skeleton(SkeletonDataPtr data) : _data(std::move(data)) { ResetToSetup(); }

void Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  const std::optional<int> index = SlotNamed(slot);
  if (!index) return;
  // An unknown attachment leaves the slot bare, not in what it wore before.
  _outfit[*index].Worn = _data->Slots[*index].Find(attachment);
  if (!_outfit[*index].Worn) {
    ReportFault("Skeleton {} has no attachment \"{}\" in \"{}\"", _data->Name, attachment, slot);
  }
}

void Skeleton::ClearAttachment(std::string_view slot) {
  if (const std::optional<int> index = SlotNamed(slot)) _outfit[*index].Worn = nullptr;
}

std::string_view Skeleton::ShownAttachment(std::string_view slot) const {
  const std::optional<int> index = SlotNamed(slot);
  const Attachment* shown = index ? ShownIn(*index) : nullptr;
  return shown ? shown->Name : std::string_view();
}

void Skeleton::SetSlotTint(std::string_view slot, Color tint) {
  if (const std::optional<int> index = SlotNamed(slot)) _outfit[*index].Tint = tint;
}

void Skeleton::SetSkin(std::string_view skin) {
  if (skin.empty() || _data->Skins.contains(skin)) {
    _skin = skin;
  } else {
    // The skin worn before stays.
    ReportFault("Skeleton {} has no skin \"{}\"", _data->Name, skin);
  }
}

void Skeleton::ResetToSetup() {
  _outfit.clear();
  for (const SlotData& slot : _data->Slots) {
    _outfit.push_back({slot.Find(slot.InitialAttachment), Color::White()});
    if (!slot.InitialAttachment.empty() && !_outfit.back().Worn) {
      ReportFault("Skeleton {} has no attachment \"{}\" to start \"{}\" with", _data->Name,
                  slot.InitialAttachment, slot.Name);
    }
  }
  SetPose(_data->Setup);
}

void Skeleton::SetPose(const Pose& pose) {
  _pose = pose;
  UpdateTransforms();
}

Affine Skeleton::BoneTransform(std::string_view bone) const {
  const std::optional<int> index = BoneNamed(bone);
  return index ? _transforms[*index] : Affine();
}

void Skeleton::Aim(std::string_view bone, Vec2 target, float weight) {
  const std::optional<int> index = BoneNamed(bone);
  if (!index) return;
  // In the parent's space the angle comes out right also under mirroring and uneven scale.
  if (const std::optional<int> parent = _data->Bones[*index].Parent) {
    target = _transforms[*parent].Inverse().Point(target);
  }
  BonePose& local = _pose.Bones[*index];
  // From a rotation of 30 towards an angle of 90, a weight of 0.5 gives 60.
  local.Rotation += DeltaAngle(local.Rotation, AngleOf(target - local.Position)) * weight;
  UpdateTransforms();
}

Rect Skeleton::Bounds() const {
  std::optional<Rect> bounds;
  for (size_t slot = 0; slot < _outfit.size(); ++slot) {
    const Sprite* picture = PictureIn(slot);
    if (!picture) continue;
    const Affine& bone = _transforms[_data->Slots[slot].Bone];
    const Rect area = bone.Bounds(picture->AreaAroundPivot(picture->Size()));
    bounds = bounds ? bounds->Including(area.Min).Including(area.Max) : area;
  }
  return bounds.value_or(Rect());
}

void Skeleton::Draw(Batcher& batcher, const Affine& transform, Color tint) const {
  // Slots are drawn in the order of the data, so a later one covers an earlier one.
  for (size_t slot = 0; slot < _outfit.size(); ++slot) {
    const Sprite* picture = PictureIn(slot);
    if (!picture) continue;
    batcher.Quad(*picture, transform * _transforms[_data->Slots[slot].Bone],
                 picture->AreaAroundPivot(picture->Size()),
                 tint * _outfit[slot].Tint * _pose.Slots[slot].Tint);
  }
}

std::optional<int> Skeleton::BoneNamed(std::string_view name) const {
  const std::optional<int> index = _data->FindBone(name);
  if (!index) ReportFault("Skeleton {} has no bone \"{}\"", _data->Name, name);
  return index;
}

std::optional<int> Skeleton::SlotNamed(std::string_view name) const {
  const std::optional<int> index = _data->FindSlot(name);
  if (!index) ReportFault("Skeleton {} has no slot \"{}\"", _data->Name, name);
  return index;
}

const Attachment* Skeleton::ShownIn(size_t slot) const {
  // A Shown that is set wins even when it holds null, so an animation can hide what the slot
  // wears; only an unset one falls back to Worn.
  return _pose.Slots[slot].Shown.value_or(_outfit[slot].Worn);
}

const Sprite* Skeleton::PictureIn(size_t slot) const {
  const Attachment* shown = ShownIn(slot);
  if (!shown) return nullptr;
  // An attachment without a picture for this skin shows its own. An empty picture counts as none,
  // so Bounds and Draw skip the slot.
  const auto skinned = shown->PictureBySkin.find(_skin);
  const Sprite& picture = skinned == shown->PictureBySkin.end() ? shown->Picture : skinned->second;
  return picture ? &picture : nullptr;
}

void Skeleton::UpdateTransforms() {
  _transforms.resize(_pose.Bones.size());
  for (size_t i = 0; i < _transforms.size(); ++i) {
    const BonePose& bone = _pose.Bones[i];
    const Affine local = Affine::From(bone.Position, bone.Rotation, bone.Scale);
    const std::optional<int> parent = _data->Bones[i].Parent;
    // The parent's transform already belongs to this pass, since parents come first in the list. A
    // child at x 5 under an unturned, unscaled parent at x 10 lands at x 15.
    _transforms[i] = parent ? _transforms[*parent] * local : local;
  }
}

}  // namespace engine
