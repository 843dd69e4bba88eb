#version 300 es
// Shapes are signed distance fields in pixels, so corners, circles and icons stay sharp at any
// canvas scale with one pixel of anti-aliasing, and outlines are a second threshold of the same
// field. Glyphs are coverage from the atlas; an outlined glyph gathers its outline from eight
// samples around it in the same pass.
precision highp float;
precision highp int;
in vec2 vPos;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vRect;         // the element: x, y, width, height in framebuffer pixels, y down
flat in vec4 vGlyphBox;     // the glyph's bitmap in the atlas, or a picture shape's part of its picture: u0, v0, u1, v1
flat in vec4 vParams;       // corner radius, outline width (pixels), fill amount, shine position
flat in float vShineWidth;  // band width as a share of the rect's width
flat in vec4 vColor2;
flat in vec4 vOutlineColor;
flat in vec4 vShineColor;
flat in uvec4 vKind;        // UI_* kind, SHAPE_*, GRADIENT_*, UI_FLAG_* bits
flat in uvec4 vFill;        // FILL_*, ORIGIN_*
uniform sampler2D uAtlas;
uniform sampler2D uPicture;  // the batch's picture, for shapes flagged UI_FLAG_PICTURE
out vec4 fragColor;

const float TAU = 6.28318530718;

float sdBox(vec2 p, vec2 b) {
    vec2 d = abs(p) - b;
    return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}
