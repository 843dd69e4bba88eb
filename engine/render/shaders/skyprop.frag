#version 300 es
// The suns and the ambient as lit.frag gives them, with no fog: the sky is never faded into the
// horizon colour.
in vec3 vOffset;
in vec4 vColor;
flat in vec4 vEmissive;
out vec4 fragColor;
void main() {
    vec3 color = vColor.rgb;
    if (vEmissive.a < 0.5) {
        vec3 n = normalize(cross(dFdy(vOffset), dFdx(vOffset)));
        vec3 light = uAmbient.rgb * (0.85 + 0.25 * n.y);
        for (int i = 0; i < MAX_LIGHTS; ++i) {
            if (i >= uLightCount.x) break;
            light += uLightColor[i].rgb * max(dot(n, -uLightDir[i].xyz), 0.0);
        }
        color *= light;
    }
    color += vEmissive.rgb;
    fragColor = vec4(color, vColor.a);
}
