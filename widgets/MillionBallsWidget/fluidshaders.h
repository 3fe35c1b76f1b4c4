#pragma once

#include <QByteArray>
#include <QList>

// GLSL of the particle fluid: the compute stages, each prefixed by the common
// header that declares the buffers, the parameter block and the kernel, and
// the point sprites that draw the particles.
namespace FluidShaders {

enum Stage { Integrate, Wave, Bin, DensityLambda, Correction, ApplyConfine, VelocityUpdate, Viscosity, StageCount };

QByteArray computeSource(Stage stage);
QByteArray pointVertexSource();
QByteArray pointFragmentSource();

} // namespace FluidShaders
