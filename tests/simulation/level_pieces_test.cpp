/*
 * Checks the parts a level is made of: its lists of obstacles and bananas, the floating texts, the
 * helper colliders for bots, friction, drifting scenery and the point at which an obstacle is
 * passed. Several tests switch the level off and on, because pieces register when they are shown
 * and must not do so twice. The texts come from a pool held by a MovingText component, which has
 * to be in the scene before a text is started.
 */
#include "engine/physics/physics.h"
#include "engine/render/text_renderer.h"
#include "race/level/banana.h"
#include "race/level/head_start_target.h"
#include "race/scenery/decorations.h"
#include "race/scenery/moving_text.h"
#include "simulation/swing_fixture.h"
#include "support/allocation_counter.h"

namespace zubo {
namespace {

class LevelPiecesTest : public SwingFixture {
 protected:
  void ShowLevelAgain() {
    _level->Host().SetActive(false);
    _level->Host().SetActive(true);
    RunFrames(2);
  }

  static size_t ShownTexts() {
    size_t count = 0;
    for (Object* root : Object::Roots()) count += root->FindAllInChildren<TextRenderer>().size();
    return count;
  }

  // The query writes into a buffer of ten, so further colliders would go unseen. The bounds are
  // copied out because the buffer ends with this call.
  static std::vector<Rect> HelperColliders() {
    std::array<Collider*, 10> found{};
    std::vector<Rect> bounds;
    for (const Collider* collider :
         Physics::OverlapCircle({}, 50, Layers::IgnoredColliders, found)) {
      bounds.push_back(collider->Bounds());
    }
    return bounds;
  }
};

TEST_F(LevelPiecesTest, ALevelListsItsObstaclesByTagAndOnlyOnce) {
  Object& fire = AddTrigger("Flame", Tags::Fire, {{0, 0}, {1, 1}});
  Object& stone = AddSolid("Stone", Tags::Block, {{0, -1}, {1, 0}});
  // The fire was created first but now hangs below the stone, so the expected list, stone before
  // fire, follows the tree and not the order of creation. Showing the level twice would reveal
  // double entries.
  fire.SetParent(&stone, Keep::World);
  ShowLevelAgain();
  ShowLevelAgain();
  EXPECT_THAT(_level->LevelObstacles, testing::ElementsAre(Handle(stone), Handle(fire)));
  EXPECT_EQ(fire.Layer(), Layers::Obstacle);
  EXPECT_FLOAT_EQ(_level->LevelLength, EndX + 3.2f + 28);
  EXPECT_EQ(_level->DropAreaCenter(), _level->EndPointPosition());
}

TEST_F(LevelPiecesTest, ABananaShowsItsWorthAndComesBackForEachAttempt) {
  Object::Create("Texts").Add<MovingText>();
  std::vector<Handle<Banana>> bananas;
  for (int index = 0; index < 20; ++index) {
    bananas.emplace_back(_level->Host().AddChild("Banana").Add<Banana>());
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Hides the bananas as if they had been collected, so that EnableCollectables has to bring
    // back all twenty in both attempts.
    for (const Handle<Banana>& banana : bananas) banana->Host().SetActive(false);
    _level->EnableCollectables();
    EXPECT_TRUE(
        std::ranges::all_of(bananas, [](const auto& banana) { return banana->Host().IsActive(); }));
  }
  ShowLevelAgain();
  EXPECT_EQ(_level->Bananas(), bananas) << "each is listed once, however often it comes back";

  bananas[0]->ShowText();
  // The text rises one unit a second from the banana at the origin, so it is at 0.9 after 0.9 s
  // and already fading. By 1.1 s it is gone.
  RunSeconds(0.9);
  const auto* const text = Object::FindInScene<TextRenderer>();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), "+1");
  EXPECT_NEAR(text->Host().Position().y, 0.9, 0.03);
  EXPECT_NEAR(text->Tint.A, 0.5, 0.15);
  RunSeconds(0.2);
  EXPECT_FALSE(Object::FindInScene<TextRenderer>());
}

