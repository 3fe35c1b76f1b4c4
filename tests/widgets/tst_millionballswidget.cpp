/*
 * Runs the particle view on a real OpenGL 4.3 context and checks the simulation by reading the
 * particles' positions back from the GPU. Scene does this work: it shows the view, waits for
 * frames and copies the storage buffer, so started() must succeed before positions mean anything.
 * Around it stand tests that need no frames, for the bounds of the properties, the keys, the
 * number of substeps and the seeding. The GPU tests share one rule: after a fall, a resize or a
 * new count, no particle may lie beyond the walls. Two more cover buffers or grids too large for
 * the GPU, where the old state must survive.
 */
#include <widgets/MillionBallsWidget/fluidsolver.h>
#include <widgets/MillionBallsWidget/millionballswidget.h>
#include <widgets/MillionBallsWidget/particlebuffers.h>
#include <widgets/MillionBallsWidget/particleseeder.h>

#include <QOpenGLContext>
#include <QOpenGLFunctions_4_3_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <vector>

namespace {

// A shown particle view whose positions are read back from the storage
// buffer it binds at 0, as the GPU left them after its last frame.
struct Scene
{
    // Both are set before the view is shown, so the first seeding already uses this count and this
    // size.
    explicit Scene(int particles, QSize size = QSize(400, 300))
    {
        view.setParticleCount(particles);
        view.resize(size);
    }
    bool started()
    {
        // Created before show(), because a frame may be swapped while the exposure is awaited.
        // Without that count, wait() would need yet another frame.
        QSignalSpy frames(&view, &QOpenGLWidget::frameSwapped);
        view.show();
        return QTest::qWaitForWindowExposed(&view) && (frames.count() > 0 || frames.wait(10000));
    }
    bool framesPass(int count)
    {
        QSignalSpy frames(&view, &QOpenGLWidget::frameSwapped);
        QTest::qWait(0);
        // wait() returns at the next frame or after a second, so a slow machine gets up to 100
        // such turns before the result is false.
        for (int tries = 0; tries < 100 && frames.count() < count; ++tries)
            frames.wait(1000);
        return frames.count() >= count;
    }
    std::vector<QVector2D> positions()
    {
        // The queries below act on whichever context is current, so the view's own must be made
        // current first and released at the end.
        view.makeCurrent();
        auto *gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_4_3_Core>(view.context());
        GLint buffer = 0;
        // The buffer is looked up at every call, as a larger particle count may have replaced it
        // since the last one. Zero means that nothing is bound, and the caller gets an empty list.
        gl->glGetIntegeri_v(GL_SHADER_STORAGE_BUFFER_BINDING, 0, &buffer);
        std::vector<QVector2D> read(std::size_t(view.particleCount()));
        if (buffer != 0) {
            // Binds the general target only; the view's binding at index 0 is left as it was.
            gl->glBindBuffer(GL_SHADER_STORAGE_BUFFER, GLuint(buffer));
            gl->glGetBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, GLsizeiptr(read.size() * sizeof(QVector2D)),
                                   read.data());
        }
        view.doneCurrent();
        return buffer != 0 ? read : std::vector<QVector2D>();
    }
    // Despite the name, a larger result means lower on the screen, since y grows downwards. An
    // empty read gives 0 instead of a division by zero.
    double meanHeight()
    {
        const std::vector<QVector2D> read = positions();
        double sum = 0;
        for (const QVector2D &p : read)
            sum += p.y();
        return read.empty() ? 0 : sum / double(read.size());
    }
    // How many particles lie outside the domain kept clear of the walls by
    // their radius (or are not numbers at all).
    int outside(float radius)
    {
        const float slack = 1e-3f;
        const float w = float(view.width()), h = float(view.height());
        int count = 0;
        for (const QVector2D &p : positions()) {
            // Written as a test for being inside, because any comparison with a value that is not
            // a number is false: such a particle is then counted as outside.
            const bool in = p.x() >= radius - slack && p.x() <= w - radius + slack && p.y() >= radius - slack
                            && p.y() <= h - radius + slack;
            count += in ? 0 : 1;
        }
        return count;
    }

    MillionBallsWidget view;
};

} // namespace

class TestMillionBallsWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createdByClassName()
    {
        QScopedPointer<QObject> object(MillionBallsWidget::staticMetaObject.newInstance());
        auto *view = qobject_cast<MillionBallsWidget *>(object.data());
        QVERIFY(view);
        QCOMPARE(view->particleCount(), 100000);
        QCOMPARE(view->smoothingRadius(), 12.0);
        QCOMPARE(view->waveDirection(), QVector2D(1, 0));
        QVERIFY(!view->paused());
        QCOMPARE(view->minimumSize(), QSize(320, 240));
    }

    void propertyWritesAreBoundedAndAlwaysAnnounced_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("count 0") << QByteArray("particleCount") << QVariant(0) << QVariant(1);
        QTest::newRow("count -5") << QByteArray("particleCount") << QVariant(-5) << QVariant(1);
        QTest::newRow("count capped") << QByteArray("particleCount") << QVariant(50000000)
                                      << QVariant(MillionBallsWidget::maxParticleCount);
        // 100000 is also the starting value, so this row checks that a write which changes nothing
        // is announced.
        QTest::newRow("count unchanged") << QByteArray("particleCount") << QVariant(100000) << QVariant(100000);
        QTest::newRow("radius high") << QByteArray("pointRadiusPx") << QVariant(10.0) << QVariant(6.0);
        QTest::newRow("radius low") << QByteArray("pointRadiusPx") << QVariant(0.1) << QVariant(0.75);
        QTest::newRow("smoothing high") << QByteArray("smoothingRadius") << QVariant(100.0) << QVariant(64.0);
        QTest::newRow("smoothing low") << QByteArray("smoothingRadius") << QVariant(1.0) << QVariant(2.0);
        // The value is kept in single precision and reads back as the double nearest to that, not
        // as 0.03.
        QTest::newRow("viscosity single") << QByteArray("xsphViscosity") << QVariant(0.03) << QVariant(double(0.03f));
        QTest::newRow("rest density") << QByteArray("restDensity") << QVariant(0.0) << QVariant(0.1);
        QTest::newRow("iterations") << QByteArray("solverIterations") << QVariant(20) << QVariant(10);
        QTest::newRow("substeps") << QByteArray("maxSubsteps") << QVariant(0) << QVariant(1);
        QTest::newRow("max speed") << QByteArray("maxSpeed") << QVariant(10.0) << QVariant(50.0);
        QTest::newRow("frequency") << QByteArray("waveFrequencyHz") << QVariant(-1.0) << QVariant(0.0);
        QTest::newRow("gravity as is") << QByteArray("gravity") << QVariant(-5.5) << QVariant(-5.5);
        // A vector of no length has no direction to scale, so the default along x is taken.
        QTest::newRow("direction null") << QByteArray("waveDirection") << QVariant(QVector2D(0, 0))
                                        << QVariant(QVector2D(1, 0));
        // The length is 5, so (3, 4) is stored as (0.6, 0.8).
        QTest::newRow("direction scaled")
            << QByteArray("waveDirection") << QVariant(QVector2D(3, 4)) << QVariant(QVector2D(0.6f, 0.8f));
    }
    void propertyWritesAreBoundedAndAlwaysAnnounced()
    {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, written);
        QFETCH(QVariant, stored);
        MillionBallsWidget view;
        // The change signal is found from the property's name, which lets one test body serve all
        // the rows.
        const QMetaProperty property = view.metaObject()->property(view.metaObject()->indexOfProperty(name));
        QSignalSpy changed(&view, property.notifySignal());
        QVERIFY(view.setProperty(name, written));
        QCOMPARE(view.property(name), stored);
        QVERIFY(view.setProperty(name, stored));
        // The second write stores what was already there and still sends a signal. A control that
        // showed the refused number is thus told to go back to the bounded one.
        QCOMPARE(changed.count(), 2);
        // The signal carries the bounded value, not the one written.
        QCOMPARE(changed.at(1).at(0), stored);
    }

    void plusAndMinusKeys_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        // A fifth of a small count rounds down to nothing: the key adds one.
        QTest::newRow("plus below five") << 4 << int(Qt::Key_Plus) << 5;
        QTest::newRow("plus on one") << 1 << int(Qt::Key_Plus) << 2;
        QTest::newRow("plus") << 100 << int(Qt::Key_Plus) << 120;
        QTest::newRow("minus one") << 1 << int(Qt::Key_Minus) << 1;
        // Minus undoes plus: 120 goes back to 100, where taking off a fifth would leave 96.
        QTest::newRow("minus") << 120 << int(Qt::Key_Minus) << 100;
        QTest::newRow("plus at the cap") << MillionBallsWidget::maxParticleCount << int(Qt::Key_Plus)
                                         << MillionBallsWidget::maxParticleCount;
    }
    void plusAndMinusKeys()
    {
        QFETCH(int, count);
        QFETCH(int, key);
        QFETCH(int, expected);
        MillionBallsWidget view;
        view.setParticleCount(count);
        QTest::keyClick(&view, Qt::Key(key));
        QCOMPARE(view.particleCount(), expected);
    }

    void substepCount_data()
    {
        QTest::addColumn<double>("maxSpeed");
        QTest::addColumn<double>("dt");
        QTest::addColumn<int>("cap");
        QTest::addColumn<int>("expected");
        // 2500 * 0.016 is a way of 40 in one frame, which calls for more steps than the cap of 3,
        // or the 8 of the next row, allows.
        QTest::newRow("defaults capped") << 2500.0 << 0.016 << 3 << 3;
        QTest::newRow("wider cap") << 2500.0 << 0.016 << 8 << 8;
        QTest::newRow("one substep") << 2500.0 << 0.016 << 1 << 1;
        // The way is only 1.6, below the 2.0 passed as second argument, and still two substeps of
        // 0.8 are expected. The cap of 8 plays no part.
        QTest::newRow("slow") << 100.0 << 0.016 << 8 << 2;
        // Nothing moves in no time, but the count never falls to zero.
        QTest::newRow("no time") << 2500.0 << 0.0 << 3 << 1;
    }
    void substepCount()
    {
        QFETCH(double, maxSpeed);
        QFETCH(double, dt);
        QFETCH(int, cap);
        QFETCH(int, expected);
        QCOMPARE(FluidSolver::substepCount(maxSpeed, 2.0, dt, cap), expected);
    }

    void seedFillsTheUpperHalfThenAnywhere()
    {
        const QSizeF domain(100, 100);
        const ParticleSeed seed = seedParticles(500, domain, 2);
        QCOMPARE(seed.radius, 2.0f);
        QCOMPARE(int(seed.positions.size()), 500);
        // 24 columns (int(100 / 3.8) - 2) by 13 rows (int(50 / 3.8)).
        const float spacing = 3.8f;
        // The lattice starts one spacing inside the margin: 2 + 3.8 = 5.8. Rows have no scatter in
        // y, whereas x may be shifted by up to 0.2.
        QCOMPARE(seed.positions[0].y(), 2.0f + spacing);
        QVERIFY(seed.positions[0].x() >= 2.0f + spacing && seed.positions[0].x() <= 2.0f + spacing + 0.2f);
        // With 24 columns, index 24 opens the second row, at 2 + 2 * 3.8 = 9.6.
        QCOMPARE(seed.positions[24].y(), 2.0f + 2 * spacing);
        // 24 * 13 = 312 places, so index 311 is the last of the lattice; its row is at 2 + 13 *
        // 3.8 = 51.4. The other 188 particles may be anywhere between the margins of 2 and 98
        // checked below.
        QVERIFY(seed.positions[311].y() <= 52.0f);
        for (const QVector2D &p : seed.positions) {
            QVERIFY(p.x() >= 2 && p.x() <= 98);
            QVERIFY(p.y() >= 2 && p.y() <= 98);
        }
    }

    void stepKeepsEveryParticleInside()
    {
        Scene scene(3000);
        QVERIFY(scene.started());
        // An unbound buffer would give an empty list, so this also proves that the read-back works
        // before the later checks rely on it.
        QCOMPARE(int(scene.positions().size()), 3000);
        const double seeded = scene.meanHeight();
        // Gravity pulls the lattice down; the walls and the solver keep it in.
        QTRY_VERIFY_WITH_TIMEOUT(scene.meanHeight() > seeded + 20, 20000);
        QCOMPARE(scene.outside(2), 0);
    }

    void shrinkingPushesParticlesBackInside()
    {
        Scene scene(4000, QSize(600, 400));
        QVERIFY(scene.started());
        // The particles must first have sunk: a mean of 250 is close to the new height of 260, so
        // the shrinking leaves some to be pushed back.
        QTRY_VERIFY_WITH_TIMEOUT(scene.meanHeight() > 250, 20000);
        scene.view.resize(360, 260);
        // The new size reaches the simulation through the frames drawn after it, so the positions
        // are read only once a few have passed.
        QVERIFY(scene.framesPass(3));
        QCOMPARE(scene.outside(2), 0);
    }

    void growingTheCountReseedsIntoLargerBuffers()
    {
        Scene scene(2000);
        QVERIFY(scene.started());
        QSignalSpy changed(&scene.view, &MillionBallsWidget::particleCountChanged);
        scene.view.setParticleCount(6000);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 6000);
        QVERIFY(scene.framesPass(3));
        // The read covers the new count, so it takes in the particles that were added; the check
        // below shows that they too were placed within the walls.
        QCOMPARE(int(scene.positions().size()), 6000);
        QCOMPARE(scene.outside(2), 0);
    }

    // Mesa lets a shader storage block hold 128 MiB: larger buffers are
    // refused before the GPU is asked, and what was there stays in use.
    void refusedGrowthKeepsTheBuffers()
    {
        Scene scene(1000);
        QVERIFY(scene.started());
        scene.view.makeCurrent();
        auto *gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_4_3_Core>(scene.view.context());
        GLint64 blockBytes = 0;
        gl->glGetInteger64v(GL_MAX_SHADER_STORAGE_BLOCK_SIZE, &blockBytes);
        {
            // Lives in a block of its own, so that it is destroyed while the context is still
            // current.
            ParticleBuffers buffers(gl);
            QVERIFY(buffers.reserve(1000));
            // A tenth is added to the request as room to grow. That is why 1090 fits without a new
            // allocation, and a request for 10 does not shrink anything.
            QCOMPARE(buffers.capacity(), 1100);
            QVERIFY(buffers.reserve(1090));
            QVERIFY(buffers.reserve(10));
            QCOMPARE(buffers.capacity(), 1100);
            // At 8 bytes a position, this count alone fills the largest block allowed, before the
            // extra tenth is added.
            QVERIFY(!buffers.reserve(int(blockBytes / 8)));
            // Adding a tenth to the largest int would overflow it, so this request has to be
            // turned down and not wrap round to a small size.
            QVERIFY(!buffers.reserve(std::numeric_limits<int>::max()));
            QCOMPARE(buffers.capacity(), 1100);
        }
        scene.view.doneCurrent();
    }

    void refusedGridKeepsTheRadius()
    {
        Scene scene(3000, QSize(1500, 900));
        QVERIFY(scene.started());
        QSignalSpy changed(&scene.view, &MillionBallsWidget::smoothingRadiusChanged);
        // 750 x 450 cells of 192 slots: more than a storage block holds.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[MillionBallsWidget\\] Grille de voisinage "));
        // The warning announced above has to appear during the test, or the test fails. A radius
        // of 2 would need 750 * 450 * 192 = 64,800,000 slots.
        scene.view.setSmoothingRadius(2);
        QCOMPARE(scene.view.smoothingRadius(), 12.0);
        // The refusal is announced with the radius that was kept, so whoever shows the value can
        // go back to 12.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDouble(), 12.0);
        // A refusal must not block later writes: 20 needs 75 by 45 cells, far fewer than before,
        // and is taken.
        scene.view.setSmoothingRadius(20);
        QCOMPARE(scene.view.smoothingRadius(), 20.0);
        QVERIFY(scene.framesPass(3));
        QCOMPARE(scene.outside(2), 0);
    }

    void pauseStopsTheSimulation()
    {
        Scene scene(3000);
        QVERIFY(scene.started());
        QVERIFY(scene.framesPass(2));
        scene.view.pause(true);
        QVERIFY(scene.view.paused());
        const std::vector<QVector2D> before = scene.positions();
        // Asks for a frame explicitly, since a paused view need not draw by itself. The positions
        // must be the same after it, to the last bit.
        scene.view.update();
        QVERIFY(scene.framesPass(1));
        QVERIFY(scene.positions() == before);
        // Space switches the pause off again, and the changed positions below show that the
        // simulation resumes and not only the flag.
        QTest::keyClick(&scene.view, Qt::Key_Space);
        QVERIFY(!scene.view.paused());
        QVERIFY(scene.framesPass(2));
        QVERIFY(scene.positions() != before);
    }
};

QTEST_MAIN(TestMillionBallsWidget)
#include "tst_millionballswidget.moc"
