/*
 * Checks how a list of UI commands becomes quads grouped into draws: when neighbours merge, what a
 * clip turns into, which shapes yield no quad, and when a label's layout is reused. Most tests
 * hand-build a list, pass it through buildFrame and then read the batcher's batches, vertices or
 * layout count; one takes its list from a live scene instead. A frame normally takes one build
 * call followed by endFrame. When the glyph page fills up, build stops early and the caller has to
 * ask for a fresh page and resume from the index it returned.
 */
#include "engine/render/UiBatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Folders.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

// listOf gives the list the same screen size, so rect units and framebuffer pixels match one to
// one and the expected scissors need no scaling.
constexpr glm::ivec2 kFramebuffer{1920, 1080};

UiShapeCommand shapeAt(float x, bool clipped = false, UiRect clip = {}) {
    UiShapeCommand shape;
    shape.rect = {x, 10, 50, 50};
    shape.clipped = clipped;
    shape.clip = clip;
    return shape;
}

// The owner's address is what ties a label to its cached layout from frame to frame, so tests that
// count layouts pass the same pointer each time.
UiTextCommand label(std::string text, const void* owner, UiRect rect = {100, 100, 400, 60}) {
    UiTextCommand command;
    command.rect = rect;
    command.runs = {UiTextRun{std::move(text), glm::vec4(1.0f)}};
    command.fontSize = 30;
    command.owner = owner;
    return command;
}

UiDrawList listOf(std::vector<UiDrawCommand> commands) {
    UiDrawList list;
    list.screenWidth = kFramebuffer.x;
    list.screenHeight = kFramebuffer.y;
    list.commands = std::move(commands);
    return list;
}

class UiBatcherTest : public ::testing::Test {
  protected:
    // The batcher's faces come from the shipped data the build assembles.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Folders::configure(run_.engine(), RAILGUARD_BINARY_DIR "/content", saves_.path(), error))
            << error;
    }
    testing::TempFolder saves_;
    HeadlessRunner run_;
    // Builds the whole list in one round, as a frame whose glyphs fit in one page does.
    void buildFrame(UiBatcher& batcher, const UiDrawList& list) {
        // The return value is the index of the first command not yet built, so equality with the
        // size means that one round was enough. A failed ASSERT leaves only this helper, skipping
        // endFrame; the calling test carries on.
        ASSERT_EQ(batcher.build(list, 0, kFramebuffer), list.commands.size());
        batcher.endFrame();
    }
};

TEST_F(UiBatcherTest, CommandsWithOneClipMergeAndAClipChangeStartsANewDraw) {
    const UiRect view{0, 0, 500, 500}, other{600, 0, 300, 300};
    struct Case {
        const char* name;
        std::vector<UiDrawCommand> commands;
        std::vector<std::size_t> quadsPerDraw;
    };
    // The first case expects 9 quads: two shapes plus the seven visible characters of "Kills 12",
    // as the space draws nothing. In the last case the shape with an empty clip vanishes, so its
    // two unclipped neighbours still share one draw.
    const Case cases[] = {
        {"shapes and text unclipped", {shapeAt(0), label("Kills 12", nullptr), shapeAt(100)}, {9}},
        {"one clip throughout", {shapeAt(0, true, view), shapeAt(60, true, view)}, {2}},
        {"clip on, off, on again",
         {shapeAt(0), shapeAt(0, true, view), shapeAt(0, true, view), shapeAt(0)},
         {1, 2, 1}},
        {"two different clips", {shapeAt(0, true, view), shapeAt(0, true, other)}, {1, 1}},
        {"an empty clip draws nothing and splits nothing",
         {shapeAt(0), shapeAt(0, true, UiRect{5, 5, 0, 0}), shapeAt(100)},
         {2}},
    };
    for (const Case& c : cases) {
        UiBatcher batcher;
        const UiDrawList list = listOf(c.commands);
        buildFrame(batcher, list);
        std::vector<std::size_t> quads;
        std::size_t next = 0;
        for (const UiBatch& batch : batcher.batches()) {
            // Each draw must begin where the previous one ended, so the quads have no gap or
            // overlap between draws; the check after the loop shows that none are left over.
            EXPECT_EQ(batch.firstQuad, next) << c.name << ": draws keep list order";
            next += batch.quadCount;
            quads.push_back(batch.quadCount);
        }
        EXPECT_EQ(quads, c.quadsPerDraw) << c.name;
        EXPECT_EQ(next, batcher.quadCount()) << c.name;
    }
}

