/*
 * Fills a tab widget from the device manager and empties it when the plug-ins are about to go.
 * buildTabs() runs in the constructor and again from showEvent(), which rebuilds only after
 * dropTabs() has set the flag they share.
 */
#include "debugandtuning.h"
#include "ui_debugandtuning.h"

#include <app/theme/thememanager.h>
#include <devicehost/devicemanager.h>

#include <QVBoxLayout>

DebugAndTuning::DebugAndTuning(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DebugAndTuning)
{
    // The page's panels are its own light design: kept whole in the dark
    // theme too, with the tuning widgets the plug-ins put on it.
    ThemeManager::keepOwnColors(this, QStringLiteral("light"));
    ui->setupUi(this);
    buildTabs();
}

DebugAndTuning::~DebugAndTuning()
{
    delete ui;
}

void DebugAndTuning::buildTabs()
{
    DeviceManager *manager = DeviceManager::instance();
    // Rebuilding comes through here again; the unique connection keeps one signal from calling
    // dropTabs() twice.
    connect(manager, &DeviceManager::pluginsAboutToUnload, this, &DebugAndTuning::dropTabs, Qt::UniqueConnection);
    const QStringList types = manager->types();
    for (const QString &type : types) {
        QWidget *tuning = manager->tuningWidget(type, nullptr);
        if (!tuning)
            continue;
        auto *wrapper = new QWidget(ui->tabWidget);
        auto *layout = new QVBoxLayout(wrapper);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(tuning);
        ui->tabWidget->addTab(wrapper, type);
    }
    m_tabsDropped = false;
}

void DebugAndTuning::dropTabs()
{
    while (ui->tabWidget->count() > 0) {
        QWidget *wrapper = ui->tabWidget->widget(0);
        ui->tabWidget->removeTab(0);
        // removeTab() only detaches the page; deleting the wrapper destroys the plug-in's widget
        // with it, while its code is still loaded.
        delete wrapper;
    }
    m_tabsDropped = true;
}

void DebugAndTuning::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_tabsDropped)
        buildTabs();
}