float sdSegment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a, ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h);
}
float sdEllipse(vec2 p, vec2 r) {
    float k0 = length(p / r);
    if (k0 < 1e-5) return -min(r.x, r.y);
    return k0 * (k0 - 1.0) / length(p / (r * r));
}
float sdTriangle(vec2 p, vec2 p0, vec2 p1, vec2 p2) {
    vec2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    vec2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    vec2 pq0 = v0 - e0 * clamp(dot(v0, e0) / dot(e0, e0), 0.0, 1.0);
    vec2 pq1 = v1 - e1 * clamp(dot(v1, e1) / dot(e1, e1), 0.0, 1.0);
    vec2 pq2 = v2 - e2 * clamp(dot(v2, e2) / dot(e2, e2), 0.0, 1.0);
    float s = sign(e0.x * e2.y - e0.y * e2.x);
    vec2 d = min(min(vec2(dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                     vec2(dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                 vec2(dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -sqrt(d.x) * sign(d.y);
}
float sdBolt(vec2 p) {
    vec2 v[6] = vec2[6](vec2(0.2, 1.0), vec2(-0.55, -0.12), vec2(-0.04, -0.12),
                        vec2(-0.22, -1.0), vec2(0.56, 0.16), vec2(0.06, 0.16));
    float d = dot(p - v[0], p - v[0]);
    float s = 1.0;
    for (int i = 0, j = 5; i < 6; j = i, i++) {
        vec2 e = v[j] - v[i];
        vec2 w = p - v[i];
        vec2 b = w - e * clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
        d = min(d, dot(b, b));
        bvec3 c = bvec3(p.y >= v[i].y, p.y < v[j].y, e.x * w.y > e.y * w.x);
        if (all(c) || all(not(c))) s *= -1.0;
    }
    return s * sqrt(d);
}
float sdStar(vec2 p, float r, float inner) {
    const vec2 k1 = vec2(0.809016994, -0.587785252);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = inner * vec2(-k1.y, k1.x) - vec2(0, 1);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
float sdGear(vec2 p) {
    float sector = TAU / 8.0;
    float a = atan(p.y, p.x);
    float local = mod(a + sector * 0.5, sector) - sector * 0.5;
    vec2 q = length(p) * vec2(cos(local), sin(local));
    float teeth = sdBox(q - vec2(0.78, 0.0), vec2(0.2, 0.17));
    float body = min(length(p) - 0.64, teeth);
    return max(body, -(length(p) - 0.26));
}
float sdLock(vec2 p) {
    float body = sdBox(p - vec2(0.0, -0.32), vec2(0.62, 0.5)) - 0.08;
    float shackle = abs(length(p - vec2(0.0, 0.3)) - 0.38) - 0.11;
    shackle = p.y < 0.3 ? min(sdSegment(p, vec2(-0.38, 0.3), vec2(-0.38, 0.0)),
                              sdSegment(p, vec2(0.38, 0.3), vec2(0.38, 0.0))) - 0.11
                        : shackle;
    float hole = min(length(p - vec2(0.0, -0.22)) - 0.13, sdBox(p - vec2(0.0, -0.42), vec2(0.05, 0.16)));
    return max(min(body, shackle), -hole);
}
// Icons are drawn in a -1..1 square, y up.
float sdIcon(uint shape, vec2 p) {
    if (shape == uint(SHAPE_LOCK)) return sdLock(p);
    if (shape == uint(SHAPE_TICK)) return min(sdSegment(p, vec2(-0.62, 0.02), vec2(-0.2, -0.42)),
                                              sdSegment(p, vec2(-0.2, -0.42), vec2(0.66, 0.5))) - 0.14;
    if (shape == uint(SHAPE_COIN)) return max(length(p) - 0.9, -(abs(length(p) - 0.66) - 0.06));
    if (shape == uint(SHAPE_ENERGY_BOLT)) return sdBolt(p);
    if (shape == uint(SHAPE_STAR)) return sdStar(p, 0.95, 0.45);
    if (shape == uint(SHAPE_GEAR)) return sdGear(p);
    if (shape == uint(SHAPE_BACK_ARROW)) return min(sdSegment(p, vec2(-0.62, 0.0), vec2(0.7, 0.0)),
                                                    min(sdSegment(p, vec2(-0.62, 0.0), vec2(-0.12, 0.52)),
                                                        sdSegment(p, vec2(-0.62, 0.0), vec2(-0.12, -0.52)))) - 0.13;
    if (shape == uint(SHAPE_PAUSE)) return min(sdBox(p - vec2(-0.34, 0.0), vec2(0.17, 0.72)),
                                               sdBox(p - vec2(0.34, 0.0), vec2(0.17, 0.72)));
    if (shape == uint(SHAPE_PLAY)) return sdTriangle(p, vec2(-0.5, 0.78), vec2(-0.5, -0.78), vec2(0.8, 0.0));
    return min(sdSegment(p, vec2(-0.62, -0.62), vec2(0.62, 0.62)),
               sdSegment(p, vec2(-0.62, 0.62), vec2(0.62, -0.62))) - 0.14;  // SHAPE_CROSS
}
float shapeDistance(vec2 p, vec2 halfSize) {
    uint shape = vKind.y;
    if (shape == uint(SHAPE_RECTANGLE)) return sdBox(p, halfSize);
    if (shape == uint(SHAPE_ROUNDED_RECTANGLE)) {
        float r = min(vParams.x, min(halfSize.x, halfSize.y));
        return sdBox(p, halfSize - vec2(r)) - r;
    }
    if (shape == uint(SHAPE_CIRCLE)) return sdEllipse(p, halfSize);
    if (shape == uint(SHAPE_ELLIPSE_HOLE)) return max(sdBox(p, halfSize), -sdEllipse(p, halfSize));
    float s = min(halfSize.x, halfSize.y);
    return sdIcon(shape, vec2(p.x, -p.y) / s) * s;
}
// Must agree with fillCovers() in the UI module, which hit tests and describes the same fills.
bool fillShows(vec2 u) {
    uint method = vFill.x, origin = vFill.y;
    float amount = vParams.z;
    if (method == uint(FILL_NONE) || amount >= 1.0) return true;
    if (!(amount > 0.0)) return false;
    float position;
    if (method == uint(FILL_HORIZONTAL)) {
        position = origin == uint(ORIGIN_RIGHT) ? 1.0 - u.x : u.x;
    } else if (method == uint(FILL_VERTICAL)) {
        position = origin == uint(ORIGIN_TOP) ? u.y : 1.0 - u.y;
    } else {
        vec2 d = vec2(u.x - 0.5, 0.5 - u.y);
        if (d.x == 0.0 && d.y == 0.0) return true;
        vec2 o = origin == uint(ORIGIN_LEFT) ? vec2(-1.0, 0.0) : origin == uint(ORIGIN_RIGHT) ? vec2(1.0, 0.0)
               : origin == uint(ORIGIN_TOP) ? vec2(0.0, 1.0) : vec2(0.0, -1.0);
        float ccw = atan(o.x * d.y - o.y * d.x, dot(o, d));
        if (ccw < 0.0) ccw += TAU;
        float angle = (vKind.w & uint(UI_FLAG_FILL_CLOCKWISE)) != 0u ? TAU - ccw : ccw;
        if (angle >= TAU) angle -= TAU;
        position = angle / TAU;
    }
    return position < amount;
}
// The element's colour at unit position u of its rect (or `glyph` of its glyph): gradient and
// shine applied, premultiplied.
vec4 shade(vec4 top, vec2 u, vec2 glyph) {
    vec4 c = top;
    vec2 g = (vKind.w & uint(UI_FLAG_GRADIENT_PER_GLYPH)) != 0u ? glyph : u;
    if (vKind.z == uint(GRADIENT_VERTICAL)) c = mix(top, vColor2, clamp(g.y, 0.0, 1.0));
    if (vKind.z == uint(GRADIENT_HORIZONTAL)) c = mix(top, vColor2, clamp(g.x, 0.0, 1.0));
    if ((vKind.w & uint(UI_FLAG_SHINE)) != 0u) {
        // A slanted band reads as light sliding across glass rather than a wiper.
        float across = u.x + (0.5 - u.y) * 0.25 * vRect.w / max(vRect.z, 1.0);
        float band = clamp(1.0 - abs(across - vParams.w) / max(vShineWidth * 0.5, 1e-3), 0.0, 1.0);
        c.rgb = mix(c.rgb, vShineColor.rgb, vShineColor.a * band);
    }
    return vec4(c.rgb * c.a, c.a);
}
// Atlas coverage at uv, none outside the glyph's own bitmap.
float glyphCoverage(vec2 uv) {
    bool inside = all(greaterThanEqual(uv, vGlyphBox.xy)) && all(lessThanEqual(uv, vGlyphBox.zw));
    return inside ? texture(uAtlas, uv).r : 0.0;
}
void main() {
    // A plain rectangle (a scope's black all round its window, a panel's backing) is its edge's
    // coverage alone: the general path below gives the same, at several times the cost, over
    // whole screens of pixels.
    if (vKind.x == uint(UI_SHAPE) && vKind.y == uint(SHAPE_RECTANGLE) && vKind.z == uint(GRADIENT_NONE) &&
        vKind.w == 0u && vFill.x == uint(FILL_NONE) && !(vParams.y > 0.0)) {
        vec2 halfSize = vRect.zw * 0.5;
        float coverage = clamp(0.5 - sdBox(vPos - (vRect.xy + halfSize), halfSize), 0.0, 1.0);
        fragColor = vec4(vColor.rgb * vColor.a, vColor.a) * coverage;
        return;
    }
    vec2 u = (vPos - vRect.xy) / max(vRect.zw, vec2(1e-3));
    if (vKind.x != uint(UI_SHAPE)) {
        vec2 glyph = (vUv - vGlyphBox.xy) / max(vGlyphBox.zw - vGlyphBox.xy, vec2(1e-6));
        vec4 c = shade(vColor, u, glyph) * glyphCoverage(vUv);
        if (vKind.x == uint(UI_OUTLINED_GLYPH)) {
            // The outline is the glyph stamped eight ways around itself in the outline colour,
            // each stamp laid over the ones before: what stays uncovered is the product.
            const vec2 around[8] = vec2[8](vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1),
                                           vec2(0.7071, 0.7071), vec2(-0.7071, 0.7071),
                                           vec2(0.7071, -0.7071), vec2(-0.7071, -0.7071));
            vec2 step = vParams.y / vec2(textureSize(uAtlas, 0));
            float uncovered = 1.0;
            for (int i = 0; i < 8; ++i) uncovered *= 1.0 - vOutlineColor.a * glyphCoverage(vUv - around[i] * step);
            float outline = 1.0 - uncovered;
            c += vec4(vOutlineColor.rgb * outline, outline) * (1.0 - c.a);
        }
        fragColor = c;
        return;
    }
    if (!fillShows(u)) discard;
    vec2 halfSize = vRect.zw * 0.5;
    float d = shapeDistance(vPos - (vRect.xy + halfSize), halfSize);
    vec4 base = vColor;
    if ((vKind.w & uint(UI_FLAG_PICTURE)) != 0u) base *= texture(uPicture, mix(vGlyphBox.xy, vGlyphBox.zw, u));
    vec4 body = shade(base, u, u) * clamp(0.5 - d, 0.0, 1.0);
    vec4 outline = vec4(0.0);
    if (vParams.y > 0.0) {
        outline = vec4(vOutlineColor.rgb * vOutlineColor.a, vOutlineColor.a) *
                  clamp(0.5 - (d - vParams.y), 0.0, 1.0);
    }
    fragColor = body + outline * (1.0 - body.a);
}
