/*
 * Gives a host canned answers and leaves traces a test can read back. The model and delegate are
 * made once and handed out again while they live; each widget request builds a new one. Dynamic
 * properties on the provider carry data both ways between the test and these methods.
 */
#include "testprovider.h"

#include <QJsonObject>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QWidget>

void ContextModel::setContext(const QString &context)
{
    if (context == m_context)
        return;
    m_context = context;
    Q_EMIT contextChanged();
}

void ContextModel::setAutoDetect(bool enabled)
{
    if (enabled == m_autoDetect)
        return;
    m_autoDetect = enabled;
    Q_EMIT autoDetectChanged();
}

QObject *TestProvider::createModel(QString context, QObject *parent)
{
    // Later calls ignore their context and parent. The pointer is a QPointer, so a model deleted
    // with its parent reads as null here and is built anew.
    if (m_model)
        return m_model;
    setProperty("firstContext", context);
    if (modelHasContext()) {
        auto *model = new ContextModel(parent);
        model->setContext(context);
        // Connected after the first setContext, so the initial context is not announced. The
        // property is read at each change, so a test may switch it later.
        connect(model, &ContextModel::contextChanged, this, [this] {
            if (property("announceOnContext").toBool())
                Q_EMIT selectedInterfacesChanged(
                    {}, QJsonArray {QJsonObject {{"context", m_model->property("context").toString()}}});
        });
        m_model = model;
    } else {
        m_model = new QStringListModel(parent);
    }
    return m_model;
}

QStyledItemDelegate *TestProvider::createDelegate(QObject *parent)
{
    if (!m_delegate)
        m_delegate = new QStyledItemDelegate(parent);
    return m_delegate;
}

void TestProvider::selectedInterfaces(QList<IComInterface *> &selectedIfaces, QJsonArray &info)
{
    selectedIfaces.clear();
    info = QJsonArray();
}

QWidget *TestProvider::createConfigurationWindow(QWidget *parent)
{
    auto *window = new QWidget(parent);
    // With the type "Video" the name is "VideoConfigurationWindow".
    window->setObjectName(entryType() + QStringLiteral("ConfigurationWindow"));
    return window;
}

QWidget *TestProvider::createTuningWidget(QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(entryType() + QStringLiteral("TuningWidget"));
    return widget;
}

QWidget *TestProvider::createControlWidget(QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(entryType() + QStringLiteral("ControlWidget"));
    return widget;
}

QJsonObject TestProvider::services()
{
    return property("servicesJson").toJsonObject();
}

void TestProvider::setServices(const QJsonObject &services)
{
    setProperty("receivedServices", services);
    // An unset property reads as 0, so the first call stores 1.
    setProperty("mergeCount", property("mergeCount").toInt() + 1);
}

QIcon TestProvider::icon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}
