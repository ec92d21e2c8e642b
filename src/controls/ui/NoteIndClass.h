#pragma once

#include "controls/ui/CanvasControl.h"
#include "midi/MidiFollowers.h"

#include <QColor>
#include <QImage>

// A thin strip that marks played notes on the keyboard strip's columns: each
// note adds a two-pixel bar at its key. The strip keeps no list of notes, so
// a repaint (the holder's clearing timer calls Refresh, or the platform
// redraws it) shows only the background and every bar is gone.
class NoteIndClass : public CanvasControl {
    Q_OBJECT
public:
    explicit NoteIndClass(QWidget* parent = nullptr);

    // The strip's height, taken at Open; every bar is this tall.
    int mHeight = 0;

    void Event_Open();
    // Draws the bar of one MIDI note (0..127) at once.
    void SetKeyNoteSm(int note);
    // Repaints the strip: every bar goes.
    void Refresh();
    // The strip as a follower of received notes: marks each note it is
    // handed, whatever its channel, and clears on Refresh.
    MidiFollowers::NoteIndicator Follower();

    const QImage& Surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void clearSurface();

    QImage surface_;
    // The colour set on the drawing surface at Open.
    QColor drawColor_;
};
