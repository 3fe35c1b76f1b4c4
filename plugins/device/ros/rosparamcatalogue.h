#pragma once

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

class RosBridgeClient;

// The ROS 2 parameters of every node of the onboard computer, discovered
// through a rosbridge client of its own each time that client connects, kept
// by full name ("/node/name"), and the operator's edits queued and written
// back node by node.
class RosParamCatalogue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString filterConfigFile READ filterConfigFile WRITE setFilterConfigFile NOTIFY filterConfigFileChanged)
    Q_PROPERTY(QUrl rosUrl READ rosUrl WRITE setRosUrl NOTIFY rosUrlChanged)

public:
    struct ParamInfo
    {
        QString node;
        QString name;
        QString type;
        QVariant value;
    };

    explicit RosParamCatalogue(QObject *parent = nullptr);
    ~RosParamCatalogue() override;

    QString filterConfigFile() const { return m_filterConfigFile; }
    void setFilterConfigFile(const QString &path);
    QUrl rosUrl() const { return m_rosUrl; }
    void setRosUrl(const QUrl &url);

    void refresh();
    // Queues VALUE made into the type the parameter was declared with; a
    // value that cannot be made into it is refused (valueRefused), and an
    // edit queued before it for the parameter is withdrawn, so that saving
    // never writes a value the operator has since replaced.
    void queueValue(const QString &fullName, const QVariant &value);
    void savePending();
    const QMap<QString, ParamInfo> &parameters() const { return m_parameters; }

    static QVariant fromParameterValue(const QJsonObject &value);
    static QJsonObject toParameterValue(const QVariant &value);

    virtual void recreateClient();

Q_SIGNALS:
    void parameterDiscovered(const QString &fullName, const RosParamCatalogue::ParamInfo &info);
    void parameterQueued(const QString &fullName, const QVariant &newValue);
    void catalogueReady();
    // VALUE cannot be written as the ROS 2 type TYPECODE the parameter was
    // declared with: nothing is queued for it.
    void valueRefused(const QString &fullName, const QVariant &value, int typeCode);
    void filterConfigFileChanged();
    void rosUrlChanged();

private:
    void discoverNode(const QString &node);
    void nodeFinished();

    QString m_filterConfigFile;
    QUrl m_rosUrl;
    QPointer<RosBridgeClient> m_client;
    QMap<QString, ParamInfo> m_parameters;
    QHash<QString, QJsonObject> m_pending;
    // The ROS 2 type code each parameter was declared with: its descriptor's,
    // or its value's when the descriptor gives none.
    QHash<QString, int> m_declaredTypes;
    int m_nodesInProgress = 0;
    // Each discovery and each client has its own number: answers to an
    // earlier one are dropped, so they can neither end the current count
    // early nor come from a server no longer asked.
    quint64 m_discovery = 0;
};

Q_DECLARE_METATYPE(RosParamCatalogue::ParamInfo)
