/*
 * Draws a frameless, translucent window holding one card and animates it with two timers and a
 * looping opacity animation. The constructor builds the widgets first, since the timers, effects
 * and event filter attach to them. A new progress value moves the bar through the class's own
 * change signal and, at 100, ends in finished(). The reticle is an overlay outside the layout, so
 * an event filter on the card keeps it aligned.
 */
#include "skelvanesplashscreen.h"

#include "cardshadow.h"
#include "trackingtargetwidget.h"

#include <app/appconstants.h>

#include <QCoreApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QSpacerItem>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The tick and the step are the same span, 30 ms and 0.03 s, so the reticle's ages and lifetimes
// count in seconds. Change both together.
constexpr int reticleTickMs = 30;
constexpr double reticleStep = 0.03;
constexpr int dotsTickMs = 350;
constexpr int captureDelayMs = 200;
constexpr int glowHalfCycleMs = 1800;
// Matches the 18px border radius in cardStyle; the shadow's corners would part from the card's if
// only one changed.
constexpr qreal cardRadius = 18;
constexpr qreal shadowBlur = 40;
const QPoint shadowOffset(0, 14);
// The card's own background is about 210/255 opaque, and its shadow is cast
// by that much of it.
const QColor shadowColor(12, 21, 28, 90 * 210 / 255);

// The # selectors match the object names given in buildForm(); a name changed on one side alone
// silently loses its style.
const char *const cardStyle = R"(QWidget#card {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:1,
        stop:0 rgba(15, 26, 35, 210), stop:0.5 rgba(20, 31, 42, 205), stop:1 rgba(11, 17, 23, 215));
    border: 1px solid rgba(110, 200, 215, 80);
    border-radius: 18px;
}
QWidget#logoWrap {
    background: transparent;
}
QLabel#subtitleLabel {
    color: #8FA7B6;
    font-size: 11px;
    letter-spacing: 3px;
}
QLabel#statusLabel {
    color: #8AA3B2;
    font-size: 11px;
}
QFrame#accentLine {
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #6EC8D7, stop:1 #2F4F63);
    border-radius: 2px;
}
QProgressBar {
    border: none;
    border-radius: 6px;
    background: #1A2A36;
    height: 10px;
}
QProgressBar::chunk {
    border-radius: 6px;
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #6EC8D7, stop:1 #3B6A83);
})";

// The 130px radius is half of the label's fixed 260 pixel side, which rounds it to a circle.
const char *const glowStyle =
    "background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, "
    "stop:0 rgba(110, 200, 215, 140), stop:0.6 rgba(110, 200, 215, 40), "
    "stop:1 rgba(110, 200, 215, 0));\nborder-radius: 130px;";

// Shared by every splash of the process, as the status text's dots are.
int dotCounter = 0;

} // namespace

