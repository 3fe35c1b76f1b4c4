/*
 * Builds the GLSL for a particle fluid in which positions are corrected until the density fits,
 * and velocities follow from the movement. A shared header supplies main(), which calls stage(i)
 * for indices below the particle count, and each body defines that function. Integrate saves and
 * moves positions, the bins give the neighbour loops their candidates, and lambda and corr carry
 * the results of one solver stage to the next. The stages depend on being run in order with a
 * storage barrier between them.
 */
#include "fluidshaders.h"

namespace {

// Binding 6 is the second velocity buffer: the viscosity stage writes there
// so that every particle reads its neighbours' velocities as they stood
// before the stage.
const char *const commonHeader = R"(#version 430
layout(local_size_x = 256) in;
layout(std430, binding = 0) buffer Positions { vec2 pos[]; };
layout(std430, binding = 1) buffer Velocities { vec2 vel[]; };
layout(std430, binding = 2) buffer PreviousPositions { vec2 prevPos[]; };
layout(std430, binding = 3) buffer Densities { float density[]; };
layout(std430, binding = 4) buffer Lambdas { float lambda[]; };
layout(std430, binding = 5) buffer Corrections { vec2 corr[]; };
layout(std430, binding = 6) buffer NextVelocities { vec2 velNext[]; };
layout(std430, binding = 7) buffer Radii { float radius[]; };
layout(std430, binding = 8) buffer CellCounts { uint cellCount[]; };
layout(std430, binding = 9) buffer CellIndices { uint cellIndex[]; };
layout(std140, binding = 10) uniform Params {
    ivec4 uCounts;    // N, solver iterations, substeps, 0
    vec4 uTime;       // substep duration, drag, simulated time, 0
    vec4 uGravity;
    vec4 uDomain;     // width, height, restitution, wall friction
    vec4 uFluid;      // h, rest density, xsph viscosity, cohesion
    vec4 uSolver;     // stiffness, exponent, max speed, 0
    ivec4 uGrid;      // grid width, grid height, slots per cell, 0
    ivec4 uWaveFlags; // enabled, vertical band
    vec4 uWave;       // frequency, amplitude, band, jitter
    vec4 uWaveGeom;   // direction, centre
};

int clampi(int v, int lo, int hi) { return max(lo, min(v, hi)); }
ivec2 cellOf(vec2 p)
{
    return ivec2(clampi(int(floor(p.x / uFluid.x)), 0, uGrid.x - 1), clampi(int(floor(p.y / uFluid.x)), 0, uGrid.y - 1));
}
int cellIndexOf(ivec2 c) { return c.y * uGrid.x + c.x; }
float kernelW(float r)
{
    float q = max(0.0, 1.0 - r / uFluid.x);
    return q * q * q;
}
vec2 kernelGrad(vec2 rij, float r)
{
    if (r <= 1e-6)
        return vec2(0.0);
    float q = max(0.0, 1.0 - r / uFluid.x);
    return (-3.0 * q * q / uFluid.x) * rij / r;
}
float hash01(uint x)
{
    x ^= x * 747796405u;
    x ^= x * 2891336453u;
    x ^= x * 277803737u;
    return float(x) / 4294967295.0;
}
vec2 limitSpeed(vec2 v)
{
    float s = length(v);
    return s > uSolver.z ? v * (uSolver.z / s) : v;
}

// Visits the particles j binned in the 3 x 3 cells around p; neighbour cells
// are clamped to the grid, so border cells may be visited twice.
#define NEIGHBOURS_BEGIN(p)                                                     \
    ivec2 home_ = cellOf(p);                                                    \
    for (int dy_ = -1; dy_ <= 1; ++dy_) {                                       \
        for (int dx_ = -1; dx_ <= 1; ++dx_) {                                   \
            int cell_ = cellIndexOf(ivec2(clampi(home_.x + dx_, 0, uGrid.x - 1), \
                                          clampi(home_.y + dy_, 0, uGrid.y - 1))); \
            uint filled_ = min(cellCount[cell_], uint(uGrid.z));                \
            for (uint s_ = 0u; s_ < filled_; ++s_) {                            \
                uint j = cellIndex[uint(cell_) * uint(uGrid.z) + s_];
#define NEIGHBOURS_END \
            }          \
        }              \
    }

void stage(uint i);
void main()
{
    uint i = gl_GlobalInvocationID.x;
    if (i < uint(uCounts.x))
        stage(i);
}
)";

