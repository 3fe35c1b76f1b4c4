#pragma once

#include <QToolButton>

// A tool button that pops up a widget of the caller's (a panel, a form)
// instead of a list of menu entries, placed above or below the button and
// aligned on its left edge, right edge or centre, shifted by a pixel offset.
class WidgetToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(PositionVertical verticalPosition READ verticalPosition WRITE setVerticalPosition NOTIFY
                   verticalPositionChanged)
    Q_PROPERTY(PositionHorizontal horizontalPosition READ horizontalPosition WRITE setHorizontalPosition NOTIFY
                   horizontalPositionChanged)
    Q_PROPERTY(int offsetX READ offsetX WRITE setOffsetX NOTIFY offsetXChanged)
    Q_PROPERTY(int offsetY READ offsetY WRITE setOffsetY NOTIFY offsetYChanged)

public:
    enum PositionVertical { Haut = 0, Bas = 1 };
    Q_ENUM(PositionVertical)
    enum PositionHorizontal { Gauche = 0, Droite = 1, Centre = 2 };
    Q_ENUM(PositionHorizontal)

    explicit WidgetToolButton(QWidget *parent = nullptr);

    PositionVertical verticalPosition() const { return m_verticalPosition; }
    void setVerticalPosition(PositionVertical position);
    PositionHorizontal horizontalPosition() const { return m_horizontalPosition; }
    void setHorizontalPosition(PositionHorizontal position);
    int offsetX() const { return m_offsetX; }
    void setOffsetX(int offset);
    int offsetY() const { return m_offsetY; }
    void setOffsetY(int offset);

    Q_INVOKABLE void setWidgetMenu(QWidget *customWidget);
    Q_INVOKABLE void hideMenu();
    Q_INVOKABLE void setMenuVisible(bool visible);

Q_SIGNALS:
    void verticalPositionChanged();
    void horizontalPositionChanged();
    void offsetXChanged();
    void offsetYChanged();

private:
    PositionVertical m_verticalPosition = Bas;
    PositionHorizontal m_horizontalPosition = Centre;
    int m_offsetX = 0;
    int m_offsetY = 0;
};
