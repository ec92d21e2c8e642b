#pragma once

#include "controls/ui/CanvasControl.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

class ObjProgramClass;

// One zone of a stored multi summarised on a 336 x 38 strip: an LCD band with
// the zone's program number and name, the program's main category and the
// MIDI channel, over a key band drawn like the key range control (the two
// note-name plates with the lit keyboard between them). It only displays:
// a click on it raises Click, a contextual click Pop.
class ZoneSumClass : public CanvasControl {
    Q_OBJECT
public:
    static constexpr int StripWidth = 336;
    static constexpr int StripHeight = 38;
    // The key band's top row.
    static constexpr int KeyBandY = 19;

    explicit ZoneSumClass(QWidget* parent = nullptr);

    int KeyL = 0;
    int KeyR = 0;
    // The whole strip as the last SetZone built it; null before the first.
    QImage IMG;
    // The handle plate, 32 x 14.
    QPixmap LabP;
    QString mChan;
    QString mProgName;
    QString mCatM;

    // Redraws the strip (lifting the pressed frame); a release inside the
    // strip raises Click.
    void Event_MouseUp(int x, int y);
    void Event_Open();
    // A contextual click raises Pop and is not taken; any other press draws
    // the pressed frame and is taken.
    bool Event_MouseDown(int x, int y, bool contextual = false);
    void Event_MouseDrag(int x, int y);
    void Event_Paint(QPainter& g);
    // Program high and low byte, low key, high key, MIDI channel; the strip
    // is rebuilt from them and shown at once, with the name and main category
    // of the stored program of that number.
    void SetZone(const QList<int>& values);
    // The same naming the program given instead, or none.
    void SetZone(const QList<int>& values, const ObjProgramClass* program);
    // The keyboard picture of KeyL..KeyR.
    QImage SetKeyZone() const;

    const QImage& Surface() const { return surface_; }

signals:
    void Click();
    void Pop();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override { return Event_MouseDown(x, y, contextual); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }

private:
    // Starts the surface afresh from IMG.
    void resetSurface();

    QImage surface_;
};
