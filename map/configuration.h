#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// The main window's configuration page: a stack of pages between a "<" and a
// ">" button that wrap around, and below it a bar with one dot per page and
// the current page's icon and title. The dots only show where the operator
// is; the buttons change pages.
class Configuration : public QWidget
{
    Q_OBJECT

public:
    explicit Configuration(QWidget *parent = nullptr);

    // Appends PAGE with its title and the image at ICONPATH (none when empty);
    // the first page becomes current. A null page is ignored. TITLEKEY is the
    // untranslated title (QT_TR_NOOP in this class's context): it is
    // translated each time it is shown, so a change of language reaches it.
    void addPage(QWidget *page, const char *titleKey, const QString &iconPath);

protected:
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void onRadioToggled(bool checked);
    void on_pushButtonPrevious_clicked();
    void on_pushButtonNext_clicked();

private:
    struct ConfigurationPage
    {
        QRadioButton *radio = nullptr;
        QWidget *page = nullptr;
        QByteArray titleKey;
        QString iconPath;
    };

    void buildForm();
    void retranslateUi();
    void showPageInfo(const ConfigurationPage &page);
    // Checks the radio of the page STEP pages away from the current one.
    void stepPage(int step);

    QList<ConfigurationPage> m_pages;
    QPushButton *m_pushButtonPrevious = nullptr;
    QPushButton *m_pushButtonNext = nullptr;
    QStackedWidget *m_stackedCentralWidget = nullptr;
    QHBoxLayout *m_radioButtonLayout = nullptr;
    QLabel *m_labelIcon = nullptr;
    QLabel *m_labelDescription = nullptr;
};
