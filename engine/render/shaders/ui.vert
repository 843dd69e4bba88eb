#version 300 es
// One vertex stream for the whole UI: every corner carries its element's look, so a run of
// elements with one clip rectangle is a single draw.
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aRect;
layout(location = 3) in vec4 aGlyphBox;
layout(location = 4) in vec4 aParams;
layout(location = 5) in float aShineWidth;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aColor2;
layout(location = 8) in vec4 aOutlineColor;
layout(location = 9) in vec4 aShineColor;
layout(location = 10) in uvec4 aKind;
layout(location = 11) in uvec4 aFill;
uniform vec2 uScreen;
out vec2 vPos;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vRect;
flat out vec4 vGlyphBox;
flat out vec4 vParams;
flat out float vShineWidth;
flat out vec4 vColor2;
flat out vec4 vOutlineColor;
flat out vec4 vShineColor;
flat out uvec4 vKind;
flat out uvec4 vFill;
void main() {
    vPos = aPos;
    vUv = aUv;
    vColor = aColor;
    vRect = aRect;
    vGlyphBox = aGlyphBox;
    vParams = aParams;
    vShineWidth = aShineWidth;
    vColor2 = aColor2;
    vOutlineColor = aOutlineColor;
    vShineColor = aShineColor;
    vKind = aKind;
    vFill = aFill;
    // A turned shape: its corners turn about the rect's centre on the screen (y down, so an
    // anticlockwise turn as seen goes the other way here); vPos stays in the rect's own frame.
    vec2 pos = aPos;
    if (aFill.z != 0u) {
        float turn = float(aFill.z) / 256.0 * 6.28318530718;
        vec2 centre = aRect.xy + aRect.zw * 0.5;
        vec2 d = aPos - centre;
        pos = centre + vec2(d.x * cos(turn) + d.y * sin(turn), -d.x * sin(turn) + d.y * cos(turn));
    }
    gl_Position = vec4(pos.x / uScreen.x * 2.0 - 1.0, 1.0 - pos.y / uScreen.y * 2.0, 0.0, 1.0);
}
