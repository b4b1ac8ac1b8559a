/*
 * Holds the scene passes' GLSL as compile-time text, in vertex and fragment pairs. The shadow pair
 * fills a depth map from the light's view, and the lit pair projects each fragment with its own
 * uLightViewProjection to compare against that map, so both must receive the same matrix. The sky
 * pair builds its geometry from the vertex index alone. The unlit pair reuses locations 1 and 2
 * for colour and uv, so its vertex layout can't be shared with the instanced passes.
 */
#pragma once

#include <string_view>

// GLSL 3.30 sources of the scene passes. Instance attributes: the model matrix at 2-5,
// colour at 9, emission (w: receives shadows) at 10; the vertex colour is at 11. Faces are
// flat: their normal comes from the screen-space slope of the world position.
namespace platform::shaders {

inline constexpr std::string_view litVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 iModel;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iEmission;
layout(location = 11) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec4 vEmission;
out vec4 vLightSpace;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vColor = iColor * aColor;
    vEmission = iEmission;
    vLightSpace = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// uLightDirection points away from the sun and must be unit length. sunlight() averages four depth
// comparisons; points outside the map count as lit. The bias grows from 0.0015 facing the sun to
// 0.0055 edge-on, against self-shadowing. Normals are flipped towards the camera, so either side
// of a face shades properly. Emission ignores shadow but still fades in fog: with start 50 and end
// 150, distance 100 mixes half.
inline constexpr std::string_view litFragment = R"(#version 330 core
in vec3 vWorld;
in vec4 vColor;
in vec4 vEmission;
in vec4 vLightSpace;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog; // start, end, enabled
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float sunlight(vec3 normal) {
    if (uShadows == 0 || vEmission.w < 0.5) return 1.0;
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - max(dot(normal, -uLightDirection), 0.0);
    float bias = 0.0015 + 0.004 * slope;
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int x = -1; x <= 1; x += 2)
        for (int y = -1; y <= 1; y += 2)
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel * 0.75, p.z - bias));
    return lit * 0.25;
}

void main() {
    vec3 normal = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(normal, uCameraPosition - vWorld) < 0.0) normal = -normal;
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    // Sky above, warm ground bounce below: flat faces read apart even in shade.
    vec3 ambient = uAmbient * mix(0.75, 1.15, normal.y * 0.5 + 0.5);
    vec3 colour = vColor.rgb * (ambient + uLightColor * diffuse * sunlight(normal));
    colour += vEmission.rgb;
    if (uFog.z > 0.5) {
        float distance = length(vWorld - uCameraPosition);
        float amount = clamp((distance - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        colour = mix(colour, uFogColor, amount);
    }
    fragColor = vec4(colour, vColor.a);
}
)";

// Keeps litVertex's attribute locations and transform, so the depths stored match the positions
// looked up later.
inline constexpr std::string_view shadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0); }
)";

// Empty because depth is written without any colour output.
inline constexpr std::string_view shadowFragment = R"(#version 330 core
void main() {}
)";

// Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3): one triangle covering the screen. Depth
// 0.999 stays just inside the far plane.
inline constexpr std::string_view skyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 0.999, 1.0);
}
)";

// Subtracting the unprojected near point from the far one gives the view ray. Below the horizon
// the colour settles at 0.92 of uHorizon once direction.y reaches -0.25.
inline constexpr std::string_view skyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = clamp(direction.y, 0.0, 1.0);
    vec3 colour = mix(uHorizon, uZenith, pow(up, 0.55));
    colour = mix(colour, uHorizon * 0.92, clamp(-direction.y * 4.0, 0.0, 1.0));
    fragColor = vec4(colour, 1.0);
}
)";

// Particles and lines: camera-facing quads built on the CPU, round where uv says so.
inline constexpr std::string_view unlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Opacity is full within 0.3 of the uv centre, half at 0.4 and gone at 0.5. A quad with uv 0.5,
// 0.5 at every corner stays solid.
inline constexpr std::string_view unlitFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.3, 0.5, length(vUv - 0.5));
    if (edge <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

}  // namespace platform::shaders
