#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <QString>

#include <array>

class QPixmap;

// The drawn piano keyboard of the piano window: keys shown up and down from
// the key pictures, placed by the table the hit test uses (PianoKeyboard), a
// status line under them, and clicks and drags turned into key events for the
// owner. It knows nothing of MIDI: it works in key indices 0 to 127 from the
// leftmost C drawn; the owner adds its transpose, plays and ends the notes,
// and paints keys down and up for the notes it receives. A press plays the key
// under it; with DragMe set, dragging plays every further key reached
// (glissando), all of them staying down; the release lets every key shown down
// go up, each with a Key_OFF.
class GrandPiano_Class : public CanvasControl {
    Q_OBJECT
public:
    explicit GrandPiano_Class(QWidget* parent = nullptr);

    // x of the last press or drag handled; -1 after a release.
    int xqx = -1;
    bool DragMe = false;
    // Per key index, whether it is shown down; only 0 to 127 are used.
    std::array<bool, 228> KON{};
    // The key most recently painted down, -1 when none.
    int LastN = -1;

    // The key index at (x, y), or -1; may pass 127 right of the last key.
    static int PianoZone(int x, int y);
    // Show one key down or up, straight away; a key outside 0 to 127 is
    // ignored. Raise nothing.
    void PaintKeyDN(int key);
    void PaintKeyUP(int key);
    // Draws every key whose left edge lies inside the control.
    void PaintKeyALL();
    // Writes the one status line under the keys, erasing the one before.
    void SetParamerStat(const QString& text);
    // The status line's text as last written.
    QString Status;

    // The picture a key's pitch class is drawn with, up or down, as drawn:
    // a white key's pure white left out.
    static const QPixmap& KeyPicture(int pitchClass, bool down);

    // What the control shows.
    const QImage& Surface() const { return surface_; }

signals:
    void Key_OFF(int key);
    void Key_ON(int key);
    void Key_Over(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    void canvasRelease(int x, int y) override;
    void canvasHover(int x, int y) override;

private:
    // The surface at the control's size, what it held kept.
    QImage& surface();
    void drawKey(int key, bool down);
    // Raises Key_ON and shows the key down, unless a handler closed the
    // control meanwhile.
    void playKey(int key);

    QImage surface_;
};
