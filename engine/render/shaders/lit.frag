#version 300 es
in vec3 vWorld;
in vec4 vColor;  // the same at a triangle's three corners
flat in vec4 vEmissive;
out vec4 fragColor;
// The first sun's shadow map (ShadowMap.h).
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;  // world to the map: xy across it, z the depth, all 0..1
uniform vec4 uShadow;        // x: on (0 or 1), y: one texel of the map, z: the lift off the surface
// How much of the first sun reaches this fragment, 0..1. The surface point is lifted along its
// normal by about a texel so that a face does not shade itself. Four compares a texel apart, each
// a blend of four by the map's linear filter, give the soft edge; it fades out near the map's
// border so the covered area ends without a line.
float firstSunReach(vec3 n) {
    if (uShadow.x < 0.5) return 1.0;
    vec3 p = (uShadowMatrix * vec4(vWorld + n * uShadow.z, 1.0)).xyz;
    vec2 edge = min(p.xy, 1.0 - p.xy);
    float inside = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0);
    if (inside <= 0.0 || p.z >= 1.0) return 1.0;
    float t = uShadow.y;
    float lit = texture(uShadowMap, vec3(p.xy + vec2(-t, -t), p.z)) + texture(uShadowMap, vec3(p.xy + vec2(t, -t), p.z))
              + texture(uShadowMap, vec3(p.xy + vec2(-t, t), p.z)) + texture(uShadowMap, vec3(p.xy + vec2(t, t), p.z));
    return mix(1.0, lit * 0.25, inside);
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
