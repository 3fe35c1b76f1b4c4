#pragma once

#include <QLineEdit>
#include <QString>

// An IPv4 address with a prefix length, of which only the last number can be
// edited: the network part before it and the "/PREFIX" after it are fixed,
// and the number stays within 1 to 254.
class IpCidrLineEdit : public QLineEdit
{
public:
    explicit IpCidrLineEdit(QWidget *parent = nullptr);

    // Sets the fixed parts and the number, then rebuilds the text.
    void setParts(const QString &head, int prefixLength, int hostNumber);
    void setPrefixLength(int prefixLength);

    // The head followed by the number, or empty without a number.
    QString address() const;
    bool hasHost() const { return m_hasHost; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void rebuild();
    void onTextEdited(const QString &text);
    void confineCursor();

    QString m_head;
    QString m_tail;
    int m_hostNumber = 1;
    bool m_hasHost = false;
    bool m_rewriting = false;
};
