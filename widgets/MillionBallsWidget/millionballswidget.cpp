/*
 * Runs a particle fluid on the GPU inside a Qt OpenGL widget: initializeGL builds the solver,
 * renderer and buffers, and paintGL advances the solver by the elapsed time, then draws. The
 * setters write to one shared settings struct that the next painted frame hands to both helpers,
 * so a plain change needs no OpenGL call. Particle count and smoothing radius can replace GPU
 * buffers, so their setters make the context current and bind again. m_initialised guards this
 * path: it is set once the GPU objects are complete and cleared before they go.
 */
#include "millionballswidget.h"
#include "fluidsolver.h"
#include "particlebuffers.h"
#include "particlerenderer.h"
#include "particleseeder.h"

#include <QDebug>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Bounds that the shaders see in single precision are applied in it, so the
// stored value is exactly what the GPU works with.
double boundedSingle(double value, float lo, float hi)
{
    // Narrowing comes before clamping, so the result is a float inside the bounds: 0.3 is stored
    // as about 0.30000001, and 7.0 with bounds 0.75 and 6 becomes 6.
    return double(std::clamp(float(value), lo, hi));
}

QSizeF domainOf(int w, int h)
{
    // An empty side counts as one pixel, so a 0 x 0 widget still gives a domain that holds a grid
    // cell.
    return QSizeF(std::max(w, 1), std::max(h, 1));
}

} // namespace

