#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

// The plug-in's object for QML, the singleton "Tessera" of the module
// "Tessera" 1.0: one per QML engine, made on the engine's first use of the
// type. It shows the map catalogue, adds and removes definitions, and moves
// the table store to another storage root.
class TesseraQmlBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList maps READ maps NOTIFY mapsChanged)
    Q_PROPERTY(QString storageRoot READ storageRoot WRITE setStorageRoot NOTIFY storageRootChanged)

public:
    explicit TesseraQmlBridge(QObject *parent = nullptr);
    ~TesseraQmlBridge() override;

    QVariantList maps() const { return m_maps; }
    QString storageRoot() const { return m_storageRoot; }
    // The map new zones are filed under when none is named: the first map of
    // the catalogue, "standard" when it is empty.
    QString defaultMapName() const { return m_defaultMapName; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE bool setStorageRoot(const QString &path);
    Q_INVOKABLE bool saveMap(const QString &name, const QString &url);
    Q_INVOKABLE bool removeMap(const QString &name);

Q_SIGNALS:
    void mapsChanged();
    void storageRootChanged();

private:
    void reloadMapDefinitions();
    static QString quobbaDbRoot();

    QVariantList m_maps;
    QString m_storageRoot;
    QString m_defaultMapName = QStringLiteral("standard");
};
