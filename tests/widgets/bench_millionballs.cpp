// Speed of the particle fluid view's GPU work, without a window: one frame is
// a simulation step of 1/60 s (the default settings run 3 substeps of 4 solver
// iterations) and a draw of every particle into a 1366 x 768 picture. Run by
// hand on a display (Mesa's llvmpipe under Xvfb here):
//   tests/run-test.sh --xvfb build/bin/bench_millionballs [COUNT...]
// Prints, per particle count, the median milliseconds of a step and of a draw
// over 20 frames, after 3 frames of warm-up.
#include <widgets/MillionBallsWidget/fluidsettings.h>
#include <widgets/MillionBallsWidget/fluidsolver.h>
#include <widgets/MillionBallsWidget/particlebuffers.h>
#include <widgets/MillionBallsWidget/particlerenderer.h>
#include <widgets/MillionBallsWidget/particleseeder.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_4_3_Core>
#include <QOpenGLVersionFunctionsFactory>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int warmUpFrames = 3;
constexpr int measuredFrames = 20;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QSurfaceFormat format;
    format.setVersion(4, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QOpenGLContext context;
    context.setFormat(format);
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface) || context.format().version() < qMakePair(4, 3)) {
        std::fprintf(stderr, "bench_millionballs: no OpenGL 4.3 context\n");
        return 1;
    }
    auto *gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_4_3_Core>(&context);
    gl->glEnable(GL_PROGRAM_POINT_SIZE);
    gl->glEnable(GL_BLEND);
    gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    std::vector<int> counts = {10000, 50000, 100000};
    if (argc > 1) {
        counts.clear();
        for (int a = 1; a < argc; ++a)
            counts.push_back(QByteArray(argv[a]).toInt());
    }

    const QSizeF domain(1366, 768);
    QOpenGLFramebufferObject target(domain.toSize());
    target.bind();
    const FluidSettings settings;
    const double dt = 1.0 / 60.0;
    std::printf("%-10s %-9s %12s %12s %10s\n", "particles", "substeps", "step ms", "draw ms", "frames/s");
    for (int count : counts) {
        ParticleBuffers buffers(gl);
        FluidSolver solver(gl);
        ParticleRenderer renderer(gl);
        if (!buffers.reserve(count) || !buffers.rebuildGrid(domain, settings.smoothingRadius)) {
            std::printf("%-10d refused by the GPU\n", count);
            continue;
        }
        buffers.bind();
        buffers.upload(seedParticles(count, domain, settings.pointRadiusPx), float(settings.restDensity));
        std::vector<double> steps, draws;
        for (int frame = 0; frame < warmUpFrames + measuredFrames; ++frame) {
            QElapsedTimer clock;
            clock.start();
            solver.step(dt, count, domain, settings, buffers);
            gl->glFinish();
            const double step = double(clock.nsecsElapsed()) * 1e-6;
            clock.restart();
            buffers.bind();
            renderer.draw(count, domain, 1.0, settings);
            gl->glFinish();
            const double draw = double(clock.nsecsElapsed()) * 1e-6;
            if (frame >= warmUpFrames) {
                steps.push_back(step);
                draws.push_back(draw);
            }
        }
        const double stepMs = median(steps), drawMs = median(draws);
        std::printf("%-10d %-9d %12.2f %12.2f %10.1f\n", count,
                    FluidSolver::substepCount(settings.maxSpeed, settings.pointRadiusPx, dt, settings.maxSubsteps),
                    stepMs, drawMs, 1000.0 / (stepMs + drawMs));
    }
    return 0;
}