TEST_F(UiBatcherTest, AShapesTurnTravelsInItsCornersAsAShareOfAFullTurn) {
    struct Case {
        float degrees;
        int byte;  // 256ths of a turn, anticlockwise
    };
    // The byte is the angle divided by 360 and multiplied by 256, with negative angles wrapped:
    // -90 counts as 270 and gives 192. 359.9 degrees comes to 255.93, which rounds to 256 and must
    // wrap to 0.
    for (const Case& c : {Case{0, 0}, Case{90, 64}, Case{-90, 192}, Case{180, 128}, Case{-135, 160},
                          Case{359.9f, 0}}) {
        UiShapeCommand shape = shapeAt(0);
        shape.turnDegrees = c.degrees;
        UiBatcher batcher;
        buildFrame(batcher, listOf({shape}));
        ASSERT_EQ(batcher.quadCount(), 1u);
        for (const UiVertex& corner : batcher.vertices()) EXPECT_EQ(corner.fill[2], c.byte) << c.degrees;
        // The corners themselves stay unturned: the shape is drawn in the rect's own frame.
        EXPECT_FLOAT_EQ(batcher.vertices()[0].position.x, shape.rect.x - 1.0f);
    }
}

TEST_F(UiBatcherTest, AClearShapeDrawsNothingUnlessAGradientOrAnOutlineShowsSomething) {
    struct Case {
        const char* name;
        float alpha, secondAlpha;
        GradientDirection gradient;
        float outline;
        std::size_t quads;
    };
    // The outline colour is opaque in every case and the second colour in two of them, so these
    // rows show that a colour alone is not enough: an outline needs a width and a second colour
    // needs a gradient.
    const Case cases[] = {
        {"clear", 0.0f, 0.0f, GradientDirection::None, 0.0f, 0},
        {"a gradient from clear to red", 0.0f, 1.0f, GradientDirection::Horizontal, 0.0f, 1},
        {"a gradient clear at both ends", 0.0f, 0.0f, GradientDirection::Vertical, 0.0f, 0},
        {"a second colour without a gradient", 0.0f, 1.0f, GradientDirection::None, 0.0f, 0},
        {"clear with an outline", 0.0f, 0.0f, GradientDirection::None, 2.0f, 1},
        {"shown", 1.0f, 0.0f, GradientDirection::None, 0.0f, 1},
    };
    for (const Case& c : cases) {
        UiShapeCommand shape = shapeAt(0);
        shape.color = glm::vec4(1.0f, 0.2f, 0.2f, c.alpha);
        shape.effects.gradient = c.gradient;
        shape.effects.color2 = glm::vec4(1.0f, 0.2f, 0.2f, c.secondAlpha);
        shape.effects.outlineWidth = c.outline;
        shape.effects.outlineColor = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
        UiBatcher batcher;
        buildFrame(batcher, listOf({shape}));
        EXPECT_EQ(batcher.quadCount(), c.quads) << c.name;
    }
}

