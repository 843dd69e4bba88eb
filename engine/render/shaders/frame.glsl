// What every 3D program reads once per frame, from one uniform buffer (binding 0).
precision highp float;
precision highp int;
layout(std140) uniform Frame {
    mat4 uViewProj;
    mat4 uInverseViewProj;
    vec4 uEye;         // xyz
    vec4 uAmbient;     // rgb
    vec4 uFog;         // start, end, on (0 or 1)
    vec4 uFogColor;    // rgb
    vec4 uSkyTop;      // rgb
    vec4 uSkyHorizon;  // rgb
    ivec4 uLightCount; // x: suns in use, at most MAX_LIGHTS
    vec4 uLightDir[MAX_LIGHTS];    // xyz, the way the light travels, unit length
    vec4 uLightColor[MAX_LIGHTS];  // rgb, colour times intensity
};
