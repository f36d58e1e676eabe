/*
 * Checks how another client's copy of a racer follows the snapshots it receives. Snapshots are
 * raised on the session's event for the remote id, enter a buffer of states and move the copy's
 * drawn position from frame to frame. Single tests cover the buffer's order, prediction when
 * snapshots stop, death and the bubble. The last one sends a real swinging racer through links
 * with delay and loss, and bounds the copy's error and unevenness.
 */
#include "race/sync/network_sync.h"

#include <deque>

#include "models/wire/codec.h"
#include "race/race_context.h"
#include "race/sync/synced_character_controller.h"
#include "simulation/swing_fixture.h"

namespace zubo {
namespace {

constexpr int64_t RemoteId = 1001;

// The fixture's racer is the owner, and `_copy` what another client sees of it.
class NetworkSyncTest : public SwingFixture {
 protected:
  // The copy lives in its own slot under RemoteId, which is how a received snapshot finds it. The
  // slot is initialised and enabled before the copy is prepared for the level.
  NetworkSyncTest() {
    auto& slot = BuildRacerSlot<OpponentController>("Opponent", 1);
    _copy = AttachCharacter<SyncedCharacterController>(slot);
    PlayerProfile profile;
    profile.UserId = RemoteId;
    slot.Initialize(profile);
    slot.EnablePlayer();
    _copy->PrepareForLevel();
    RunFrames();
  }

  NetworkSync& Sync() { return *_copy->NetworkSynchronizer(); }
  Vec2 Shown() { return _copy->Host().DrawPosition(); }

  // Stamped with the time of the call, so it has to be made when it is received: a snapshot kept
  // for later would count as an old one.
  static PlayerSnapshot Now(Vec2 position, Vec2 velocity = {}) {
    return {.CharacterPosition = position,
            .Velocity = velocity,
            .CharacterState = CharacterState::InTheAir,
            .OwnerTimestamp = RaceSession::Current().SyncedTimestamp()};
  }

  static void Receive(const PlayerSnapshot& snapshot) {
    RaceSession::Current().PlayerSnapshotsReceived().Raise({{RemoteId, snapshot}});
  }

  std::vector<int64_t> Timestamps() {
    std::vector<int64_t> times;
    for (const PlayerSnapshot& state : Sync().StateBuffer()) times.push_back(state.OwnerTimestamp);
    return times;
  }

