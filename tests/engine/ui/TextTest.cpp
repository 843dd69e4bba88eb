#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace rg {
namespace {

class TextRuns : public UiSceneTest {
  protected:
    void SetUp() override {
        load([](Scene&) {
            GameObject& canvas = createCanvas("Canvas");
            createUiObject("Label", canvas).addComponent<Text>("Gold <color=#FFD23F>120</color>", 30);
        });
    }
    Text& label() { return get<Text>("Canvas/Label"); }
};

TEST_F(TextRuns, FollowTheLabelsColourAndText) {
    ASSERT_EQ(label().runs().size(), 2u);
    EXPECT_EQ(label().runs()[0].color, glm::vec4(1.0f));

    // A button's fade tints the label: both runs follow, the tag keeping its hue.
    label().setTint({1, 1, 1, 0.5f});
    ASSERT_EQ(label().runs().size(), 2u);
    EXPECT_FLOAT_EQ(label().runs()[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(label().runs()[1].color.a, 0.5f);
    EXPECT_FLOAT_EQ(label().runs()[1].color.r, 1.0f);

    label().setText("Gold 130");
    ASSERT_EQ(label().runs().size(), 1u);
    EXPECT_EQ(label().runs()[0].text, "Gold 130");

    label().setRichText(false);
    label().setText("<b>");
    ASSERT_EQ(label().runs().size(), 1u);
    EXPECT_EQ(label().runs()[0].text, "<b>");
    label().setText("");
    EXPECT_TRUE(label().runs().empty());
}

TEST_F(TextRuns, RecolouringMergesAndSplitsRunsAsAFreshParseWould) {
    // A tag of the label's own colour merges with its neighbours; tinted, the runs part again.
    label().setText("a<color=#808080>b</color>c");
    label().setColor({128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f});
    EXPECT_EQ(label().runs().size(), 1u);
    label().setColor(glm::vec4(1.0f));
    ASSERT_EQ(label().runs().size(), 3u);
    EXPECT_EQ(label().runs()[1].text, "b");
}

}  // namespace
}  // namespace rg
