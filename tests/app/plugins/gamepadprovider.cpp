#include "testprovider.h"

// Like the gamepad plug-in: a model without a "context" property and no
// tuning or control widget.
class GamepadProvider : public TestProvider
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IComInterfaceModelProvider_iid)
    Q_INTERFACES(IComInterfaceModelProvider)

public:
    QString entryType() override { return QStringLiteral("Gamepad"); }
    QWidget *createTuningWidget(QWidget *) override { return nullptr; }
    QWidget *createControlWidget(QWidget *) override { return nullptr; }

protected:
    bool modelHasContext() const override { return false; }
};

#include "gamepadprovider.moc"
