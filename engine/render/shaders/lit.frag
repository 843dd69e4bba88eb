#version 300 es
in vec3 vWorld;
in vec4 vColor;  // the same at a triangle's three corners
flat in vec4 vEmissive;
out vec4 fragColor;
// The first sun's shadow map (ShadowMap.h).
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;  // world to the map: xy across it, z the depth, all 0..1
// x: on (0 or 1), y: one texel of the map, z: the lift off the surface, w: the distance from the
// eye past which nothing is shaded (casters further out are not drawn into the map).
uniform vec4 uShadow;
// How much of the first sun reaches this fragment, 0..1. The surface point is lifted along its
// normal by about a texel so that a face does not shade itself. Two compares half a texel off on
// either side, across the diagonal, each a blend of four by the map's linear filter, give the soft
// edge over three texels; it fades out over the last tenth of the covered distance so the
// shaded area ends without a line.
float firstSunReach(vec3 n) {
    if (uShadow.x < 0.5) return 1.0;
    float inside = clamp((uShadow.w - distance(vWorld, uEye.xyz)) / (0.1 * uShadow.w), 0.0, 1.0);
    if (inside <= 0.0) return 1.0;
    vec3 p = (uShadowMatrix * vec4(vWorld + n * uShadow.z, 1.0)).xyz;
    if (p.z >= 1.0) return 1.0;
    vec2 t = vec2(0.5 * uShadow.y);
    float lit = texture(uShadowMap, vec3(p.xy - t, p.z)) + texture(uShadowMap, vec3(p.xy + t, p.z));
    return mix(1.0, lit * 0.5, inside);
}
void main() {
    vec3 color = vColor.rgb;
    if (vEmissive.a < 0.5) color *= sceneLight(faceNormal(vWorld));
    color += vEmissive.rgb;
    if (uFog.z > 0.5) {
        float d = distance(vWorld, uEye.xyz);
        float clear = clamp((uFog.y - d) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
        color = mix(uFogColor.rgb, color, clear);
    }
    fragColor = vec4(color, vColor.a);
}
