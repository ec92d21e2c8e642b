#pragma once

#include <QRect>
#include <QWidget>

// What every page container of the multi editor offers the window: the zone
// it shows, an update that redraws it from that zone of the edited multi,
// and showing at its page place or parking out of sight. Containers are
// created on first show and kept, hidden, until the window closes.
class SetupPage : public QWidget {
    Q_OBJECT
public:
    explicit SetupPage(QWidget* parent = nullptr) : QWidget(parent) {}

    // The zone (0 to 15) the page shows.
    int ZIndex = 0;
    // Where RestoreMe puts the page.
    QRect Place;

    // Redraws the page's controls with zone ZIndex of the edited multi.
    virtual void Update() {}
    // Moves the page to its place and size and shows it.
    virtual void RestoreMe()
    {
        setGeometry(Place);
        show();
    }
    // Hides the page and parks it above the window.
    virtual void HideMe()
    {
        hide();
        setGeometry(x(), -1001, 10, 10);
    }
};

// A page whose controls are built elsewhere: so far it shows nothing.
class EmptySetupPage : public SetupPage {
    Q_OBJECT
public:
    using SetupPage::SetupPage;
};
