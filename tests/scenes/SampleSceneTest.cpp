#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/SampleScene.h"
#include "scenes/models/DinoGait.h"

namespace rg {
namespace {

TEST(SampleScene, ProgressFillsAndThePaceButtonCyclesTheRaptor) {
    HeadlessRunner run;
    run.registerScene("SampleScene", 99, buildSampleScene);
    run.loadScene("SampleScene");
    ASSERT_NE(run.find("Main Camera"), nullptr);
    EXPECT_EQ(run.find("Main Camera")->tag(), "MainCamera");
    ASSERT_NE(run.find("Canvas/Rifle List/Content/M24"), nullptr);

    Image* fill = run.find("Canvas/Panel/Progress Bar/Fill")->getComponent<Image>();
    run.advanceSeconds(2.0);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);

    Text* pace = run.find("Canvas/Panel/Pace Label")->getComponent<Text>();
    DinoGait* gait = run.find("Raptor")->getComponent<DinoGait>();
    const float walking = gait->strideRate();
    EXPECT_EQ(pace->text(), "Raptor: walking");
    run.find("Canvas/Panel/Pace Button")->getComponent<Button>()->press();
    EXPECT_EQ(pace->text(), "Raptor: running");
    EXPECT_GT(gait->strideRate(), walking);
    run.find("Canvas/Panel/Pace Button")->getComponent<Button>()->press();
    EXPECT_EQ(pace->text(), "Raptor: standing");
    EXPECT_EQ(gait->strideRate(), 0.0f);
}

}  // namespace
}  // namespace rg