SkelvaneSplashScreen::SkelvaneSplashScreen(QWidget *parent)
    : QWidget(parent)
{
    buildForm();

    m_progressBar->setValue(m_progressValue);
    connect(this, &SkelvaneSplashScreen::progressValueChanged, this,
            [this] { m_progressBar->setValue(m_progressValue); });

    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Setting flags replaces the earlier ones, so windowFlags() is joined in to keep the frameless
    // hint.
    setWindowFlags(windowFlags() | Qt::SplashScreen | Qt::WindowStaysOnTopHint);

    // The card's drop shadow is drawn by the splash beneath the card from a
    // picture made once: a shadow effect on the card would blur the whole
    // card again for every frame of the reticle.
    m_card->installEventFilter(this);
    // A child of the card but in no layout: placeTracking() sizes it now and again on the card's
    // events. It must exist before the card receives its first Resize or Show.
    m_tracking = new TrackingTargetWidget(m_card);
    m_tracking->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tracking->setAttribute(Qt::WA_TranslucentBackground);
    placeTracking();
    m_tracking->raise();
    auto *reticleTimer = new QTimer(this);
    connect(reticleTimer, &QTimer::timeout, this, [this] { m_tracking->advance(reticleStep); });
    reticleTimer->start(reticleTickMs);

    auto *logoOpacity = new QGraphicsOpacityEffect(m_logoLabel);
    logoOpacity->setOpacity(0.88);
    m_logoLabel->setGraphicsEffect(logoOpacity);

    auto *glowOpacity = new QGraphicsOpacityEffect(m_logoGlow);
    m_logoGlow->setGraphicsEffect(glowOpacity);
    auto *pulse = new QSequentialAnimationGroup(this);
    // The pulse rises from 0.35 to 0.85 and falls back, so each loop of 3.6 s starts where the
    // last one ended, without a jump.
    for (const auto &[from, to] : {std::pair {0.35, 0.85}, std::pair {0.85, 0.35}}) {
        auto *step = new QPropertyAnimation(glowOpacity, "opacity", pulse);
        step->setStartValue(from);
        step->setEndValue(to);
        step->setDuration(glowHalfCycleMs);
        step->setEasingCurve(QEasingCurve::InOutSine);
        pulse->addAnimation(step);
    }
    pulse->setLoopCount(-1);
    pulse->start();

    // Taken once, before dots are added: each tick rebuilds the text from this base instead of
    // lengthening it. A status text set elsewhere would be replaced at the next tick.
    const QString base = m_statusLabel->text();
    auto *dots = new QTimer(this);
    connect(dots, &QTimer::timeout, this, [this, base] {
        // Runs 1, 2, 3, 0 from a fresh start, so the dots grow to three and vanish every 1.4 s.
        dotCounter = (dotCounter + 1) % 4;
        m_statusLabel->setText(base + QString(dotCounter, QLatin1Char('.')));
    });
    dots->start(dotsTickMs);

    const QString capture = qEnvironmentVariable("OV_SPLASH_CAPTURE");
    if (!capture.isEmpty()) {
        m_capturePath = capture;
        m_capturePending = true;
    }
}

void SkelvaneSplashScreen::buildForm()
{
    setObjectName(QStringLiteral("SkelvaneSplashScreen"));
    resize(760, 420);
    setWindowTitle(tr("Orvanta"));

    auto *rootLayout = new QGridLayout(this);
    rootLayout->setObjectName(QStringLiteral("rootLayout"));
    rootLayout->setContentsMargins(18, 18, 18, 18);

    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("card"));
    m_card->setStyleSheet(QString::fromUtf8(cardStyle));
    rootLayout->addWidget(m_card, 0, 0);

    auto *cardLayout = new QVBoxLayout(m_card);
    cardLayout->setObjectName(QStringLiteral("cardLayout"));
    cardLayout->setSpacing(12);
    cardLayout->setContentsMargins(28, 26, 28, 24);

    m_logoWrap = new QWidget(m_card);
    m_logoWrap->setObjectName(QStringLiteral("logoWrap"));
    auto *logoLayout = new QGridLayout(m_logoWrap);
    logoLayout->setObjectName(QStringLiteral("logoLayout"));
    logoLayout->setContentsMargins(0, 0, 0, 0);

    m_logoGlow = new QLabel(m_logoWrap);
    m_logoGlow->setObjectName(QStringLiteral("logoGlow"));
    m_logoGlow->setFixedSize(260, 260);
    m_logoGlow->setStyleSheet(QString::fromUtf8(glowStyle));
    logoLayout->addWidget(m_logoGlow, 0, 0, Qt::AlignCenter);

    m_logoLabel = new QLabel(m_logoWrap);
    m_logoLabel->setObjectName(QStringLiteral("logoLabel"));
    m_logoLabel->setMaximumSize(320, 200);
    m_logoLabel->setStyleSheet(QStringLiteral("background-color: transparent;"));
    m_logoLabel->setPixmap(QPixmap(QLatin1String(AppConstants::logoWhiteSvg)));
    m_logoLabel->setScaledContents(true);
    // Shares the grid cell with the glow and, created after it, stacks above it.
    logoLayout->addWidget(m_logoLabel, 0, 0, Qt::AlignCenter);
    cardLayout->addWidget(m_logoWrap);

    m_subtitleLabel = new QLabel(tr("OPERATIONAL OMBRIX SUITE"), m_card);
    m_subtitleLabel->setObjectName(QStringLiteral("subtitleLabel"));
    m_subtitleLabel->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(m_subtitleLabel);

    cardLayout->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_accentLine = new QFrame(m_card);
    m_accentLine->setObjectName(QStringLiteral("accentLine"));
    m_accentLine->setFrameShape(QFrame::NoFrame);
    m_accentLine->setMinimumSize(0, 3);
    m_accentLine->setMaximumSize(16777215, 3);
    cardLayout->addWidget(m_accentLine);

    m_progressBar = new QProgressBar(m_card);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    cardLayout->addWidget(m_progressBar);

    m_statusLabel = new QLabel(tr("Initializing"), m_card);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cardLayout->addWidget(m_statusLabel);
}

