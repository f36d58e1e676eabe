/*
 * Shows the gate of clouds at the end of an episode and its sign for the next one. Unlock drifts
 * the clouds apart while the whole group fades, then deactivates the object and reports back; Lock
 * restores opacity, input and the clouds' resting places.
 */
#include "ui/menus/campaign_map/episode_block_item.h"

#include "engine/audio/audio.h"
#include "engine/ui/ui.h"
#include "ui/menus/campaign_map/map_looks.h"

namespace zubo {
namespace {

constexpr float UnlockSeconds = 1.5f;

struct CloudMotion {
  Vec2 Rest;
  float Rise;
  // The delayed ones are heard.
  float Delay;
};

constexpr std::array<CloudMotion, 4> Clouds{{
    {{222, 422}, 100, 0.1f},
    {{300, 130}, 100, 0},
    {{440, -150}, -100, 0},
    {{230, -300}, -100, 0.1f},
}};

}  // namespace

void EpisodeBlockItem::SetEpisode(EpisodeType episode) {
  const EpisodeType next = MapNumbering::EpisodeAfter(episode);
  _sign->SetSprite(MapLooks::GetBlockSprite(episode));
  _signText->SetTint(MapLooks::GetEpisodeColor(next));
  // Temple has no episode after it to name.
  _signText->SetTerm(episode == EpisodeType::Temple ? "CommonTerms/COMINGSOON"
                                                    : MapLooks::EpisodeTerm(next));
}

void EpisodeBlockItem::Unlock(Action afterUnlock) {
  _group->IsInteractable = false;
  for (size_t i = 0; i < Clouds.size(); ++i) {
    const CloudMotion& motion = Clouds[i];
    // The first cloud goes from 422 up to 522, the third from -150 down to -250. With the delay a
    // drift takes 1.6 seconds, slightly longer than the fade.
    const Tween drift = Tween::MoveAnchoredY(_clouds[i], motion.Rest.y + motion.Rise, UnlockSeconds)
                            .Ease(Ease::InQuad)
                            .Delay(motion.Delay);
    if (motion.Delay > 0) drift.OnStart([] { Audio::Play("Map_NewEpisodeCloud"); });
  }
  Tween::Alpha(_group, 0, UnlockSeconds)
      .Ease(Ease::InQuad)
      .OnComplete(this, [this, afterUnlock = std::move(afterUnlock)] {
        Host().SetActive(false);
        afterUnlock();
      });
}

void EpisodeBlockItem::Lock() {
  _group->IsInteractable = true;
  _group->SetAlpha(1);
  for (size_t i = 0; i < Clouds.size(); ++i) {
    // A drift still running would move the cloud away again after the reset.
    Tween::CancelAll(_clouds[i]);
    _clouds[i]->SetAnchoredPosition(Clouds[i].Rest);
  }
}

}  // namespace zubo
