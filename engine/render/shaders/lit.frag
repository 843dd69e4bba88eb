#version 300 es
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
flat in vec4 vEmissive;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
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
