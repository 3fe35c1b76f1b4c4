// Two overlays stacked over a picture-in-picture switch, as the control page
// stacks them over its video, at an operator's 1366 x 768 in the light theme.
// The picture is kept when ORVANTA_SCREENSHOT_DIR names a folder.
#define QTEST_QPA_MOUSE_HANDLING

#include <app/thememanager.h>
#include <control/overlay/overlaywidget.h>
#include <widgets/PiPSwitchWidget/pipswitchwidget.h>
#include <widgets/ResizableContainer/resizablecontainer.h>
#include <widgets/toggle/qtoggle.h>

#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Stands in for a video view: a plain coloured picture.
class FakeVideo : public QWidget
{
public:
    FakeVideo(QColor top, QColor bottom)
        : m_top(top)
        , m_bottom(bottom)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, m_top);
        gradient.setColorAt(1, m_bottom);
        painter.fillRect(rect(), gradient);
    }

private:
    QColor m_top;
    QColor m_bottom;
};

} // namespace

class TestOverlayLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stackedOverlaysOverTheVideo()
    {
        ThemeManager::instance()->installAppEventFilter();
        QVERIFY(ThemeManager::instance()->applyTheme(QStringLiteral("light")));

        QWidget page;
        page.resize(1366, 768);
        auto *command = new OverlayWidget(&page);
        command->resize(page.size());
        command->setOverlayChildrenClickThrough(true);
        command->setOverlayUi(QStringLiteral(":/overlays/look/command.ui"));
        auto *status = new OverlayWidget(command);
        status->setOverlayChildrenClickThrough(true);
        status->setOverlayUi(QStringLiteral(":/overlays/look/status.ui"));
        auto *pip = new PiPSwitchWidget(status);
        pip->setViews(new FakeVideo(QColor(40, 110, 170), QColor(20, 60, 40)),
                      new FakeVideo(QColor(150, 60, 40), QColor(60, 20, 20)));
        status->setMappedChildProperty(QStringLiteral("*"), QStringLiteral("PLATFORM_HEADING_ANGLE"),
                                       QStringLiteral("271.5°"));
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        // The operator switches the inset on with the command overlay's toggle.
        auto *toggle = qobject_cast<QToggle *>(command->findChildWidget(QStringLiteral("togglePip")));
        QVERIFY(toggle);
        QObject::connect(toggle, &QToggle::checkedChanged, pip, &PiPSwitchWidget::setPipEnabled);
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, toggle->mapTo(&page, toggle->rect().center()));
        QTRY_VERIFY(pip->pipEnabled());
        auto *inset = pip->findChild<ResizableContainer *>(QStringLiteral("pipContainer"));
        QTRY_VERIFY(inset->isVisible());

        const QImage shot = page.grab().toImage();
        const QString folder = qEnvironmentVariableIsSet("ORVANTA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("ORVANTA_SCREENSHOT_DIR")
                                   : QDir::tempPath();
        QVERIFY(shot.save(QDir(folder).filePath(QStringLiteral("overlays-light-1366x768.png"))));

        // The video shows through both forms where they have nothing: the
        // light theme must not paint the forms' backgrounds.
        const QColor middle = shot.pixelColor(400, 384);
        QVERIFY2(middle.blue() > middle.red() + 20, qPrintable(middle.name()));
        // The inset sits in the bottom-right corner with its yellow frame.
        const QPoint insetCorner = inset->mapTo(&page, QPoint(inset->width() / 2, inset->height() - 1));
        const QColor frame = shot.pixelColor(insetCorner);
        QVERIFY2(frame.red() > 200 && frame.green() > 200 && frame.blue() < 80, qPrintable(frame.name()));
        // Its corner controls are translucent triangles over the inset's view,
        // not squares of the theme's window colour.
        auto *handle = inset->findChild<QWidget *>(QStringLiteral("resizeHandle"));
        const QColor underHandle = shot.pixelColor(
            handle->mapTo(&page, QPoint(handle->width() - 2, handle->height() - 2)));
        QVERIFY2(underHandle.red() > underHandle.blue() + 40 && underHandle.green() < 120,
                 qPrintable(underHandle.name()));
        // And the operator still reaches a control of the outer form.
        auto *photo = qobject_cast<QPushButton *>(command->findChildWidget(QStringLiteral("pushButtonPhoto")));
        QSignalSpy clicked(photo, &QPushButton::clicked);
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, photo->mapTo(&page, photo->rect().center()));
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(TestOverlayLook)
#include "tst_overlaylook.moc"
