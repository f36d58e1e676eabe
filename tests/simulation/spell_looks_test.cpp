#include "spells/effects/spell_looks.h"

#include <functional>
#include <map>
#include <set>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "spells/effects/storm_cloud.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using Pages = std::set<const engine::Texture*>;

// The pages of what a look has added under its roots.
Pages PagesUnder(const std::vector<Object*>& roots) {
  Pages pages;
  for (const Object* root : roots) {
    for (const SpriteRenderer* sprite : root->FindAllInChildren<SpriteRenderer>()) {
      pages.insert(sprite->Sprite().Page().get());
    }
    for (const ParticleSystem* particles : root->FindAllInChildren<ParticleSystem>()) {
      for (const Sprite& sprite : particles->Settings.Sprites) pages.insert(sprite.Page().get());
    }
  }
  return pages;
}

struct Look {
  std::string_view Spell;
  // Adds the look where the racer is, and gives the objects that hold it.
  std::function<std::vector<Object*>(Object& racer)> Show;
};

std::vector<Object*> NewRoots(const std::function<void()>& show) {
  const std::span<Object* const> roots = Object::Roots();
  const std::vector<Object*> before(roots.begin(), roots.end());
  show();
  std::vector<Object*> added;
  for (Object* root : Object::Roots()) {
    if (std::ranges::find(before, root) == before.end()) added.push_back(root);
  }
  return added;
}

class SpellLooksTest : public engine::EngineTest {};

// Some of a spell's art is drawn near its full size, as the ice flies or the wave grows, which
// makes the driver copy all of that art's page at its finest level: no spell's art may share a page
// with another's but for the small specks that several spells throw.
TEST_F(SpellLooksTest, EachSpellDrawsItsOwnArtFromAPageOfItsOwn) {
  const std::vector<Look> looks{
      {"ice",
       [](Object& racer) {
         return NewRoots([&] {
           SpellLooks::AddIceBlock(racer);
           SpellLooks::ShowIceBurst(racer);
         });
       }},
      {"blast", [](Object& racer) { return NewRoots([&] { SpellLooks::ShowBlast(racer, 3); }); }},
      {"shield",
       [](Object& racer) {
         Object& spell = racer.AddChild("Shield");
         SpellLooks::AddBubble(spell);
         return std::vector<Object*>{&spell};
       }},
      {"storm",
       [](Object& racer) {
         return std::vector<Object*>{&StormCloud::Build(racer, {0, 2}).Host()};
       }},
      {"bats",
       [](Object& racer) {
         Object& bat = racer.AddChild("Bat");
         SpellLooks::DressBat(bat);
         return std::vector<Object*>{&bat};
       }},
  };
  const engine::Texture* specks = Sprite::Named("spells/sparkle").Page().get();
  std::map<const engine::Texture*, std::string_view> owners;
  for (const auto& [spell, show] : looks) {
    Pages pages = PagesUnder(show(Object::Create("Racer")));
    pages.erase(specks);
    ASSERT_FALSE(pages.empty()) << spell << " draws only from the specks' page";
    for (const engine::Texture* page : pages) {
      const auto [owner, isNew] = owners.emplace(page, spell);
      EXPECT_TRUE(isNew) << spell << " draws from the page of " << owner->second;
    }
  }
}

// A race's spell buttons draw two icons at about a third of their size, which held all the spells'
// icons at that level. A spell's icon and its cards' medallions are thus apart from every other
// spell's.
TEST_F(SpellLooksTest, KeepsEachSpellsIconsApartFromTheOthers) {
  std::map<const engine::Texture*, std::string> effects;
  int icons = 0;
  for (const SpellId spell : ValuesOf<SpellId>()) {
    const engine::TexturePtr page = SpellLooks::Icon(spell).Page();
    // A spell that no card holds has no icon.
    if (!page) continue;
    ++icons;
    std::string effect = NameOf(spell);
    for (const std::string_view rarity : {"Common", "Rare", "Epic"}) {
      if (effect.ends_with(rarity)) effect.resize(effect.size() - rarity.size());
    }
    EXPECT_EQ(Sprite::Named("spell_icons/" + effect).Page(), page) << effect;
    const auto [owner, isNew] = effects.emplace(page.get(), effect);
    EXPECT_EQ(owner->second, effect) << NameOf(spell);
  }
  EXPECT_EQ(icons, 24);
  EXPECT_EQ(effects.size(), 8);
}

// The blast's wave grows past its own size, and so is copied with its finest level: once the
// bursts of a blast or of the ice hitting are done, their pages go rather than stay to the end of
// the race, while the ice still flying keeps the page that it shares with its burst.
TEST_F(SpellLooksTest, ASpellsBurstsLetTheirPagesGoOnceTheyAreDone) {
  engine::Screen::SetWindow({800, 400});
  Object::Create("Camera").Add<engine::Camera>().OrthographicSize = 8;
  Object& racer = Object::Create("Racer");
  const auto isHeld = [](const Sprite& sprite) {
    return std::ranges::any_of(
        engine::Renderer::HeldPages(1000),
        [&](const engine::HeldPage& held) { return held.Page.lock() == sprite.Page(); });
  };
  // Draws what the look added until it has gone, and tells whether its page was held meanwhile.
  const auto drawUntilGone = [&](const std::vector<Object*>& roots, const Sprite& sprite) {
    const std::vector<Handle<Object>> shown(roots.begin(), roots.end());
    const auto isShown = [&] { return std::ranges::any_of(shown, [](auto& it) { return !!it; }); };
    bool wasHeld = false;
    for (int frame = 0; frame < 300 && isShown(); ++frame) {
      RunFrames(1);
      engine::Renderer::Capture();
      wasHeld = wasHeld || isHeld(sprite);
    }
    EXPECT_FALSE(isShown());
    engine::Renderer::Capture();
    return wasHeld;
  };
  const Sprite wave = Sprite::Named("spells/wave");
  EXPECT_TRUE(drawUntilGone(NewRoots([&] { SpellLooks::ShowBlast(racer, 3); }), wave));
  EXPECT_FALSE(isHeld(wave));

  const Sprite comet = Sprite::Named("spells/ice_comet");
  Object& block = SpellLooks::AddIceBlock(racer);
  EXPECT_TRUE(drawUntilGone(NewRoots([&] { SpellLooks::ShowIceMuzzle(racer, 0); }), comet));
  EXPECT_TRUE(isHeld(comet)) << "while the ice flies";
  block.Destroy();
  EXPECT_TRUE(drawUntilGone(NewRoots([&] { SpellLooks::ShowIceBurst(racer); }), comet));
  EXPECT_FALSE(isHeld(comet)) << "once it has hit";
}

}  // namespace
}  // namespace zubo
