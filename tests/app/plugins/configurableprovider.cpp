#include "testprovider.h"

// A provider whose entry type is read from ORVANTA_TEST_PROVIDER_TYPE when it
// is asked: empty (refused by the host) when the variable is not set.
class ConfigurableProvider : public TestProvider
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IComInterfaceModelProvider_iid)
    Q_INTERFACES(IComInterfaceModelProvider)

public:
    QString entryType() override { return qEnvironmentVariable("ORVANTA_TEST_PROVIDER_TYPE"); }
};

#include "configurableprovider.moc"
