#pragma once

#include <QVariantList>
#include <QVariantMap>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

// The small form in which the operator names a drawn zone, picks its top zoom
// and the elevation option, reads the estimates, starts the download and
// follows it. It knows neither the tile plug-in nor the zone file: requests
// leave through its signals, the download's news come back to its slots.
class ZoneConfigWidget : public QWidget
{
    Q_OBJECT

public:
    enum class ZoneFormState { Ready, Downloading, Done };
    Q_ENUM(ZoneFormState)

    explicit ZoneConfigWidget(QWidget *parent = nullptr);

    void configureZone(const QVariantList &ring, double lonMin, double latMin, double lonMax, double latMax, int mapId,
                       const QString &name);
    void requestPlan();
    void setFormState(ZoneFormState state);
    ZoneFormState formState() const { return m_state; }
    void resetProgress();

    static QString formatKilometres(double metres);

Q_SIGNALS:
    void planRequested(const QVariantList &ring, int mapId, int maxZoom, bool withElevation, double lonMin,
                       double latMin, double lonMax, double latMax);
    void startDownloadRequested(const QVariantList &ring, const QString &name, int maxZoom, int mapId,
                                bool withElevation, double lonMin, double latMin, double lonMax, double latMax);
    void zoneCompleted(const QString &downloadId, const QVariantList &ring, const QString &name, int maxZoom,
                       const QStringList &files, int mapId, int diskSize);
    void canceled();
    void downloadToastRequested(const QString &message);

public Q_SLOTS:
    void handleDownloadStarted(const QString &id, const QVariantMap &meta);
    // Each layer's bar and line follow its own tiles: what is on disk of
    // what was planned, and what failed, so that a layer whose tiles all
    // failed never reads as done.
    void handleDownloadCounts(const QString &id, const QVariantMap &counts);
    void handleDownloadFinished(const QString &id, bool ok, const QString &errorString);
    void applyPlanResult(const QVariantMap &plan);
    void onStartClicked();
    void onCancelClicked();
    void onFinishClicked();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void buildForm();
    void updateAreaHint();
    void updateEstimateHint();
    // One layer's bar and line: DONE of PLANNED on disk, FAILED not had.
    static void showLayer(QProgressBar *bar, QLabel *line, const QString &counted, qint64 done, qint64 planned,
                          qint64 failed);

    QLabel *m_labelStateHint = nullptr;
    QLabel *m_labelTileEstimates = nullptr;
    QLabel *m_labelAreaHint = nullptr;
    QLineEdit *m_lineEditMapName = nullptr;
    QSpinBox *m_spinBoxZoomLevel = nullptr;
    QCheckBox *m_checkBoxEnableElevation = nullptr;
    QProgressBar *m_progressBarDownloadMap = nullptr;
    QLabel *m_labelRemainTileMap = nullptr;
    QProgressBar *m_progressBarDownloadElevation = nullptr;
    QLabel *m_labelRemainTileElevation = nullptr;
    QPushButton *m_pushButtonCancel = nullptr;
    QPushButton *m_pushButtonStart = nullptr;
    QPushButton *m_pushButtonFinish = nullptr;

    QVariantList m_ring;
    double m_lonMin = 0.0;
    double m_latMin = 0.0;
    double m_lonMax = 0.0;
    double m_latMax = 0.0;
    int m_mapId = 0;
    ZoneFormState m_state = ZoneFormState::Ready;
    QString m_downloadId;
};
