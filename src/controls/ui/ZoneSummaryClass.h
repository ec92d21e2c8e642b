#pragma once

#include "controls/ui/CanvasControl.h"

#include "multi/ZoneArrayCont.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

#include <array>
#include <utility>

// One zone of a multi drawn as a strip 700 pixels wide: its number, program
// number, name and category and its channel on an LCD panel, then a 128-key
// keyboard with the zone's range lit between the names of its lowest and
// highest key. Notes played on the zone's channel are marked on the keyboard.
// A plain click raises Click (the holder opens the zone); a contextual click
// raises Pop.
class ZoneSummaryClass : public CanvasControl {
    Q_OBJECT
public:
    static constexpr int StripWidth = 700;
    static constexpr int StripHeight = 23;
    // Where the keyboard picture sits in the strip.
    static constexpr int KeysLeft = 395;
    static constexpr int KeysTop = 1;
    static constexpr int KeysWidth = 269;
    static constexpr int KeysHeight = 18;
    static constexpr int MarkTop = 12;
    static constexpr int MarkWidth = 2;
    static constexpr int MarkHeight = 8;

    explicit ZoneSummaryClass(QWidget* parent = nullptr);

    int MvalueR = 0;
    int MvalueL = 0;
    // The bevel behind each key name.
    QPixmap LabP;
    int KeyL = 0;
    int KeyR = 0;
    // The composed strip; null until the first SetZone.
    QImage IMG;
    QString mChan;
    QString mProgName;
    QString mCatM;
    int Chan = 0;
    std::array<bool, 128> KeysOn{};
    // The zone number less 1; the holder sets it.
    int Index = 0;
    // The colour of the note marks.
    QColor MarkColor = QColor::fromRgb(0x00FFFF);

    // Redraws the strip; a release inside it raises Click.
    void Event_MouseUp(int x, int y);
    void Event_Open();
    // A contextual click raises Pop and is not taken; any other press shows
    // the pressed look and is taken.
    bool Event_MouseDown(int x, int y, bool contextual = false);
    void Event_MouseDrag(int x, int y);
    void Event_Paint(QPainter& g);
    // Program high and low byte, lowest and highest key, channel from 1.
    void SetZone(const QList<int>& values);
    // The same, from a zone summary already taken in.
    void SetZone(const ZoneSummaryState& zone);
    // The keyboard with the range KeyL to KeyR lit.
    QImage SetKeyZone() const;
    void SetKeyNoteSm(int note);
    void ResetKeyNoteSm(int note);
    void ResetKeys();

    // The columns [first, end) of the keyboard lit for a range; empty when
    // nothing is lit.
    static std::pair<int, int> LitColumns(int low, int high);
    // What the control shows; direct drawing goes here.
    const QImage& Surface() const { return surface_; }

signals:
    void Click();
    void Pop();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool canvasPress(int x, int y, bool contextual) override { return Event_MouseDown(x, y, contextual); }
    void canvasDrag(int x, int y) override { Event_MouseDrag(x, y); }
    void canvasRelease(int x, int y) override { Event_MouseUp(x, y); }

private:
    // Starts the surface afresh from IMG, as a repaint by the platform does.
    void resetSurface();
    QRect markRect(int note) const;

    QImage surface_;
};