MillionBallsWidget::MillionBallsWidget(QWidget *parent)
    : QOpenGLWidget(parent)
    , m_repaintTimer(new QTimer(this))
{
    // The format has to be set before the widget gets its context. It is a request: initializeGL
    // checks the version that was granted.
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(4, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(1);
    setFormat(format);
    setMinimumSize(320, 240);
    setFocusPolicy(Qt::StrongFocus);

    // An interval of 0 fires whenever the event loop has nothing else waiting, and update() merges
    // repeated requests into one paint. The timer is not started here; updateTimer does that once
    // there is GPU state.
    m_repaintTimer->setInterval(0);
    connect(m_repaintTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_clock.start();
}

MillionBallsWidget::~MillionBallsWidget()
{
    // The helpers' destructors call OpenGL, so they must run here, before the base class
    // destructor takes the context away.
    releaseGpu();
}

// Pausing stops the timer and the solver, not the drawing: a repaint that Qt asks for still shows
// the particles where they stand.
void MillionBallsWidget::pause(bool on)
{
    m_paused = on;
    updateTimer();
}

// Qt calls this once for each new context. An early return leaves m_initialised false, and
// painting, resizing and the setters then leave the GPU alone.
void MillionBallsWidget::initializeGL()
{
    QOpenGLContext *current = QOpenGLContext::currentContext();
    if (!current)
        return;
    if (current->format().version() < qMakePair(4, 3)) {
        qWarning() << "OpenGL 4.3+ requis.";
        return;
    }
    // Resolves the function pointers for the current context, so it has to come before the first
    // gl call below and before the helpers that borrow the same table.
    if (!initializeOpenGLFunctions())
        return;
    // A widget moved to another window gets a new context: what lived in the
    // old one goes with it and is built again in the new one.
    connect(current, &QOpenGLContext::aboutToBeDestroyed, this, &MillionBallsWidget::releaseGpu, Qt::UniqueConnection);

    m_domain = domainOf(width(), height());
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_PROGRAM_POINT_SIZE);
    glEnable(GL_BLEND);
    // The picture stays opaque: Qt composes the widget's framebuffer as
    // premultiplied, and a bright point over a lowered alpha would come out
    // as speckles of wrong colour.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    QOpenGLFunctions_4_3_Core *gl = this;
    m_solver = std::make_unique<FluidSolver>(gl);
    m_renderer = std::make_unique<ParticleRenderer>(gl);
    m_buffers = std::make_unique<ParticleBuffers>(gl);
    if (!m_buffers->reserve(m_settings.particleCount)
        || !m_buffers->rebuildGrid(m_domain, m_settings.smoothingRadius)) {
        qWarning().noquote() << QStringLiteral(
                                    "[MillionBallsWidget] Mémoire GPU insuffisante pour %1 "
                                    "particules: simulation arrêtée.")
                                    .arg(m_settings.particleCount);
        // The context is current here, so the state is dropped directly; releaseGpu would end with
        // doneCurrent while Qt is still initialising. This also frees the particle buffers when it
        // was the grid that failed.
        dropGpuState();
        return;
    }
    m_buffers->bind();
    m_initialised = true;
    reseed();
    // The time base starts after the set-up, so allocating and seeding do not count towards the
    // first step.
    m_clock.restart();
    m_lastFrameNs = m_clock.nsecsElapsed();
    updateTimer();
}

// Qt calls this with the context current. The cells keep their size and their number changes; the
// particles are not seeded again.
void MillionBallsWidget::resizeGL(int w, int h)
{
    if (!m_initialised)
        return;
    m_domain = domainOf(w, h);
    rebuildGrid(m_settings.smoothingRadius);
}

void MillionBallsWidget::paintGL()
{
    if (!m_initialised)
        return;
    const qint64 now = m_clock.nsecsElapsed();
    // Nanoseconds become seconds, held to 0.05: after a stall of 2 s the fluid advances by 0.05 s
    // instead of one huge step, while a 60 Hz frame of about 0.0167 s passes unchanged.
    const double dt = std::clamp(double(now - m_lastFrameNs) * 1e-9, 0.0, 0.05);
    m_lastFrameNs = now;

    if (!m_paused)
        m_solver->step(dt, m_settings.particleCount, m_domain, m_settings, *m_buffers);
    // The draw reads the storage binding points, so they are set again here, also when the solver
    // was skipped.
    m_buffers->bind();
    m_renderer->draw(m_settings.particleCount, m_domain, devicePixelRatioF(), m_settings);
}

void MillionBallsWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        pause(!m_paused);
        break;
    case Qt::Key_R:
        if (m_initialised) {
            // Key events arrive outside the OpenGL callbacks, so the upload has to make the
            // context current itself.
            makeCurrent();
            reseed();
            doneCurrent();
        }
        break;
    case Qt::Key_Plus:
        // A fifth more, and at least one: a fifth of four or fewer rounds
        // down to nothing, and the key would never grow a small count again.
        setParticleCount(std::max(m_settings.particleCount + 1, int(m_settings.particleCount * 1.2)));
        break;
    case Qt::Key_Minus:
        // Rounds down but stays at 1 or more: 100 becomes 83, and 1 would become 0 without the
        // lower bound.
        setParticleCount(std::max(1, int(m_settings.particleCount / 1.2)));
        break;
    default:
        break;
    }
    // The keys handled above are passed on to the base class too.
    QOpenGLWidget::keyPressEvent(event);
}

void MillionBallsWidget::releaseGpu()
{
    // This runs from the destructor and when a context is about to go, so there may be nothing
    // left to free, or nothing built yet.
    if (!m_solver && !m_renderer && !m_buffers)
        return;
    makeCurrent();
    dropGpuState();
    doneCurrent();
}

// Needs the context current. The flag falls first, so that updateTimer stops the timer before the
// pointers become null.
void MillionBallsWidget::dropGpuState()
{
    m_initialised = false;
    updateTimer();
    m_buffers.reset();
    m_renderer.reset();
    m_solver.reset();
}

bool MillionBallsWidget::rebuildGrid(double cellSize)
{
    const bool built = m_buffers->rebuildGrid(m_domain, cellSize);
    if (!built) {
        qWarning().noquote() << QStringLiteral(
                                    "[MillionBallsWidget] Grille de voisinage impossible à allouer "
                                    "(%1 x %2 px, cellules de %3 px): l'ancienne est conservée.")
                                    .arg(m_domain.width())
                                    .arg(m_domain.height())
                                    .arg(cellSize);
    }
    // Binds in both cases: after a success the binding points must take the new buffers, after a
    // failure the old ones are set again.
    m_buffers->bind();
    return built;
}

