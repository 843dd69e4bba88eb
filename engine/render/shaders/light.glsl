// The suns and the ambient on a flat-shaded face, shared by the fragment stages of the lit
// programs. Fragment stages only: the face normal comes from screen-space derivatives.
//
// A program that takes this in gives firstSunReach(n): how much of the first sun's direct light
// reaches the fragment, 0..1 (its shadow); it is asked only where that sun shines on the face.
float firstSunReach(vec3 n);

// The world position's steps to the next pixel right and up both lie in the triangle's plane, so
// their cross product is its face normal: the flat-shaded look, from shared corners. Only front
// faces are drawn, and with the world left-handed and the window's y up, up x right points out of
// them.
vec3 faceNormal(vec3 position) {
    return normalize(cross(dFdy(position), dFdx(position)));
}

// The light falling on a face with normal n. A little more ambient from above than from below
// keeps shaded faces from going flat grey.
vec3 sceneLight(vec3 n) {
    vec3 light = uAmbient.rgb * (0.85 + 0.25 * n.y);
    for (int i = 0; i < MAX_LIGHTS; ++i) {
        if (i >= uLightCount.x) break;
        float sun = max(dot(n, -uLightDir[i].xyz), 0.0);
        if (i == 0 && sun > 0.0) sun *= firstSunReach(n);
        light += uLightColor[i].rgb * sun;
    }
    return light;
}