// A scope's frame: its quads cover every pixel its edge, anti-aliasing or outline can touch, each
// once, and leave its clear middle out, so the middle costs no shading.
TEST_F(UiBatcherTest, AnEllipseHoleIsCoveredAllRoundOnceAndItsClearMiddleIsLeftOut) {
    for (const float outline : {0.0f, 12.0f}) {
        UiShapeCommand frame;
        frame.rect = {100, 100, 400, 300};
        frame.shape = ImageShape::EllipseHole;
        frame.effects.outlineWidth = outline;
        frame.effects.outlineColor = glm::vec4(1.0f);
        UiBatcher batcher;
        buildFrame(batcher, listOf({frame}));
        const auto& corners = batcher.vertices();
        const auto timesCovered = [&](glm::vec2 p) {
            int covered = 0;
            for (std::size_t q = 0; q < corners.size(); q += 4) {
                const glm::vec2 a = corners[q].position, b = corners[q + 2].position;
                // Corners 0 and 2 of a quad are its opposite ends. The far sides are left out of
                // the comparison, so a point on an edge shared by two quads counts once.
                covered += p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y ? 1 : 0;
            }
            return covered;
        };
        double coveredArea = 0.0;
        for (std::size_t q = 0; q < corners.size(); q += 4) {
            const glm::vec2 size = corners[q + 2].position - corners[q].position;
            coveredArea += static_cast<double>(size.x) * size.y;
        }
        const glm::vec2 centre{300, 250}, radii{200, 150};
        int missed = 0, twice = 0;
        for (float y = 90.5f; y < 410.0f; y += 1.0f) {
            for (float x = 90.5f; x < 510.0f; x += 1.0f) {
                const glm::vec2 d = (glm::vec2(x, y) - centre) / radii;
                // Within two pixels (and the outline) of the edge, or outside it, inside the rect's margin.
                const float inside = (1.0f - glm::length(d)) * 150.0f;
                const bool touched = inside < outline + 2.0f && x >= 99.0f - outline && x < 501.0f + outline &&
                                     y >= 99.0f - outline && y < 401.0f + outline;
                const int n = timesCovered({x, y});
                missed += touched && n == 0 ? 1 : 0;
                twice += n > 1 ? 1 : 0;
            }
        }
        EXPECT_EQ(missed, 0) << "outline " << outline;
        EXPECT_EQ(twice, 0) << "outline " << outline;
        EXPECT_EQ(timesCovered(centre), 0) << "outline " << outline;
        // The quads reach the outline and a pixel past the rect; they leave out most of what lies
        // clear of the edge's shading.
        const double margin = outline + 1.0;
        // What the quads leave out of the widened rect, compared with an ellipse shrunk by the
        // outline and 3 px. Without an outline the rect is 402 by 302, or 121404, and the ellipse
        // about 90977; three quarters of that must stay uncovered, so the quads may take up about
        // 53000 at most.
        const double left = (400.0 + 2.0 * margin) * (300.0 + 2.0 * margin) - coveredArea;
        const double clear = 3.14159265 * (200.0 - outline - 3.0) * (150.0 - outline - 3.0);
        EXPECT_GT(left, 0.75 * clear) << "outline " << outline << ": the middle is shaded";
    }
}

TEST_F(UiBatcherTest, AClipBecomesAScissorCountedFromTheFramebufferBottom) {
    UiBatcher batcher;
    const UiDrawList list = listOf({shapeAt(0, true, UiRect{100.5f, 200, 300, 400})});
    buildFrame(batcher, list);
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_TRUE(batcher.batches()[0].clipped);
    // The scissor grows outward to whole pixels: x 100.5 to 400.5 becomes 100 to 401, hence a
    // width of 301. The clip's lower edge is at 600 from the top, which is 480 from the bottom.
    EXPECT_EQ(batcher.batches()[0].scissor, glm::ivec4(100, 1080 - 600, 301, 400));
}

TEST_F(UiBatcherTest, TruncatedTextIsClippedToItsOwnRect) {
    UiBatcher batcher;
    UiTextCommand text = label("A line far too long for its narrow box", nullptr, {100, 100, 80, 60});
    text.overflow = TextOverflow::Truncate;
    const UiDrawList list = listOf({shapeAt(0), text, shapeAt(0)});
    buildFrame(batcher, list);
    // The shapes on either side have no clip and would otherwise share a draw with the text; the
    // text's own clip splits the list into three.
    ASSERT_EQ(batcher.batches().size(), 3u);
    EXPECT_EQ(batcher.batches()[1].scissor, glm::ivec4(100, 1080 - 160, 80, 60));
}