void MillionBallsWidget::reseed()
{
    m_buffers->upload(seedParticles(m_settings.particleCount, m_domain, m_settings.pointRadiusPx),
                      float(m_settings.restDensity));
}

void MillionBallsWidget::updateTimer()
{
    // Paused or without GPU state, nothing would be drawn anew: the timer
    // rests instead of spinning.
    if (m_initialised && !m_paused)
        m_repaintTimer->start();
    else
        m_repaintTimer->stop();
}

// A new count restarts the fluid, because the buffers are filled again from a seed. Without GPU
// state the count is just stored, and initializeGL allocates for it.
void MillionBallsWidget::setParticleCount(int value)
{
    int count = std::clamp(value, 1, maxParticleCount);
    if (m_initialised) {
        makeCurrent();
        if (!m_buffers->reserve(count)) {
            qWarning().noquote() << QStringLiteral(
                                        "[MillionBallsWidget] Mémoire GPU insuffisante pour %1 "
                                        "particules: la capacité reste de %2 particules.")
                                        .arg(count)
                                        .arg(m_buffers->capacity());
            // The refused reserve changed nothing, so the previous count still fits. The signal
            // below then reports that count, not the one asked for.
            count = m_settings.particleCount;
        }
        // Stored before reseed, which reads the count from the settings.
        m_settings.particleCount = count;
        m_buffers->bind();
        reseed();
        doneCurrent();
    }
    m_settings.particleCount = count;
    Q_EMIT particleCountChanged(count);
}

void MillionBallsWidget::setPointRadiusPx(double value)
{
    m_settings.pointRadiusPx = boundedSingle(value, 0.75f, 6.0f);
    Q_EMIT pointRadiusPxChanged(m_settings.pointRadiusPx);
}

void MillionBallsWidget::setDensityColoring(bool value)
{
    m_settings.densityColoring = value;
    Q_EMIT densityColoringChanged(value);
}

void MillionBallsWidget::setDensityMin(double value)
{
    m_settings.densityMin = value;
    Q_EMIT densityMinChanged(value);
}

void MillionBallsWidget::setDensityMax(double value)
{
    m_settings.densityMax = value;
    Q_EMIT densityMaxChanged(value);
}

void MillionBallsWidget::setDensityGamma(double value)
{
    m_settings.densityGamma = value;
    Q_EMIT densityGammaChanged(value);
}

void MillionBallsWidget::setWhiteBoost(double value)
{
    m_settings.whiteBoost = value;
    Q_EMIT whiteBoostChanged(value);
}

void MillionBallsWidget::setGravity(double value)
{
    m_settings.gravity = value;
    Q_EMIT gravityChanged(value);
}

void MillionBallsWidget::setSmoothingRadius(double value)
{
    // A radius whose grid the GPU cannot hold is refused: the neighbour
    // search needs cells at least as large as the radius.
    const double radius = boundedSingle(value, 2.0f, 64.0f);
    bool accepted = true;
    if (m_initialised) {
        makeCurrent();
        // The grid is rebuilt before the radius is stored, so that both change together or neither
        // does.
        accepted = rebuildGrid(radius);
        doneCurrent();
    }
    if (accepted)
        m_settings.smoothingRadius = radius;
    // Sent after a refusal too, with the radius still in force, so that a connected control can
    // return to it.
    Q_EMIT smoothingRadiusChanged(m_settings.smoothingRadius);
}

void MillionBallsWidget::setRestDensity(double value)
{
    // The solver is given the new value at the next step; the density buffer is filled with it at
    // the next seeding.
    m_settings.restDensity = std::max(value, 0.1);
    Q_EMIT restDensityChanged(m_settings.restDensity);
}

void MillionBallsWidget::setXsphViscosity(double value)
{
    m_settings.xsphViscosity = boundedSingle(value, 0.0f, 1.0f);
    Q_EMIT xsphViscosityChanged(m_settings.xsphViscosity);
}