// The old position has to be saved before the move, because the velocity stage later measures the
// distance from it. Drag scales the speed by 1 - drag * tau, and the limit is applied before
// moving so that no particle travels further than maximum speed * tau here.
const char *const integrateBody = R"(
void stage(uint i)
{
    float tau = uTime.x;
    vec2 v = vel[i] + uGravity.xy * tau;
    v = limitSpeed(v * (1.0 - uTime.y * tau));
    prevPos[i] = pos[i];
    pos[i] += v * tau;
    vel[i] = v;
}
)";

// The weight t falls from 1 on the centre line to 0 at the band's edge: with a band of 24, a
// distance of 12 gives 0.5. Jitter is a phase offset hashed from the index, so it stays the same
// for a particle in every substep; 0.3 spreads it over about -0.15 to 0.15 radians. A zero
// direction yields a zero vector instead of a division by zero.
const char *const waveBody = R"(
void stage(uint i)
{
    vec2 p = pos[i];
    float sd = uWaveFlags.y != 0 ? abs(p.x - uWaveGeom.z) : abs(p.y - uWaveGeom.w);
    float band = uWave.z;
    if (sd >= band)
        return;
    float t = 0.5 + 0.5 * cos(3.14159265 * sd / max(band, 1e-6));
    float jitter = uWave.w > 0.0 ? uWave.w * (hash01(i * 1664525u) - 0.5) : 0.0;
    float phase = 6.28318531 * uWave.x * uTime.z + jitter;
    float len = length(uWaveGeom.xy);
    vec2 dir = len > 1e-6 ? uWaveGeom.xy / len : vec2(0.0);
    vel[i] += dir * uWave.y * sin(phase) * t;
}
)";

// atomicAdd returns the count before the addition, which gives each particle its own slot. In a
// full cell the count goes on rising but the index isn't stored, so readers cap the count at the
// slot number. Such a particle is still processed itself, but its neighbours don't find it.
const char *const binBody = R"(
void stage(uint i)
{
    int cell = cellIndexOf(cellOf(pos[i]));
    uint slot = atomicAdd(cellCount[cell], 1u);
    if (slot < uint(uGrid.z))
        cellIndex[uint(cell) * uint(uGrid.z) + slot] = i;
}
)";

// Cells are as wide as the kernel radius h, so 3 x 3 of them cover its reach. The kernel isn't
// normalised: a particle adds 1 for itself, and a neighbour at h / 2 adds 0.125. With rest density
// 12, a density of 18 gives c = 0.5 and a negative lambda, which pushes particles apart; a density
// below 12 draws them together. The small constant keeps the division defined for a particle
// without neighbours.
const char *const densityBody = R"(
void stage(uint i)
{
    vec2 pi = pos[i];
    float rho = 0.0;
    vec2 g = vec2(0.0);
    float g2 = 0.0;
    NEIGHBOURS_BEGIN(pi)
        vec2 rij = pi - pos[j];
        float r = length(rij);
        if (r >= uFluid.x)
            continue;
        rho += kernelW(r);
        if (j != i) {
            vec2 gw = kernelGrad(rij, r);
            g += gw;
            g2 += dot(gw, gw);
        }
    NEIGHBOURS_END
    density[i] = max(rho, 1e-6);
    float c = rho / uFluid.y - 1.0;
    lambda[i] = -c / (g2 + dot(g, g) + 1e-4);
}
)";

// Results go to corr and not to pos, so that all particles read the same positions during the
// stage. The term sCorr adds repulsion that grows steeply at short range: at 0.3 * h it equals
// minus the stiffness, and closer in the ratio exceeds 1 and is raised to the exponent. Cohesion
// pulls the other way. Two particles at the same point don't move each other, as both the gradient
// and rij are zero.
const char *const correctionBody = R"(
void stage(uint i)
{
    vec2 pi = pos[i];
    float h = uFluid.x;
    float reference = max(kernelW(0.3 * h), 1e-6);
    vec2 dp = vec2(0.0);
    NEIGHBOURS_BEGIN(pi)
        if (j == i)
            continue;
        vec2 rij = pi - pos[j];
        float r = length(rij);
        if (r >= h)
            continue;
        float sCorr = -uSolver.x * pow(kernelW(r) / reference, uSolver.y);
        dp += (lambda[i] + lambda[j] + sCorr) * kernelGrad(rij, r);
        if (uFluid.w > 0.0)
            dp -= uFluid.w * (1.0 - r / h) * (rij / max(r, 1e-6)) * 0.02;
    NEIGHBOURS_END
    corr[i] = dp;
}
)";

// min after max: defined even in a domain narrower than a particle.
const char *const applyBody = R"(
void stage(uint i)
{
    vec2 p = pos[i] + corr[i];
    float pr = max(radius[i], 0.5);
    p.x = min(max(p.x, pr), uDomain.x - pr);
    p.y = min(max(p.y, pr), uDomain.y - pr);
    pos[i] = p;
}
)";

