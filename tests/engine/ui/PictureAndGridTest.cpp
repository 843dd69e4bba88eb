// Pictures in images — listed for the renderer only once filled, cropped to cover their rect —
// and the grid layout that closes up round hidden cells.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Texture.h"

namespace rg {
namespace {

// Four bytes for each pixel, so a 4x2 picture is 32 bytes and a 2x2 one 16. These tests depend on
// the number of bytes, not on their value.
std::vector<std::uint8_t> pixels(int width, int height) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200);
}

// The 16 bytes of a 2x2 picture don't fill a 4x2 texture, which needs 32. A refused picture
// changes nothing: the texture stays not ready and its version stays 0. The first accepted one
// makes it ready and takes the version to 1.
TEST(Texture, TakesOnlyAPictureOfItsOwnSize) {
    Texture texture(4, 2);
    EXPECT_FALSE(texture.ready());
    EXPECT_FALSE(texture.setPixels(pixels(2, 2)));
    EXPECT_FALSE(texture.ready());
    EXPECT_EQ(texture.version(), 0u);
    EXPECT_TRUE(texture.setPixels(pixels(4, 2)));
    EXPECT_TRUE(texture.ready());
    EXPECT_EQ(texture.version(), 1u);
}

TEST(Texture, APictureCoversItsRectAndCutsTheRestEvenly) {
    Image image;
    // Never filled: the crop is worked out from the texture's size alone, here 2:1.
    auto wide = std::make_shared<Texture>(200, 100);
    image.setTexture(wide);
    struct Case {
        // crop and uv hold two corners as fractions of the picture, the minimum x and y and then
        // the maximum, not a corner and a size.
        glm::vec4 crop;
        glm::vec2 rect;
        glm::vec4 uv;
    };
    // In the last case the crop is 100x100 px of the picture and the rect is half as wide as it is
    // high, so half of the crop's width shows. That is 0.25 of the picture around 0.75, or 0.625
    // to 0.875.
    const std::vector<Case> cases = {
        {{0, 0, 1, 1}, {100, 100}, {0.25f, 0, 0.75f, 1}},       // square rect: the sides go
        {{0, 0, 1, 1}, {400, 100}, {0, 0.25f, 1, 0.75f}},       // wider rect: top and bottom go
        {{0, 0, 1, 1}, {200, 100}, {0, 0, 1, 1}},               // same shape: all of it
        {{0.5f, 0, 1, 1}, {100, 200}, {0.625f, 0, 0.875f, 1}},  // within a crop of the right half
    };
    for (const Case& c : cases) {
        image.setTextureCrop(c.crop);
        const glm::vec4 uv = image.coverUv(c.rect);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(uv[i], c.uv[i], 1e-5f) << i;
    }
}

class Pictures : public UiSceneTest {};

TEST_F(Pictures, AnImageListsItsPictureOnlyOnceItIsFilled) {
    // The image and the test share this texture, so filling it later reaches the image without
    // setting it again. At 64x32 it has the 2:1 shape of the panel, so nothing is cut.
    auto picture = std::make_shared<Texture>(64, 32);
    load([picture](Scene&) {
        GameObject& canvas = createCanvas("Canvas");
        addPanel(canvas, "Picture", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100})
            .getComponent<Image>()
            ->setTexture(picture);
    });
    EXPECT_EQ(std::get<UiShapeCommand>(buildUiDrawList(run.engine()).commands.at(0)).texture, nullptr)
        << "drawn as its colour until the picture exists";
    picture->setPixels(pixels(64, 32));
    const UiShapeCommand& shape = std::get<UiShapeCommand>(buildUiDrawList(run.engine()).commands.at(0));
    EXPECT_EQ(shape.texture, picture);
    EXPECT_EQ(shape.uv, glm::vec4(0, 0, 1, 1));
    EXPECT_NE(get<Image>("Canvas/Picture").describe().find("picture=64x32"), std::string::npos);
}

class Grid : public UiSceneTest {
  protected:
    // The panel just holds three columns and two rows: 3 * 100 + 2 * 20 = 340 wide, 2 * 100 + 20 =
    // 220 high. Cell i starts in column i % 3 and row i / 3, with 120 px from one start to the
    // next.
    void SetUp() override {
        load([](Scene&) {
            GameObject& canvas = createCanvas("Canvas");
            GameObject& panel = createUiObject("Panel", canvas);
            rectTransformOf(panel)->place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {340, 220});
            GridLayout& grid = panel.addComponent<GridLayout>();
            grid.cellSize = {100, 100};
            grid.spacing = {20, 20};
            grid.columns = 3;
            for (int i = 0; i < 6; ++i) {
                GameObject& cell = createUiObject("Cell " + std::to_string(i), panel);
                rectTransformOf(cell)->setSizeDelta({100, 100});
            }
        });
    }
    glm::vec2 topLeftOf(const std::string& cell) {
        const UiRect panel = rectTransformOf(object("Canvas/Panel"))->windowRect();
        const UiRect r = rectTransformOf(object("Canvas/Panel/" + cell))->windowRect();
        return {r.x - panel.x, r.y - panel.y};
    }
};

// The four cells left keep their order and take places 0 to 3. Cell 4 is the third of them, so it
// moves from (120, 120) to (240, 0).
TEST_F(Grid, HiddenCellsTakeNoPlace) {
    EXPECT_EQ(topLeftOf("Cell 4"), glm::vec2(120, 120));
    object("Canvas/Panel/Cell 0").setActive(false);
    object("Canvas/Panel/Cell 2").setActive(false);
    run.step();
    EXPECT_EQ(topLeftOf("Cell 1"), glm::vec2(0, 0));
    EXPECT_EQ(topLeftOf("Cell 3"), glm::vec2(120, 0));
    EXPECT_EQ(topLeftOf("Cell 4"), glm::vec2(240, 0));
    EXPECT_EQ(topLeftOf("Cell 5"), glm::vec2(0, 120));
    EXPECT_EQ(get<GridLayout>("Canvas/Panel").arrangedCells(), 4);
}

TEST_F(Grid, ARowGrowsItsContentOrSitsCentred) {
    GridLayout& grid = get<GridLayout>("Canvas/Panel");
    // With columns at 0 the cells form a single row, and fitContent sizes the panel to it.
    grid.columns = 0;
    grid.fitContent = true;
    run.step();
    EXPECT_EQ(rectTransformOf(object("Canvas/Panel"))->size(), glm::vec2(6 * 100 + 5 * 20, 100));
    EXPECT_EQ(topLeftOf("Cell 5"), glm::vec2(600, 0));

    grid.fitContent = false;
    grid.columns = 3;
    grid.centred = true;
    // fitContent has changed the panel's size, so it is set anew. Centring counts only the columns
    // in use: one cell starts at (500 - 100) / 2 = 200, where three full columns would start at
    // 80.
    rectTransformOf(object("Canvas/Panel"))->setSizeDelta({500, 300});
    for (int i = 1; i < 6; ++i) object("Canvas/Panel/Cell " + std::to_string(i)).setActive(false);
    run.step();
    EXPECT_EQ(topLeftOf("Cell 0"), glm::vec2(200, 100)) << "one cell, in the middle";
}

}  // namespace
}  // namespace rg
