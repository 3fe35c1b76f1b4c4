#pragma once

#include <QListWidget>
#include <QPointer>

#include <functional>

class PlusCardWidget;

// A list of card widgets whose last item is always a "+" card; a click on
// it asks the card factory for a new card, inserted before the "+". Cards
// can be reordered by dragging, and the "+" stays last.
class PlusListWidget : public QListWidget
{
    Q_OBJECT

public:
    using CardFactory = std::function<QWidget *(PlusListWidget *)>;

    Q_INVOKABLE explicit PlusListWidget(QWidget *parent = nullptr);
    ~PlusListWidget() override;

    void setCardFactory(CardFactory factory);
    QSize cardSize() const { return m_cardSize; }
    void setCardSize(const QSize &size);
    QListWidgetItem *plusItem() const { return m_plusItem; }

Q_SIGNALS:
    void plusClicked();

public Q_SLOTS:
    void onPlusClicked();
    void onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void ensurePlusCard();
    void keepPlusLast();
    void forgetPlus();
    int plusRow() const;

    QListWidgetItem *m_plusItem = nullptr;
    QPointer<PlusCardWidget> m_plusCard;
    CardFactory m_cardFactory;
    QSize m_cardSize {200, 220};
    bool m_removingPlus = false;
    bool m_movingPlus = false;
};