TEST_F(UiBatcherTest, AnUnchangedLabelIsLaidOutOnceAcrossFrames) {
    UiBatcher batcher;
    const int owner = 0;  // stands for the label
    const auto frame = [&](UiTextCommand text) { buildFrame(batcher, listOf({std::move(text)})); };
    frame(label("Kills 12", &owner));
    frame(label("Kills 12", &owner));
    // The count is cumulative over frames. Position is not part of what makes a layout stale,
    // while a change of text or of width is, so the steps below raise it to 2 and then 3.
    frame(label("Kills 12", &owner, {300, 700, 400, 60}));  // moved, same size
    EXPECT_EQ(batcher.layouts().layoutsMade(), 1u);
    frame(label("Kills 13", &owner, {300, 700, 400, 60}));
    EXPECT_EQ(batcher.layouts().layoutsMade(), 2u);
    frame(label("Kills 13", &owner, {300, 700, 200, 60}));  // a new width may wrap differently
    EXPECT_EQ(batcher.layouts().layoutsMade(), 3u);
}

TEST_F(UiBatcherTest, ALabelGivenItsOwnTextEveryFrameIsLaidOutOnce) {
    HeadlessRunner& run = run_;
    run.registerScene("Hud", 0, [](Scene&) {
        GameObject& canvas = createCanvas("Canvas");
        createUiObject("Kills", canvas).addComponent<Text>("Kills 12", 30);
    });
    run.loadScene("Hud");
    Text& kills = *run.find("Canvas/Kills")->getComponent<Text>();
    UiBatcher batcher;
    for (int frame = 0; frame < 5; ++frame) {
        kills.setText(std::string("Kills ") + "12");  // a new string with the same text, as HUD code makes
        run.step();
        buildFrame(batcher, buildUiDrawList());
    }
    EXPECT_EQ(batcher.layouts().layoutsMade(), 1u);
    kills.setText("Kills 13");
    // No step is run first: the draw list is built from the component's current text, so the
    // change shows up at once as a second layout.
    buildFrame(batcher, buildUiDrawList());
    EXPECT_EQ(batcher.layouts().layoutsMade(), 2u);
}

TEST_F(UiBatcherTest, AMovedLabelDrawsItsCachedLayoutAtItsNewPlace) {
    UiBatcher batcher;
    const int owner = 0;
    buildFrame(batcher, listOf({label("Gold", &owner, {100, 100, 400, 60})}));
    // A copy is kept because the next build replaces the batcher's vertices. The size and
    // emptiness checks that follow keep the loop within bounds and stop it from passing without
    // comparing anything.
    const std::vector<UiVertex> before = batcher.vertices();
    buildFrame(batcher, listOf({label("Gold", &owner, {150, 300, 400, 60})}));
    ASSERT_EQ(batcher.vertices().size(), before.size());
    ASSERT_FALSE(before.empty());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(batcher.vertices()[i].position - before[i].position, glm::vec2(50, 200)) << i;
    }
}

TEST_F(UiBatcherTest, AFullGlyphPageEndsTheRoundBeforeTheTextThatNoLongerFits) {
    // A page of 64 texels holds a few 30 px glyphs: each label fills most of it.
    UiBatcher batcher(64);
    const int a = 0, b = 0, c = 0;
    const UiDrawList list = listOf({label("ABCD", &a), shapeAt(0), label("EFGH", &b), label("IJKL", &c)});
    std::vector<std::size_t> stops;
    std::size_t glyphQuads = 0;
    for (std::size_t next = 0; next < list.commands.size();) {
        const std::size_t from = next;
        // Each round resumes at the index the last one returned. A round that built nothing would
        // loop for ever, which the assertion below prevents.
        next = batcher.build(list, next, kFramebuffer);
        ASSERT_GT(next, from) << "every round builds at least one command";
        stops.push_back(next);
        // Counts corners, not quads, hence the division by 4 at the end. Shape corners have a kind
        // of 0 and are left out, so three labels of four letters must add up to 12 over the
        // rounds.
        for (const UiVertex& v : batcher.vertices()) glyphQuads += v.kind[0] != 0 ? 1 : 0;
        // The page is renewed only between rounds, after this round's vertices have been read,
        // since glyphs already placed on it belong to those quads.
        if (next < list.commands.size()) batcher.freshPage();
    }
    EXPECT_GT(stops.size(), 1u) << "the glyphs of one frame did not outgrow the page";
    EXPECT_EQ(stops.back(), list.commands.size());
    EXPECT_EQ(glyphQuads / 4, 12u) << "every glyph is drawn exactly once";
}

}  // namespace
}  // namespace rg
