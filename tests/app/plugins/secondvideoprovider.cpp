#include "testprovider.h"

// A second provider of the type "Video": the host keeps the first one.
class SecondVideoProvider : public TestProvider
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IComInterfaceModelProvider_iid)
    Q_INTERFACES(IComInterfaceModelProvider)

public:
    QString entryType() override { return QStringLiteral("Video"); }
};

#include "secondvideoprovider.moc"
