/*
 * Stacks a heading line and one line per caption down from the top of a parent, and hands the
 * widgets to a VehicleMenuFeaturesPanel. Texts start empty and bars at zero, so the block shows no
 * figures until something writes through the panel's references. Offsets are worked out from each
 * line's width at the moment of building, so the parent needs its final width before
 * addVehicleFeatures runs.
 */
#include "scenes/menu/VehicleFeatureRows.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menu/garage/VehicleCell.h"
#include "game/menu/garage/VehicleMenuFeaturesPanel.h"
#include "game/world/Palette.h"
#include "scenes/common/SceneWidgets.h"

namespace rg {

namespace {

constexpr float kCaptionWidth = 210.0f;
constexpr float kValueWidth = 140.0f;
constexpr float kBarHeight = 14.0f;
const glm::vec4 kMuted = rgb(0xA8B3BD);
const glm::vec4 kTrack = rgb(0x26313B);

constexpr std::array<const char*, 4> kCaptions = {"Speed", "Acceleration", "Steering", "Durability"};

// A line across the parent, `height` tall, its top `top` below the parent's top.
GameObject& addLine(GameObject& parent, const char* name, float top, float height) {
    // The anchors span the parent's full top edge, so a width of 0 here means no difference from
    // the parent's width. The pivot is the line's own top edge, which makes `-top` the distance
    // down to it.
    return addPlaced(parent, name, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -top}, {0.0f, height});
}

float lineWidth(GameObject& line) {
    return rectTransformOf(line)->size().x;
}

VehicleCell& addRow(GameObject& parent, const char* name, float top, float height) {
    GameObject& line = addLine(parent, name, top, height);
    const float width = lineWidth(line);
    addLabel(line, "Caption", name, {-width * 0.5f + kCaptionWidth * 0.5f, 0.0f}, {kCaptionWidth, height},
             typeSize::label, kMuted, TextAlignment::MiddleLeft);
    const float barWidth = width - kCaptionWidth - kValueWidth - 24.0f;
    const float barX = -width * 0.5f + kCaptionWidth + barWidth * 0.5f;
    addShape(line, "Track", kTrack, ImageShape::RoundedRectangle, {barX, 0.0f}, {barWidth, kBarHeight},
             kBarHeight * 0.5f);
    Image& fill = addShape(line, "Bar", palette::accentOrange, ImageShape::RoundedRectangle, {barX, 0.0f},
                           {barWidth, kBarHeight}, kBarHeight * 0.5f);
    fill.setFillMethod(FillMethod::Horizontal);
    fill.setFillAmount(0.0f);
    Text& value = addLabel(line, "Value", "", {width * 0.5f - kValueWidth * 0.5f, 0.0f}, {kValueWidth, height},
                           typeSize::label, glm::vec4(1.0f), TextAlignment::MiddleRight, true);
    VehicleCell& cell = line.addComponent<VehicleCell>();
    cell.progressBar = fill;
    cell.text = value;
    return cell;
}

}  // namespace

float vehicleFeaturesHeight(const VehicleFeatureLayout& layout) {
    // With the default layout this is 56 + 4 * 48 = 248.
    return layout.nameHeight + layout.rowHeight * static_cast<float>(kCaptions.size());
}

VehicleMenuFeaturesPanel& addVehicleFeatures(GameObject& parent, const VehicleFeatureLayout& layout) {
    GameObject& block = addLine(parent, "Features", layout.top, vehicleFeaturesHeight(layout));
    VehicleMenuFeaturesPanel& panel = block.addComponent<VehicleMenuFeaturesPanel>();

    GameObject& heading = addLine(block, "Heading", 0.0f, layout.nameHeight);
    const float width = lineWidth(heading);
    panel.vehicleName = addLabel(heading, "Vehicle Name", "", {-width * 0.25f, 0.0f}, {width * 0.5f, layout.nameHeight},
                                 typeSize::title, glm::vec4(1.0f), TextAlignment::MiddleLeft, true);
    if (layout.health) {
        // Measured from the line's right edge, the caption covers 300 to 160 and the number 140 to
        // 0. Without `health` neither is made and the panel's healthNumber stays unset.
        addLabel(heading, "Health Caption", "HEALTH", {width * 0.5f - 230.0f, 0.0f}, {140.0f, layout.nameHeight},
                 typeSize::label, kMuted, TextAlignment::MiddleRight);
        panel.healthNumber = addLabel(heading, "Health", "", {width * 0.5f - 70.0f, 0.0f},
                                      {140.0f, layout.nameHeight}, typeSize::title, palette::tickGreen,
                                      TextAlignment::MiddleRight, true);
    }
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        // The index ties each attribute to its caption, so whatever fills the panel must keep the
        // order of kCaptions.
        panel.vehicleAttributes[i] =
            addRow(block, kCaptions[i], layout.nameHeight + layout.rowHeight * static_cast<float>(i), layout.rowHeight);
    }
    return panel;
}

}  // namespace rg
