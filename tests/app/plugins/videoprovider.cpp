/*
 * Answers with the type "Video" and leaves all other behaviour to TestProvider.
 */
#include "testprovider.h"

class VideoProvider : public TestProvider
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IComInterfaceModelProvider_iid)
    Q_INTERFACES(IComInterfaceModelProvider)

public:
    QString entryType() override { return QStringLiteral("Video"); }
};

#include "videoprovider.moc"
