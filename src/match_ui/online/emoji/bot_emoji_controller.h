// Makes the bots of an online lobby look alive: the client that hosts the lobby sends emotions on
// their behalf, each bot by its own personality, when players come and go, when the race is about
// to start, when others send emotions, and on the podium.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "foundation/prelude.h"
#include "models/account/player_profile.h"
#include "models/common/ordered_map.h"
#include "models/enums/lobby_enums.h"

namespace zubo {

class PartyLobbyClient;
class PlayerHolderManager;
struct LobbyPeerSummary;
struct MatchResultLobbyEvent;

enum class BotPersonality : int32_t { None = 0, Mute = 1, Toxic = 2, Spammer = 3, Talkative = 4 };

struct LobbyBot {
  BotPersonality Personality = BotPersonality::None;
  // When the bot was added.
  DateTime LastEmojiUsedOn;
  PlayerProfile Profile;
  Handle<PlayerHolderManager> Player;
};

class BotEmojiController : public Component {
 public:
  static constexpr float PodiumSeconds = 15;

  // Forgets the last lobby, and takes the bots of this one.
  void Initialize(std::shared_ptr<PartyLobbyClient> lobbyClient);
  void AddBot(const PlayerProfile& profile);
  void RemoveBot(int64_t userId);
  void Activate();
  void Deactivate();
  void Dispose();
  void RegisterToEvents();
  void UnregisterFromEvents();
  void ClearTimers();
  void ClearBots();
  // Sends the bot's emotion after `delay` and up to `spread` more seconds.
  void EmojiTimer(float delay, float spread, int64_t userId, EmotionType emotion);
  EmotionType GetRandomEmotion(std::span<const EmotionType> set) const;
  static BotPersonality GetRandomBotPersonality();

  OrderedMap<int64_t, LobbyBot>& Bots() { return _bots; }
  size_t PendingTimerCount() const;

 private:
  struct Reaction {
    std::array<BotPersonality, 2> Always;
    float Chance = 0;
    std::span<const EmotionType> Emotions;
    float Delay = 0;
    float Spread = 0;
    bool DrawsAgainToStop = false;
  };

  void React(const Reaction& reaction, std::optional<int64_t> except);
  static Routine RunEmojiTimer(Handle<BotEmojiController> self, float wait, float spread,
                               int64_t userId, EmotionType emotion);
  void Send(float spread, int64_t userId, EmotionType emotion);

  void OnPlayerJoined(const LobbyPeerSummary& peer);
  void OnPlayerLeft(int64_t userId, bool hostLeft);
  void OnLobbyStatusChanged(PartyLobbyState state);
  void OnEmotionReceived(int64_t userId, EmotionType emotion);
  void OnVictoryPanelOpened(const MatchResultLobbyEvent& result);
  void OnEmojiAnimationStarted(PlayerHolderManager& holder, EmotionType emotion);
  void OnLoadingOverlayOpened();
  void OnLoadingOverlayClosed();

  OrderedMap<int64_t, LobbyBot> _bots;
  OrderedMap<int64_t, bool> _isBotPlayingAnimation;
  std::shared_ptr<PartyLobbyClient> _lobbyClient;
  std::optional<std::vector<RoutineHandle>> _emojiTimers;
  // The podium's own end, which a new lobby must not inherit.
  RoutineHandle _podiumDeactivation;
  bool _blockEmojis = false;

  const std::array<EmotionType, 3> _clearWinEmojis{EmotionType::Bored, EmotionType::Laugh,
                                                   EmotionType::Scary};
  const std::array<EmotionType, 4> _winEmojis{EmotionType::Laugh, EmotionType::TongueOut,
                                              EmotionType::Determined, EmotionType::KissFace};
  const std::array<EmotionType, 3> _secondPlace{EmotionType::Mad, EmotionType::Confused,
                                                EmotionType::Determined};
  const std::array<EmotionType, 3> _greeting{EmotionType::Hello, EmotionType::Dance,
                                             EmotionType::KissFace};
  const std::array<EmotionType, 4> _lost{EmotionType::Confused, EmotionType::Crying,
                                         EmotionType::TongueOut, EmotionType::Frightened};
  const std::array<EmotionType, 3> _ready{EmotionType::Determined, EmotionType::Scary,
                                          EmotionType::TongueOut};
  const QenLog _log{"BotEmojiController", DebugLevels::Debug};
};

}  // namespace zubo
