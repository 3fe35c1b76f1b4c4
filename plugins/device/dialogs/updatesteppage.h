#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The update dialog's step page: a header with the board and the target
// version, the five steps with the current one highlighted, and a progress
// card with the stage, the progress bar and the status of the current step.
// It only presents; the dialog drives it.
class UpdateStepPage : public QWidget
{
    // Its texts are the update dialog's.
    Q_DECLARE_TR_FUNCTIONS(AutoUpdateDialog)

public:
    enum class Step { Connect, Download, Upload, Verify, Install, Done };

    UpdateStepPage(const QString &boardAddress, const QString &version, QWidget *parent = nullptr);

    void showStep(Step step);
    // The flow ended on the step shown: the close button is the way out.
    void showError(const QString &status);
    // A transfer of DONE out of TOTAL bytes; a busy bar without a total.
    void showTransfer(qint64 done, qint64 total, const QString &statusPattern);
    void setStatus(const QString &status);

    QPushButton *closeButton() const { return m_close; }
    QString status() const;

private:
    void highlight(int item);
    static void highlightLook(QLabel *item, bool selected);
    void setFailedLook(bool failed);
    void setBusy();
    void setPercent(int value);

    QLabel *m_badge = nullptr;
    QLabel *m_stage = nullptr;
    QLabel *m_successPin = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_close = nullptr;
    QList<QLabel *> m_items;
};
