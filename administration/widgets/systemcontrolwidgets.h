#pragma once

class MediaExplorerWidget;
class PackageUpdateWidget;
class QString;
class QWidget;
class SystemControlClient;
class TerminalTabsWidget;

// The widgets that work on a system-control client's components, for the
// device plug-in: the program's own build of the administration has no
// widgets, so these factories live beside the widgets rather than in the
// client. Each returns null, and builds nothing, before the client is ready.
// The caller owns the result (through PARENT when given); it holds the
// client's components without owning them and must go before them, at the
// client's next aboutToReload.
namespace SystemControlWidgets {

MediaExplorerWidget *createMediaExplorer(SystemControlClient *client, QWidget *parent);
// Opens one more shell on the onboard computer, and shows the tabs at once.
TerminalTabsWidget *createTerminalTabs(SystemControlClient *client, QWidget *parent);
// The package update tab; unlike the others it is built before the client is
// ready and binds itself at each session.
PackageUpdateWidget *createPackageUpdateWidget(SystemControlClient *client, const QString &sudoPassword,
                                               QWidget *parent);

} // namespace SystemControlWidgets
