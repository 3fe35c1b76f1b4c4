#include <QObject>

// A Qt plug-in of another interface: loads, but is not a device provider.
class OtherPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "fr.talvek.SomethingElse/1.0")
};

#include "otheriid.moc"
