// A plug-in that declares a provider but under another interface identifier:
// the provider discovery must not take it.
#include <QObject>

class OtherIidFactory : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.other.GeoServiceProviderFactory/6.0" FILE "otheriid.json")
};

#include "otheriid.moc"
