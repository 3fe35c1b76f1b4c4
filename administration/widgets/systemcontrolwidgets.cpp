/*
 * Takes the media service or the terminal core out of the client and hands it to a new widget,
 * once neither the client nor that component is null. The package update widget receives the
 * client itself, unchecked.
 */
#include "systemcontrolwidgets.h"

#include "media/mediaexplorerwidget.h"
#include "terminal/terminaltabswidget.h"
#include "updates/packageupdatewidget.h"

#include <administration/systemcontrolclient.h>

namespace SystemControlWidgets {

MediaExplorerWidget *createMediaExplorer(SystemControlClient *client, QWidget *parent)
{
    if (!client || !client->mediaService())
        return nullptr;
    return new MediaExplorerWidget(client->mediaService(), parent);
}

TerminalTabsWidget *createTerminalTabs(SystemControlClient *client, QWidget *parent)
{
    if (!client || !client->terminalCore())
        return nullptr;
    auto *tabs = new TerminalTabsWidget(client->terminalCore(), parent);
    // A child added to a parent already on screen stays hidden until it is shown.
    tabs->show();
    return tabs;
}

PackageUpdateWidget *createPackageUpdateWidget(SystemControlClient *client, const QString &sudoPassword,
                                               QWidget *parent)
{
    return new PackageUpdateWidget(client, sudoPassword, parent);
}

} // namespace SystemControlWidgets
