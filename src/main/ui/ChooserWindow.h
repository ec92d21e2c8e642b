#pragma once

#include "app/ui/ViewWindow.h"
#include "device/NRPN_Module.h"
#include "main/ui/WindowKeys.h"

#include <QColor>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>

// What the floating choosers (programs, songs, key maps, arpeggiator presets)
// do alike: activated, a chooser takes the keyboard focus and has the next
// parameter message carry its whole address, since the messages its picks
// send may follow others of another page; its keys go to the editor's shared
// window keys; every resize after the first lays its controls out again
// (Self::ResizeMe); it paints one background colour.
template <typename Self, typename Base = QWidget>
class ChooserWindow : public ViewWindow<Base> {
protected:
    // A request for the one window W (a SharedWindow): a W that is shown is
    // already running for its opener, so it is only retargeted and raised,
    // and null is returned; one that is not shown is left over from a run
    // that never showed it and ends. Else a fresh W, retargeted, for the
    // caller to run; null when it went meanwhile (its first listing yields
    // to the event loop, where a quit may end it).
    template <typename W, typename Retarget>
    static W* ForRequest(Retarget retarget)
    {
        W* window = W::existing();
        if (window && window->isVisible()) {
            retarget(*window);
            window->raise();
            window->activateWindow();
            return nullptr;
        }
        delete window;
        const QPointer<W> fresh(&W::instance());
        if (fresh)
            retarget(*fresh);
        return fresh.data();
    }

    ChooserWindow(const QColor& background, Qt::WindowFlags flags)
        : ViewWindow<Base>(nullptr, flags), background_(background)
    {
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            this->setFocus();
            NRPN_Module::NRPN_1 = 0;
        }
        return ViewWindow<Base>::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
            event->accept();
        else
            Base::keyPressEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        Base::resizeEvent(event);
        // The first resize event only delivers the size the window was made with.
        if (event->oldSize().isValid())
            static_cast<Self*>(this)->ResizeMe();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(QRect(QPoint(0, 0), this->content().size()), background_);
    }

private:
    QColor background_;
};
