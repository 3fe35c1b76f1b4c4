#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;

// A compact IPv4 entry: four fields of up to three digits between fixed
// dots, together the `ipAddress` property. An octet that is empty or past 255
// is only marked with a red border: the address follows the fields as they
// stand, partial forms included. A dot typed in a field moves to the next.
class IPWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY ipAddressChanged)

public:
    explicit IPWidget(QWidget *parent = nullptr);

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    QString ipAddress() const { return m_ipAddress; }
    void setIpAddress(const QString &address);

    QSize sizeHint() const override;

Q_SIGNALS:
    void ipAddressChanged();
    void readOnlyChanged();
    // The stored address, each time it was spread over the four fields.
    void ipChanged(const QString &address);

public Q_SLOTS:
    void validateAndStyle();

protected:
    virtual void applyReadOnly();
    virtual void updateFields();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_readOnly = false;
    QString m_ipAddress;
    QList<QLineEdit *> m_fields;
};