TEST_F(LevelPiecesTest, TextsStartWithoutAllocatingAndGoBackToThePoolEvenWhenCutShort) {
  Object& texts = Object::Create("Texts");
  texts.Add<MovingText>();
  // Lets the pool set itself up first, so that its own allocations are not counted against the
  // texts.
  RunFrames();
  const size_t before = AllocationCount();
  for (int text = 0; text < 3; ++text) {
    // The last argument is a delay: 0, 0.1 and 0.2 s. After 0.15 s two texts are shown and the
    // third still waits.
    MovingText::Move({0, 0}, {0, 1}, Color::White(), "+1", 1, 0.1f * static_cast<float>(text));
  }
  EXPECT_EQ(AllocationCount(), before);
  RunSeconds(0.15);
  EXPECT_EQ(ShownTexts(), 2);
  // Switching the pool off takes back the two shown texts and the waiting one. Once it is on
  // again, just the new text may appear.
  texts.SetActive(false);
  RunFrames();
  EXPECT_EQ(ShownTexts(), 0);
  texts.SetActive(true);
  MovingText::Move({0, 0}, {0, 1}, Color::White(), "+2", 1, 0);
  RunFrames();
  EXPECT_EQ(ShownTexts(), 1);
}

TEST_F(LevelPiecesTest, ABlockLeavesTheBotsOneMarginForEachFireAndEachDeadlyNeighbour) {
  Object& rock = AddRock({0, 0}, {2, 2});
  AddRock({2, 0}, {4, 2}, Tags::Dead);
  AddTrigger("Flame", Tags::Fire, {{-1, 1}, {1, 3}}).SetParent(&rock, Keep::World);
  ShowLevelAgain();
  ShowLevelAgain();
  // The flame's margin is its own box grown by 0.5 on every side. The deadly rock's box, x 0 to 4
  // and y -1 to 1, gives one of the same width, moved 0.5 towards the neighbouring block and 0.2
  // shorter at top and bottom. A second showing must not add another pair.
  EXPECT_THAT(HelperColliders(), testing::UnorderedElementsAre(Rect{{-1.5f, 0.5f}, {1.5f, 3.5f}},
                                                               Rect{{-0.5f, -0.8f}, {3.5f, 0.8f}}));
}

TEST_F(LevelPiecesTest, OnlyTheHeadStartsStoneKeepsItsFriction) {
  Object& stone = AddSolid("Stone", Tags::Block, {{0, 0}, {1, 1}});
  stone.Add<HeadStartTarget>();
  // The target is already on the stone when Block is added, and the collider keeps having no
  // material, whereas an ordinary rock gets NonFriction.
  stone.Add<Block>();
  EXPECT_EQ(_level->HeadStartTarget, &stone);
  EXPECT_FALSE(stone.Get<Collider>().Material);
  EXPECT_EQ(AddRock({5, 0}, {1, 1}).Get<Collider>().Material, NonFriction);
}

TEST_F(LevelPiecesTest, ADriftingDecorationComesBackFromTheFarEnd) {
  Object& cloud = Object::Create("Cloud");
  cloud.SetPosition({-29.5f, 4});
  cloud.Add<Move>();
  RunSeconds(3);
  // The cloud has jumped from the left end to the right one: it started at -29.5 and is 159 units
  // further right after 3 s.
  EXPECT_NEAR(Distance(cloud.Position(), {129.5f, 4}), 0, 0.02);
}

TEST_F(LevelPiecesTest, AnObstacleIsPassedAtTheEdgeThatIsOpenOrNearer) {
  struct Case {
    float CenterY;
    float AgentY;
    bool ForceUpper;
    float EdgeY;
  };
  // A box 4 high around 0 is passed at 2 or -2, whichever is nearer to the agent, unless the upper
  // edge is forced. Around -5 it reaches the lower limit of -7, so an agent below it must still go
  // over at -3. Around 5 it reaches the upper limit of 7, so the way is under it at 3.
  for (const Case& test : {Case{0, 3, false, 2}, Case{0, -3, false, -2}, Case{0, -3, true, 2},
                           Case{-5, -9, false, -3}, Case{5, 9, false, 3}}) {
    const Vec2 center{10, test.CenterY};
    for (const Object* obstacle :
         {&AddRock(center, {2, 4}), &AddSolid("Box", "", Rect::FromCenter(center, {2, 4}))}) {
      const Vec2 point = ColliderExtensions::GetExtreme(obstacle->Get<Collider>(), {0, test.AgentY},
                                                        1, 7, -7, test.ForceUpper);
      EXPECT_EQ(point.y, test.EdgeY) << test.CenterY;
      EXPECT_NEAR(point.x, 10, 1);
    }
  }
}

}  // namespace
}  // namespace zubo