void MillionBallsWidget::setCohesion(double value)
{
    m_settings.cohesion = boundedSingle(value, 0.0f, 5.0f);
    Q_EMIT cohesionChanged(m_settings.cohesion);
}

void MillionBallsWidget::setConstraintStiffness(double value)
{
    m_settings.constraintStiffness = boundedSingle(value, 0.0f, 0.5f);
    Q_EMIT constraintStiffnessChanged(m_settings.constraintStiffness);
}

void MillionBallsWidget::setConstraintExponent(double value)
{
    m_settings.constraintExponent = boundedSingle(value, 1.0f, 6.0f);
    Q_EMIT constraintExponentChanged(m_settings.constraintExponent);
}

void MillionBallsWidget::setSolverIterations(int value)
{
    m_settings.solverIterations = std::clamp(value, 1, 10);
    Q_EMIT solverIterationsChanged(m_settings.solverIterations);
}

void MillionBallsWidget::setMaxSubsteps(int value)
{
    m_settings.maxSubsteps = std::clamp(value, 1, 8);
    Q_EMIT maxSubstepsChanged(m_settings.maxSubsteps);
}

void MillionBallsWidget::setDrag(double value)
{
    m_settings.drag = boundedSingle(value, 0.0f, 1.0f);
    Q_EMIT dragChanged(m_settings.drag);
}

void MillionBallsWidget::setRestitution(double value)
{
    m_settings.restitution = boundedSingle(value, 0.0f, 1.0f);
    Q_EMIT restitutionChanged(m_settings.restitution);
}

void MillionBallsWidget::setWallFriction(double value)
{
    m_settings.wallFriction = boundedSingle(value, 0.0f, 1.0f);
    Q_EMIT wallFrictionChanged(m_settings.wallFriction);
}

void MillionBallsWidget::setMaxSpeed(double value)
{
    m_settings.maxSpeed = std::max(value, 50.0);
    Q_EMIT maxSpeedChanged(m_settings.maxSpeed);
}

void MillionBallsWidget::setWaveEnabled(bool value)
{
    m_settings.waveEnabled = value;
    Q_EMIT waveEnabledChanged(value);
}

void MillionBallsWidget::setWaveFrequencyHz(double value)
{
    m_settings.waveFrequencyHz = std::max(value, 0.0);
    Q_EMIT waveFrequencyHzChanged(m_settings.waveFrequencyHz);
}

void MillionBallsWidget::setWaveAmplitude(double value)
{
    m_settings.waveAmplitude = std::max(value, 0.0);
    Q_EMIT waveAmplitudeChanged(m_settings.waveAmplitude);
}

void MillionBallsWidget::setWaveBandPx(double value)
{
    m_settings.waveBandPx = std::max(value, 0.0);
    Q_EMIT waveBandPxChanged(m_settings.waveBandPx);
}

void MillionBallsWidget::setWaveVertical(bool value)
{
    m_settings.waveVertical = value;
    Q_EMIT waveVerticalChanged(value);
}

void MillionBallsWidget::setWaveCenter(const QPointF &value)
{
    m_settings.waveCenter = value;
    Q_EMIT waveCenterChanged(value);
}

void MillionBallsWidget::setWaveDirection(const QVector2D &value)
{
    // A vector too short to give a direction points along x; any other is
    // at least 1e-4 long and divides safely.
    QVector2D direction = value;
    if (direction.lengthSquared() < 1e-8f) {
        direction = QVector2D(1, 0);
    } else {
        // For example, (3, 4) has length 5 and becomes (0.6, 0.8). A vector within 1e-5 of unit
        // length is kept as it is, so setting a stored direction again does not change it by
        // rounding.
        const float length = direction.length();
        if (std::abs(length - 1.0f) > 1e-5f)
            direction /= length;
    }
    m_settings.waveDirection = direction;
    Q_EMIT waveDirectionChanged(direction);
}

void MillionBallsWidget::setWaveJitter(double value)
{
    m_settings.waveJitter = boundedSingle(value, 0.0f, 1.0f);
    Q_EMIT waveJitterChanged(m_settings.waveJitter);
}
