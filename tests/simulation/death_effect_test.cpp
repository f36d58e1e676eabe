/*
 * Checks the particle effect a death leaves behind: its picture, its place and its disappearance.
 * The fixture restarts the racer from within the death notice, so by the time Die returns the
 * racer has moved away and the effect has to stand on its own. The pieces are found by name among
 * the scene's root objects.
 */
#include "race/character/death_effect.h"

#include "engine/render/particle_system.h"
#include "simulation/swing_fixture.h"

namespace zubo {
namespace {

// A match puts its racer back at the start as soon as it hears of a death, and so does this one.
class DeathEffectTest : public SwingFixture {
 protected:
  DeathEffectTest() {
    _racer->Died.Subscribe(
        Forever, [this](DeathReason, int, PlayerControllerBase&) { _racer->RestartPlayer(true); });
  }

  // Looks at root objects alone, so an effect attached to the racer would not be found and the
  // test would fail.
  static std::vector<Object*> Pieces() {
    std::vector<Object*> pieces;
    for (Object* root : Object::Roots()) {
      if (root->Name() == DeathEffect::PieceName) pieces.push_back(root);
    }
    return pieces;
  }

  static std::set<std::string> SpritesOf(const std::vector<Object*>& pieces) {
    std::set<std::string> names;
    for (const Object* piece : pieces) {
      for (const Sprite& sprite : piece->Get<ParticleSystem>().Settings.Sprites) {
        names.insert(sprite.Name());
      }
    }
    return names;
  }
};

struct Death {
  DeathReason Reason;
  std::string_view Mark;
};

// The racer is back at its start in the frame of its death: what it leaves shows where and why.
TEST_F(DeathEffectTest, EachDeathLeavesItsMarkWhereTheRacerDiedAndTheMarkGoes) {
  const Vec2 site{-12, 2};
  // Compared after each effect is over, so an object left behind is noticed even if it has another
  // name or sits below another object.
  const size_t objectsBefore = Object::TotalCount();
  for (const auto& [reason, mark] : {Death{DeathReason::Water, "racer/mishaps/drop"},
                                     Death{DeathReason::Fire, "racer/mishaps/ember"},
                                     Death{DeathReason::Block, "racer/mishaps/pebble"},
                                     Death{DeathReason::Pendulum, "racer/mishaps/star"},
                                     Death{DeathReason::Spell, "racer/mishaps/star"},
                                     Death{DeathReason::Time, "racer/mishaps/puff"},
                                     Death{DeathReason::Unknown, "racer/mishaps/puff"}}) {
    SCOPED_TRACE(NameOf(reason));
    // The restart after the previous death moved the racer to its start, so it has to be put back
    // and stopped for each reason.
    Body().SetPosition(site);
    Body().Velocity = {};
    RunFrames(3);
    _racer->Die(reason, true);
    const std::vector<Object*> pieces = Pieces();
    ASSERT_FALSE(pieces.empty());
    // Asks that the mark be among the sprites, since an effect may mix in others. Pendulum and
    // Spell share the star, Time and Unknown the puff.
    EXPECT_TRUE(SpritesOf(pieces).contains(std::string(mark)));
    for (const Object* piece : pieces) EXPECT_LT(Distance(piece->Position(), site), 0.1f);
    EXPECT_NE(_racer->Host().Position(), site) << "the racer does not wait for its effect";

    // Particles are counted a frame after the death, when the system has had a step in which to
    // emit them.
    RunFrames(1);
    EXPECT_GT(Pieces().front()->Get<ParticleSystem>().ParticleCount(), 0);
    RunSeconds(1.5);
    EXPECT_TRUE(Pieces().empty());
    RunFrames(1);
    EXPECT_EQ(Object::TotalCount(), objectsBefore);
  }
}

}  // namespace
}  // namespace zubo
