#pragma once

#include <QWidget>

// The page that will hold the editor of the on-screen-display overlays: for
// now an empty top bar over a loading text.
class OsdOverlayConfiguration : public QWidget
{
    Q_OBJECT

public:
    explicit OsdOverlayConfiguration(QWidget *parent = nullptr);

public Q_SLOTS:
    // Called when the editor is up; the page has nothing to swap in yet.
    void onDesignerInitialized();
};
