/*
 * Declares the fluid widget: its settings as Qt properties, the OpenGL and key handlers, and the
 * GPU objects it owns. A property write goes through a setter that stores the accepted value in
 * m_settings and emits it; the getters read the same struct. The GPU objects come with
 * initializeGL and go with the context, while the settings and the pause flag outlast them, so a
 * new context starts from the current settings. As with other widgets, calls belong on the GUI
 * thread.
 */
#pragma once

#include "fluidsettings.h"

#include <QElapsedTimer>
#include <QOpenGLFunctions_4_3_Core>
#include <QOpenGLWidget>
#include <QPointF>
#include <QSizeF>
#include <QVector2D>

#include <memory>

// Forward declarations are enough for the pointers below, as long as the constructor and
// destructor are defined where the helpers are complete types.
class FluidSolver;
class ParticleBuffers;
class ParticleRenderer;
class QTimer;

// A two-dimensional particle fluid simulated and drawn entirely on the GPU
// (position-based fluid in compute shaders, drawn as round points). Space
// pauses, R re-seeds, + and - change the particle count by a fifth.
class MillionBallsWidget
    : public QOpenGLWidget
    , protected QOpenGLFunctions_4_3_Core
{
    Q_OBJECT
    Q_PROPERTY(int particleCount READ particleCount WRITE setParticleCount NOTIFY particleCountChanged)
    Q_PROPERTY(double pointRadiusPx READ pointRadiusPx WRITE setPointRadiusPx NOTIFY pointRadiusPxChanged)
    Q_PROPERTY(bool densityColoring READ densityColoring WRITE setDensityColoring NOTIFY densityColoringChanged)
    Q_PROPERTY(double densityMin READ densityMin WRITE setDensityMin NOTIFY densityMinChanged)
    Q_PROPERTY(double densityMax READ densityMax WRITE setDensityMax NOTIFY densityMaxChanged)
    Q_PROPERTY(double densityGamma READ densityGamma WRITE setDensityGamma NOTIFY densityGammaChanged)
    Q_PROPERTY(double whiteBoost READ whiteBoost WRITE setWhiteBoost NOTIFY whiteBoostChanged)
    Q_PROPERTY(double gravity READ gravity WRITE setGravity NOTIFY gravityChanged)
    Q_PROPERTY(double smoothingRadius READ smoothingRadius WRITE setSmoothingRadius NOTIFY smoothingRadiusChanged)
    Q_PROPERTY(double restDensity READ restDensity WRITE setRestDensity NOTIFY restDensityChanged)
    Q_PROPERTY(double xsphViscosity READ xsphViscosity WRITE setXsphViscosity NOTIFY xsphViscosityChanged)
    Q_PROPERTY(double cohesion READ cohesion WRITE setCohesion NOTIFY cohesionChanged)
    Q_PROPERTY(double constraintStiffness READ constraintStiffness WRITE setConstraintStiffness NOTIFY
                   constraintStiffnessChanged)
    Q_PROPERTY(
        double constraintExponent READ constraintExponent WRITE setConstraintExponent NOTIFY constraintExponentChanged)
    Q_PROPERTY(int solverIterations READ solverIterations WRITE setSolverIterations NOTIFY solverIterationsChanged)
    Q_PROPERTY(int maxSubsteps READ maxSubsteps WRITE setMaxSubsteps NOTIFY maxSubstepsChanged)
    Q_PROPERTY(double drag READ drag WRITE setDrag NOTIFY dragChanged)
    Q_PROPERTY(double restitution READ restitution WRITE setRestitution NOTIFY restitutionChanged)
    Q_PROPERTY(double wallFriction READ wallFriction WRITE setWallFriction NOTIFY wallFrictionChanged)
    Q_PROPERTY(double maxSpeed READ maxSpeed WRITE setMaxSpeed NOTIFY maxSpeedChanged)
    Q_PROPERTY(bool waveEnabled READ waveEnabled WRITE setWaveEnabled NOTIFY waveEnabledChanged)
    Q_PROPERTY(double waveFrequencyHz READ waveFrequencyHz WRITE setWaveFrequencyHz NOTIFY waveFrequencyHzChanged)
    Q_PROPERTY(double waveAmplitude READ waveAmplitude WRITE setWaveAmplitude NOTIFY waveAmplitudeChanged)
    Q_PROPERTY(double waveBandPx READ waveBandPx WRITE setWaveBandPx NOTIFY waveBandPxChanged)
    Q_PROPERTY(bool waveVertical READ waveVertical WRITE setWaveVertical NOTIFY waveVerticalChanged)
    Q_PROPERTY(QPointF waveCenter READ waveCenter WRITE setWaveCenter NOTIFY waveCenterChanged)
    Q_PROPERTY(QVector2D waveDirection READ waveDirection WRITE setWaveDirection NOTIFY waveDirectionChanged)
    Q_PROPERTY(double waveJitter READ waveJitter WRITE setWaveJitter NOTIFY waveJitterChanged)

public:
    // More particles than the GPU buffers are sized for in one piece on
    // ordinary hardware; also keeps the headroom arithmetic inside int.
    static constexpr int maxParticleCount = 2000000;

    // Q_INVOKABLE lets QMetaObject::newInstance create the widget from its meta-object.
    Q_INVOKABLE explicit MillionBallsWidget(QWidget *parent = nullptr);
    // Defined in the source file, because unique_ptr needs the complete helper types to delete
    // them.
    ~MillionBallsWidget() override;

    // May be called before there is GPU state: the flag is kept and decides whether the timer
    // starts later.
    Q_INVOKABLE void pause(bool on);
    Q_INVOKABLE bool paused() const { return m_paused; }

    // The count in force, which can differ from the last one asked for if that was out of bounds
    // or refused by the GPU.
    int particleCount() const { return m_settings.particleCount; }
    // Bounded to 1..maxParticleCount. With GPU state present it re-seeds the fluid, even when the
    // count stays the same.
    void setParticleCount(int value);
    double pointRadiusPx() const { return m_settings.pointRadiusPx; }
    // Bounded to 0.75..6. The renderer gets the new value with the next frame, while the
    // per-particle radius buffer keeps the old one until the next seeding.
    void setPointRadiusPx(double value);
    bool densityColoring() const { return m_settings.densityColoring; }
    void setDensityColoring(bool value);
    double densityMin() const { return m_settings.densityMin; }
    // From here to setGravity the values are stored as given, without bounds.
    void setDensityMin(double value);
    double densityMax() const { return m_settings.densityMax; }
    void setDensityMax(double value);
    double densityGamma() const { return m_settings.densityGamma; }
    void setDensityGamma(double value);
    double whiteBoost() const { return m_settings.whiteBoost; }
    void setWhiteBoost(double value);
    double gravity() const { return m_settings.gravity; }
    void setGravity(double value);
    double smoothingRadius() const { return m_settings.smoothingRadius; }
    // Bounded to 2..64. The radius is also the grid's cell size, so this reallocates the grid when
    // there is GPU state, and keeps the old radius if that fails.
    void setSmoothingRadius(double value);
    double restDensity() const { return m_settings.restDensity; }
    // At least 0.1, with no upper bound.
    void setRestDensity(double value);
    double xsphViscosity() const { return m_settings.xsphViscosity; }
    // Bounded to 0..1.
    void setXsphViscosity(double value);
    double cohesion() const { return m_settings.cohesion; }
    // Bounded to 0..5.
    void setCohesion(double value);
    double constraintStiffness() const { return m_settings.constraintStiffness; }
    // Bounded to 0..0.5.
    void setConstraintStiffness(double value);
    double constraintExponent() const { return m_settings.constraintExponent; }
    // Bounded to 1..6.
    void setConstraintExponent(double value);
    int solverIterations() const { return m_settings.solverIterations; }
    // Bounded to 1..10.
    void setSolverIterations(int value);
    int maxSubsteps() const { return m_settings.maxSubsteps; }
    // Bounded to 1..8.
    void setMaxSubsteps(int value);
    double drag() const { return m_settings.drag; }
    // Bounded to 0..1, as are restitution and wall friction below.
    void setDrag(double value);
    double restitution() const { return m_settings.restitution; }
    void setRestitution(double value);
    double wallFriction() const { return m_settings.wallFriction; }
    void setWallFriction(double value);
    double maxSpeed() const { return m_settings.maxSpeed; }
    // At least 50, with no upper bound.
    void setMaxSpeed(double value);
    bool waveEnabled() const { return m_settings.waveEnabled; }
    void setWaveEnabled(bool value);
    double waveFrequencyHz() const { return m_settings.waveFrequencyHz; }
    // A negative value becomes 0; the same holds for the wave's amplitude and band.
    void setWaveFrequencyHz(double value);
    double waveAmplitude() const { return m_settings.waveAmplitude; }
    void setWaveAmplitude(double value);
    double waveBandPx() const { return m_settings.waveBandPx; }
    void setWaveBandPx(double value);
    bool waveVertical() const { return m_settings.waveVertical; }
    void setWaveVertical(bool value);
    QPointF waveCenter() const { return m_settings.waveCenter; }
    // Stored as given, without a check against the domain.
    void setWaveCenter(const QPointF &value);
    QVector2D waveDirection() const { return m_settings.waveDirection; }
    // Stored at unit length; a vector too short to have a direction becomes (1, 0).
    void setWaveDirection(const QVector2D &value);
    double waveJitter() const { return m_settings.waveJitter; }
    // Bounded to 0..1.
    void setWaveJitter(double value);

Q_SIGNALS:
    // The setters emit on every call, changed or not, with the value that was stored. A slot that
    // sets the same property again without a check of its own would therefore recurse without end.
    void particleCountChanged(int);
    void pointRadiusPxChanged(double);
    void densityColoringChanged(bool);
    void densityMinChanged(double);
    void densityMaxChanged(double);
    void densityGammaChanged(double);
    void whiteBoostChanged(double);
    void gravityChanged(double);
    void smoothingRadiusChanged(double);
    void restDensityChanged(double);
    void xsphViscosityChanged(double);
    void cohesionChanged(double);
    void constraintStiffnessChanged(double);
    void constraintExponentChanged(double);
    void solverIterationsChanged(int);
    void maxSubstepsChanged(int);
    void dragChanged(double);
    void restitutionChanged(double);
    void wallFrictionChanged(double);
    void maxSpeedChanged(double);
    void waveEnabledChanged(bool);
    void waveFrequencyHzChanged(double);
    void waveAmplitudeChanged(double);
    void waveBandPxChanged(double);
    void waveVerticalChanged(bool);
    void waveCenterChanged(QPointF);
    void waveDirectionChanged(QVector2D);
    void waveJitterChanged(double);

protected:
    // Qt calls this and the next two with the context current.
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Makes the context current itself and releases it afterwards, for use outside the OpenGL
    // callbacks.
    void releaseGpu();
    // Expects the context to be current already and leaves it so.
    void dropGpuState();
    // Needs the context current; false when the old grid was kept.
    bool rebuildGrid(double cellSize);
    // Needs the context current and buffers with room for particleCount.
    void reseed();
    // To be called after a change to m_initialised or m_paused, the two flags that decide whether
    // frames are requested.
    void updateTimer();

    FluidSettings m_settings;
    // Checked before the three GPU objects below are used, as they are null while it is false.
    bool m_initialised = false;
    bool m_paused = false;
    // The widget's size in logical pixels, each side at least 1.
    QSizeF m_domain = QSizeF(1, 1);
    QElapsedTimer m_clock;
    // Reading of m_clock at the last painted frame, or at the end of the set-up before the first
    // one.
    qint64 m_lastFrameNs = 0;
    // A child of the widget, so Qt deletes it.
    QTimer *m_repaintTimer = nullptr;
    // These three are built with a pointer to this widget's OpenGL functions, so they must not
    // outlive it.
    std::unique_ptr<ParticleBuffers> m_buffers;
    std::unique_ptr<FluidSolver> m_solver;
    std::unique_ptr<ParticleRenderer> m_renderer;
};
