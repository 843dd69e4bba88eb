// The run's seed decides the mission's chances: which scenery slice comes first and which skin
// each dinosaur wears. The same seed chooses the same again, other seeds choose otherwise, and the
// skins' draws leave the scenery's alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MissionFixture.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/mission/EnemyManager.h"
#include "game/mission/EnemySkinner.h"
#include "game/mission/SceneryManager.h"

namespace rg {
namespace {

using testing::MissionLayout;

constexpr int kSlices = 8;
constexpr int kDinosaurs = 6;

struct Chosen {
    std::string firstSlice;
    std::vector<int> skins;  // the index in allMaterials each dinosaur wears
};

class SeedTest : public testing::MissionTest {
  protected:
    // The mission played with `seed`, with or without dinosaurs to dress, as far as its first frame.
    Chosen chosenWith(std::uint64_t seed, bool dinosaurs = true) {
        std::vector<MeshRenderer*> hides;
        play(MissionLayout().withSlices(kSlices).withExtra([&](Scene&) {
            Random::setSeed(seed);
            if (!dinosaurs) return;
            EnemyManager& skins = createGameObject("Skins").addComponent<EnemyManager>();
            skins.allMaterials = skinSet;
            // Skins handed out before the first slice is drawn: on one shared stream they would
            // shift which slice comes.
            for (int i = 0; i < 3; ++i) skins.getRandomMaterial();
            for (int i = 0; i < kDinosaurs; ++i) {
                GameObject& model = createGameObject("Dressed " + std::to_string(i));
                GameObject& hide = createGameObject(EnemySkinner::kHideName, &model.transform());
                hides.push_back(&hide.addComponent<MeshRenderer>(nullptr, nullptr));
                model.addComponent<EnemySkinner>();
            }
        }));
        runner->step();
        Chosen chosen;
        for (const Ref<GameObject>& slice : get<SceneryManager>("Scenery").allMySlices) {
            if (slice && slice->activeSelf()) chosen.firstSlice = slice->name();
        }
        for (const MeshRenderer* hide : hides) {
            for (std::size_t i = 0; i < skinSet.size(); ++i) {
                if (hide->material() == skinSet[i]) chosen.skins.push_back(static_cast<int>(i));
            }
        }
        return chosen;
    }

    std::vector<MaterialPtr> skinSet = {std::make_shared<Material>(), std::make_shared<Material>(),
                                        std::make_shared<Material>(), std::make_shared<Material>()};
};

TEST_F(SeedTest, TheSeedChoosesTheFirstSliceAndTheSkinsAndTheSameSeedChoosesThemAgain) {
    const Chosen first = chosenWith(1);
    ASSERT_FALSE(first.firstSlice.empty());
    ASSERT_EQ(first.skins.size(), static_cast<std::size_t>(kDinosaurs));
    const Chosen again = chosenWith(1);
    EXPECT_EQ(again.firstSlice, first.firstSlice);
    EXPECT_EQ(again.skins, first.skins);

    std::set<std::string> slices = {first.firstSlice};
    std::set<std::vector<int>> skins = {first.skins};
    for (std::uint64_t seed = 2; seed <= 6; ++seed) {
        const Chosen other = chosenWith(seed);
        slices.insert(other.firstSlice);
        skins.insert(other.skins);
        EXPECT_EQ(chosenWith(seed, false).firstSlice, other.firstSlice)
            << "seed " << seed << ": dressing the dinosaurs drew nothing from the scenery's numbers";
    }
    EXPECT_GT(slices.size(), 1u) << "six seeds, one first slice of eight";
    EXPECT_GT(skins.size(), 1u);
}

}  // namespace
}  // namespace rg
