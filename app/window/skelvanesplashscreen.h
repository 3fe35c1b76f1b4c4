#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;
class TrackingTargetWidget;

// The card shown between the building of the main window and its first
// showing: the product logo over a pulsing glow, the tagline, a progress bar
// that follows the main window's start-up value, an animated status text and
// a tracking reticle around the logo. It announces finished() when the
// progress reaches 100.
//
// With OV_SPLASH_CAPTURE naming a file, it saves a picture of itself there
// shortly after it first shows and ends the program.
class SkelvaneSplashScreen : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int progressValue READ progressValue WRITE setProgressValue NOTIFY progressValueChanged STORED true)

public:
    explicit SkelvaneSplashScreen(QWidget *parent = nullptr);

    int progressValue() const;
    void setProgressValue(int value);

    bool eventFilter(QObject *watched, QEvent *event) override;

    TrackingTargetWidget *trackingTarget() const { return m_tracking; }

Q_SIGNALS:
    void progressValueChanged();
    void finished();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    virtual void onProgressValueChanged();

private:
    void buildForm();
    void placeTracking();
    void captureAndQuit();

    int m_progressValue = 0;
    QWidget *m_card = nullptr;
    QWidget *m_logoWrap = nullptr;
    QLabel *m_logoGlow = nullptr;
    QLabel *m_logoLabel = nullptr;
    QLabel *m_subtitleLabel = nullptr;
    QFrame *m_accentLine = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_statusLabel = nullptr;
    QString m_capturePath;
    bool m_capturePending = false;
    TrackingTargetWidget *m_tracking = nullptr;
    QPixmap m_shadow;
    QSize m_shadowCard;
};
