#version 300 es
in vec3 vWorld;
in vec4 vColor;  // the same at a triangle's three corners
flat in vec4 vEmissive;
out vec4 fragColor;
void main() {
    // The world position's steps to the next pixel right and up both lie in the triangle's plane,
    // so their cross product is its face normal: the flat-shaded look, from shared corners. Only
    // front faces are drawn, and with the world left-handed and the window's y up, up x right
    // points out of them.
    vec3 n = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
    vec3 color = vColor.rgb;
    if (vEmissive.a < 0.5) {
        // A little more ambient from above than from below keeps shaded faces from going flat grey.
        vec3 light = uAmbient.rgb * (0.85 + 0.25 * n.y);
        for (int i = 0; i < MAX_LIGHTS; ++i) {
            if (i >= uLightCount.x) break;
            light += uLightColor[i].rgb * max(dot(n, -uLightDir[i].xyz), 0.0);
        }
        color *= light;
    }
    color += vEmissive.rgb;
    if (uFog.z > 0.5) {
        float d = distance(vWorld, uEye.xyz);
        float clear = clamp((uFog.y - d) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
        color = mix(uFogColor.rgb, color, clear);
    }
    fragColor = vec4(color, vColor.a);
}
