#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

class QAbstractItemModel;
class QModelIndex;

// What a device card shows of one row, read through the model's role names
// so the cards work with any model that names its roles the same way.
struct DeviceCardRow
{
    QString usn;
    QString name;
    QString ip;
    bool selected = false;
    bool isConnected = false;
    QStringList videoInterfaces;
    QByteArray json;
    QVariant image;
    QString modelString;
    int conInterface = 0;
    bool udpBindOk = true;
    QString udpBindError;
    int updateStatus = 0;
    QString deviceVersion;
    QString latestVersion;
    QString updateDescription;
    bool officialVersion = true;

    // What the record in json says, read once with the row: a card is
    // painted often and asks these several times per paint.
    //
    // A device on the station's own subnet, as far as its record says: only
    // a JSON false in "hostSameSubnet" says otherwise.
    bool hostSameSubnet = true;
    // Whether joining the device's network makes sense: always unless the
    // record says same subnet with two different addresses.
    bool networkJoinEnabled = true;

    bool subnetMismatch() const { return isConnected && !hostSameSubnet; }
    bool udpBindFailed() const { return !udpBindOk; }
    int shownWarnings() const { return int(subnetMismatch()) + int(udpBindFailed()); }
    bool updateAvailable() const;

    // Sets what the record says from json.
    void readRecord();
};

// The model's role numbers for the names the cards read, looked up once from
// the first model met: a delegate serves one model.
class DeviceCardRoles
{
public:
    enum Name {
        Usn,
        NameText,
        Ip,
        Selected,
        IsConnected,
        VideoInterfaces,
        Json,
        Image,
        ModelString,
        ConInterface,
        UdpBindOk,
        UdpBindError,
        UpdateStatus,
        DeviceVersion,
        LatestVersion,
        UpdateDescription,
        OfficialVersion,
        NameCount
    };

    DeviceCardRoles();

    void resolve(const QAbstractItemModel *model);
    bool isResolved() const { return m_resolved; }
    int role(Name name) const { return m_roles[name]; }
    bool has(Name name) const { return m_roles[name] >= 0; }
    DeviceCardRow read(const QModelIndex &index) const;

    static int roleForName(const QHash<int, QByteArray> &roleNames, const QByteArray &name);

private:
    bool readable(const QModelIndex &index, Name name) const;
    QVariant value(const QModelIndex &index, Name name) const;

    bool m_resolved = false;
    std::array<int, NameCount> m_roles;
};