  Handle<SyncedCharacterController> _copy;
};

// States are kept newest first. A time of 0, a repeated time and one older than the oldest state
// are refused, while 200 may still arrive after 300 and finds its place.
TEST_F(NetworkSyncTest, KeepsTheTenNewestStatesInOrder) {
  const auto add = [&](int64_t time) { return Sync().AddState({.OwnerTimestamp = time}); };
  EXPECT_FALSE(add(0));
  EXPECT_TRUE(add(100) && add(300) && add(200));
  EXPECT_FALSE(add(200));
  EXPECT_FALSE(add(50));
  EXPECT_EQ(Timestamps(), (std::vector<int64_t>{300, 200, 100}));

  for (int64_t time = 400; time <= 1000; time += 100) add(time);
  // The buffer is full with 100 to 1000. 150 is newer than its oldest state, so it goes in and
  // pushes 100 out.
  EXPECT_TRUE(add(150));
  EXPECT_EQ(Sync().StateCount(), 10);
  EXPECT_EQ(Timestamps().back(), 150);
  EXPECT_EQ(Sync().PopState()->OwnerTimestamp, 1000);
}

// A slow racer goes on for 2 m at most; a fast one for as far as it flies in 0.3 s.
TEST_F(NetworkSyncTest, StopsWithinReachOfTheLastStateWhenNoMoreCome) {
  struct Case {
    float From;
    float Speed;
    float Stop;
  };
  // At speed 5 the last state is at 0.5, and 2 m more gives 2.5. At speed 20 it is at 12, and 0.3
  // s of flight adds 6, giving 18.
  for (const auto& [from, speed, stop] : {Case{0, 5, 2.5f}, Case{10, 20, 18}}) {
    // Clears the states of the previous case, so the copy does not go on from there.
    Sync().Dispose();
    Receive(Now({from, 0}, {speed, 0}));
    RunSeconds(0.1);
    Receive(Now({from + speed * 0.1f, 0}, {speed, 0}));
    RunSeconds(2);
    // It stops at the last target within reach, one step short of it at most.
    EXPECT_NEAR(Shown().x, stop - speed * Time::StepSeconds / 2, speed * Time::StepSeconds / 2)
        << speed;
  }
}

TEST_F(NetworkSyncTest, NoPredictionStaysAmongTheStates) {
  std::vector<int64_t> received;
  for (int x = 0; x < 5; ++x) {
    // Inserted in front because the buffer is newest first. Equal lists show that whatever the
    // copy predicted between snapshots was not stored as a state.
    received.insert(received.begin(), RaceSession::Current().SyncedTimestamp());
    Receive(Now({static_cast<float>(x), 0}, {8, 0}));
    RunSeconds(0.12);
  }
  EXPECT_EQ(Timestamps(), received);
}

TEST_F(NetworkSyncTest, ADeadRacerCoastsAndThenStandsAtTheStart) {
  _copy->Die(DeathReason::Water, true);
  RunFrames(3);
  EXPECT_EQ(Shown(), _copy->InitialStartPosition) << "with no snapshot, it coasts at no speed";
  RunFrames(5);

  for (const float x : {10.f, 11.f}) {
    Receive(Now({x, 0}, {8, 0}));
    RunSeconds(0.12);
  }
  _copy->Die(DeathReason::Water, true);
  _copy->RestartPlayer(true);
  // The snapshot is back at the start at once, but the drawn racer coasts on first: after three
  // frames it is still ahead of the start, and after eight it stands there.
  EXPECT_EQ(_copy->CurrentPlayerSnapshot->CharacterPosition, _copy->InitialStartPosition);
  RunFrames(3);
  EXPECT_GT(Shown().x, _copy->InitialStartPosition.x);
  RunFrames(5);
  EXPECT_EQ(Shown(), _copy->InitialStartPosition);
}

TEST_F(NetworkSyncTest, TheBubblePopsOnceTheRacerHasMovedOn) {
  Receive(Now({10, 0}));
  _copy->BubbleUp();
  // The bubble was made at x 10 and holds up to a distance of 2: 12 keeps it and 12.1 pops it. It
  // does not come back at 15.
  for (const auto& [x, isBubbled] : {std::pair{12.f, true}, {12.1f, false}, {15.f, false}}) {
    RunFrames();
    Receive(Now({x, 0}));
    EXPECT_EQ(_copy->IsBubbledUp(), isBubbled) << x;
  }
  EXPECT_EQ(Sync().PositionChanged.SubscriberCount(), 1u);
}

struct Link {
  const char* Name;
  // The share of snapshots dropped: 0.2 loses about one in five.
  float Loss;
  int DelayFrames;
  // Bounds on the copy's distance from where the owner was one delay ago, and on the mean change
  // of its speed from one frame to the next.
  float MeanError;
  float WorstError;
  // Kept apart from the errors, because a copy can stay close to the owner and still move in
  // jerks.
  float Judder;
};

class NetworkSyncLinkTest : public NetworkSyncTest, public testing::WithParamInterface<Link> {};

TEST_P(NetworkSyncLinkTest, TheCopyFollowsASwingingRacer) {
  constexpr int Frames = 330;
  constexpr int SettlingFrames = 40;
  const Link link = GetParam();
  // The fixed seed drops the same snapshots on each run, so the bounds are tested against the same
  // course.
  Random random(7);
  std::deque<std::pair<int, PlayerSnapshot>> onTheWay;
  std::vector<Vec2> real;
  std::vector<Vec2> shown;
  int64_t lastSent = Time::StepCount();
  int framesOnRope = 0;

  for (int frame = 0; frame < Frames; ++frame) {
    // Holds the rope for 48 frames and flies for 18, five times over in 330 frames.
    frame % 66 < 48 ? _racer->Pressed() : _racer->Release();
    if (Time::StepCount() - lastSent >= 6) {
      lastSent = Time::StepCount();
      // Goes through the wire format, so whatever precision encoding loses counts towards the
      // error. A lost snapshot has still used up its turn, and the next one comes six steps later.
      const PlayerSnapshot sent = *Decode<PlayerSnapshot>(Encode(_racer->GetLocalUserSnapshot()));
      if (random.Value() >= link.Loss) onTheWay.emplace_back(frame + link.DelayFrames, sent);
    }
    // The delay is the same for all, so the queue is in order of arrival and looking at its front
    // is enough.
    for (; !onTheWay.empty() && onTheWay.front().first <= frame; onTheWay.pop_front()) {
      Receive(onTheWay.front().second);
    }
    RunFrames();
    real.push_back(_racer->Host().DrawPosition());
    shown.push_back(Shown());
    framesOnRope += _copy->RopeController()->IsConnected();
  }

  float meanError = 0;
  float worstError = 0;
  float judder = 0;
  for (int i = SettlingFrames; i < Frames; ++i) {
    // Compares with the owner as it was one delay ago, so the delay itself is not counted as an
    // error. The first index used is at least 40 - 12, so it stays within the list.
    const float error = Distance(shown[i], real[i - link.DelayFrames]);
    meanError += error / (Frames - SettlingFrames);
    worstError = std::max(worstError, error);
    // The second difference of three positions is zero at a steady speed: 0, 1, 2 gives 0, while
    // 0, 1, 3 gives 1.
    judder += Length(shown[i] - 2.f * shown[i - 1] + shown[i - 2]) / (Frames - SettlingFrames);
  }
  // A death would throw the racer back to its start and make the averages meaningless, so it ends
  // the test here.
  ASSERT_TRUE(_deaths.empty());
  EXPECT_LT(meanError, link.MeanError);
  EXPECT_LT(worstError, link.WorstError);
  EXPECT_LT(judder, link.Judder);
  // Makes sure the copy really swung: its rope has to be connected in more than 165 of the 330
  // frames.
  EXPECT_GT(framesOnRope, Frames / 2);
}

INSTANTIATE_TEST_SUITE_P(Links, NetworkSyncLinkTest,
                         testing::Values(Link{"Perfect", 0, 0, 0.3f, 1, 0.04f},
                                         Link{"Slow", 0, 12, 0.3f, 1, 0.04f},
                                         Link{"SlowAndLossy", 0.2f, 12, 0.5f, 2.5f, 0.05f}),
                         [](const auto& test) { return test.param.Name; });

}  // namespace
}  // namespace zubo