// Taking the velocity from the whole change of position includes what the solver corrected: 2
// pixels in 0.005 seconds make 400 per second. Wall contact is recognised by the position the
// apply stage clamps to, so both stages must use the same radius with its minimum of 0.5.
const char *const velocityBody = R"(
void stage(uint i)
{
    vec2 p = pos[i];
    vec2 v = (p - prevPos[i]) / max(uTime.x, 1e-6);
    float pr = max(radius[i], 0.5);
    if (p.x <= pr + 1e-6 || p.x >= uDomain.x - pr - 1e-6) {
        v.x = -v.x * (1.0 - uDomain.z);
        v.y *= 1.0 - uDomain.w;
    }
    if (p.y <= pr + 1e-6 || p.y >= uDomain.y - pr - 1e-6) {
        v.y = -v.y * (1.0 - uDomain.z);
        v.x *= 1.0 - uDomain.w;
    }
    vel[i] = limitSpeed(v);
}
)";

// Draws each velocity towards those nearby, weighted by the kernel. With viscosity 0.03, a
// neighbour at h / 2 that is faster by 100 adds 0.03 * 100 * 0.125 = 0.375.
const char *const viscosityBody = R"(
void stage(uint i)
{
    vec2 pi = pos[i];
    vec2 vi = vel[i];
    vec2 c = vec2(0.0);
    NEIGHBOURS_BEGIN(pi)
        if (j == i)
            continue;
        float r = length(pi - pos[j]);
        if (r >= uFluid.x)
            continue;
        c += (vel[j] - vi) * kernelW(r);
    NEIGHBOURS_END
    velNext[i] = limitSpeed(vi + uFluid.z * c);
}
)";

} // namespace

namespace FluidShaders {

QByteArray computeSource(Stage stage)
{
    // Indexed by Stage, so the order must match the enum; StageCount itself is not a valid
    // argument.
    static const char *const bodies[StageCount] = {integrateBody,  waveBody,  binBody,      densityBody,
                                                   correctionBody, applyBody, velocityBody, viscosityBody};
    // The header comes first because #version has to precede all other code, and its prototype of
    // stage() lets the body follow main().
    return QByteArray(commonHeader) + bodies[stage];
}

// Reads positions straight from the storage buffer by vertex number, so no vertex attributes are
// needed. The y axis is flipped: in an 800 x 600 viewport, (200, 0) becomes (-0.5, 1). The point
// size is the diameter in device pixels and takes effect only with GL_PROGRAM_POINT_SIZE enabled.
QByteArray pointVertexSource()
{
    return QByteArrayLiteral(R"(#version 430
layout(std430, binding = 0) readonly buffer Positions { vec2 pos[]; };
layout(std430, binding = 3) readonly buffer Densities { float density[]; };
uniform vec2 uViewport;
uniform float uPointRadiusPx;
uniform float uDpr;
out float vDensity;
void main()
{
    vec2 p = pos[gl_VertexID];
    gl_Position = vec4(2.0 * p.x / uViewport.x - 1.0, 1.0 - 2.0 * p.y / uViewport.y, 0.0, 1.0);
    gl_PointSize = max(1.0, 2.0 * uPointRadiusPx * uDpr);
    vDensity = density[gl_VertexID];
}
)");
}

// Cuts the square sprite to a disc and fades its outer 15 percent, which needs blending to show.
// Colour runs from boosted white at low density to blue at high density; with limits 4 and 20 and
// gamma 1.1, density 12 gives t = 0.47.
QByteArray pointFragmentSource()
{
    return QByteArrayLiteral(R"(#version 430
in float vDensity;
uniform bool uDensityColoring;
uniform float uDmin;
uniform float uDmax;
uniform float uDgamma;
uniform float uWhiteBoost;
out vec4 fragColor;
void main()
{
    vec2 u = gl_PointCoord * 2.0 - 1.0;
    float d = length(u);
    if (d > 1.0)
        discard;
    float alpha = 1.0 - smoothstep(0.85, 1.0, d);
    vec3 colour = vec3(0.85, 0.9, 1.0);
    if (uDensityColoring) {
        float t = pow(clamp((vDensity - uDmin) / max(uDmax - uDmin, 1e-6), 0.0, 1.0), uDgamma);
        colour = mix(vec3(1.0) * (1.0 + uWhiteBoost), vec3(0.15, 0.6, 0.95), t);
    }
    fragColor = vec4(colour, alpha);
}
)");
}

} // namespace FluidShaders