int SkelvaneSplashScreen::progressValue() const
{
    return m_progressValue;
}

// Tells listeners of the new value before finished() can fire, so the bar already stands at 100 by
// then. An unchanged value returns early, so setting 100 twice in a row emits finished() once.
void SkelvaneSplashScreen::setProgressValue(int value)
{
    if (value == m_progressValue)
        return;
    m_progressValue = value;
    Q_EMIT progressValueChanged();
    onProgressValueChanged();
}

void SkelvaneSplashScreen::onProgressValueChanged()
{
    // Only an exact 100 counts as the end; a larger value emits nothing here.
    if (m_progressValue == 100)
        Q_EMIT finished();
}

// The overlay covers the card from its origin, so the logo area's geometry, which is in card
// coordinates, serves as the target without conversion.
void SkelvaneSplashScreen::placeTracking()
{
    m_tracking->setGeometry(m_card->rect());
    m_tracking->setTarget(QRectF(m_logoWrap->geometry()));
    m_tracking->update();
}

bool SkelvaneSplashScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only watched, not consumed, so the card still handles its own resize and show.
    if (watched == m_card && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeTracking();
    return QWidget::eventFilter(watched, event);
}

// Reuses the shadow picture until the card's size changes; the first paint finds it null and makes
// it.
void SkelvaneSplashScreen::paintEvent(QPaintEvent *)
{
    const QRect card = m_card->geometry();
    if (m_shadow.isNull() || m_shadowCard != card.size()) {
        m_shadow = CardShadow::render(card.size(), cardRadius, shadowBlur, shadowColor);
        m_shadowCard = card.size();
    }
    QPainter painter(this);
    // Half the picture's excess over the card, for each side. With a picture 80 pixels wider and
    // taller, the margin is 40, so a card at (18, 18) gets its shadow at (-22, -8), 14 pixels
    // below centre.
    const QPoint margin((m_shadow.width() - card.width()) / 2, (m_shadow.height() - card.height()) / 2);
    painter.drawPixmap(card.topLeft() + shadowOffset - margin, m_shadow);
}

void SkelvaneSplashScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_capturePending || m_capturePath.isEmpty())
        return;
    // Cleared first, so hiding and showing the splash again starts no second capture.
    m_capturePending = false;
    QTimer::singleShot(captureDelayMs, this, &SkelvaneSplashScreen::captureAndQuit);
}

void SkelvaneSplashScreen::captureAndQuit()
{
    // Showing a splash screen lets Qt process events before the program's
    // event loop runs; on a busy machine the capture can come then, and an
    // exit asked before the loop runs is lost: the program would never end.
    if (QThread::currentThread()->loopLevel() == 0) {
        // Level 0 means no event loop runs in this thread yet; the check repeats every 200 ms
        // until one does.
        QTimer::singleShot(captureDelayMs, this, &SkelvaneSplashScreen::captureAndQuit);
        return;
    }
    const QPixmap picture = grab();
    if (!picture.isNull())
        picture.save(m_capturePath);
    QCoreApplication::exit(0);
}
