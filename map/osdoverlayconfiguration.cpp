/*
 * Builds a page of two stacked parts, a thin bar without content and an area with a centred
 * loading text; nothing changes after construction.
 */
#include <map/osdoverlayconfiguration.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

OsdOverlayConfiguration::OsdOverlayConfiguration(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *topBar = new QWidget(this);
    auto *topLayout = new QHBoxLayout(topBar);
    topLayout->setContentsMargins(6, 4, 6, 4);
    topLayout->setSpacing(6);
    layout->addWidget(topBar);

    auto *content = new QWidget(this);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    contentLayout->addWidget(new QLabel(tr("Chargement de l'éditeur…"), content), 0, Qt::AlignCenter);
    // The stretch factor of 1 gives all spare height to the content, so the bar above keeps its
    // natural size.
    layout->addWidget(content, 1);
}

void OsdOverlayConfiguration::onDesignerInitialized()
{
}
