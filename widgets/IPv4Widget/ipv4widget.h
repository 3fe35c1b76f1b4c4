#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;

// Four small fields separated by dots for one IPv4 address. `ipAddress`
// follows the fields as the operator types, partial forms included; callers
// that need a usable address read `validAddress()`, which is empty unless all
// four fields hold a number from 0 to 255.
class IPv4Widget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY ipAddressChanged)

public:
    Q_INVOKABLE explicit IPv4Widget(QWidget *parent = nullptr);

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    QString ipAddress() const { return m_ipAddress; }
    void setIpAddress(const QString &address);

    // The address in canonical dotted form when every field is a valid
    // octet, else an empty string.
    QString validAddress() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void ipAddressChanged();
    void readOnlyChanged();
    void Changed();

public Q_SLOTS:
    void validateAndStyle();

protected:
    virtual void onReadOnlyChanged();
    virtual void onIpAddressChanged();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_readOnly = false;
    QString m_ipAddress;
    QList<QLineEdit *> m_edits;
};
