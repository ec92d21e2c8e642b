#pragma once

#include "arpeggiator/SeqClassModel.h"
#include "controls/ui/CanvasControl.h"

#include <QImage>

#include <array>

class QPainter;

// The step-sequencer grid of the arpeggiator editor: for each step a column
// with its number, its note as a box on a travel, its velocity as a bar about
// a baseline, its duration as a capsule and its beat as a box, each above a
// caption strip with the value, and a scroll bar when more steps exist than
// fit. All rules live in its model (SeqClassModel); the control draws what
// the model holds, hands it the toolkit's presses, drags and wheel turns, and
// raises the model's events as signals.
//
// Drawing: every operation composes into the grid's surface, an image the
// size of the control, and asks Qt to show the part it changed. An edit
// composes its one cell in the row's own picture and copies it; scrolling, a
// new step count and a paint of a surface that is out of date draw all.
class SeqClass : public CanvasControl {
    Q_OBJECT
public:
    explicit SeqClass(QWidget* parent = nullptr);

    SeqClassModel& Model() { return model_; }
    const SeqClassModel& Model() const { return model_; }

    // The host's operations, as the model has them.
    void InitializeMe(float scale, bool editable, bool withBar, bool active)
    {
        model_.InitializeMe(scale, editable, withBar, active);
    }
    void InitializePar(int family) { model_.InitializePar(family); }
    void ResizeMe(int right, int height) { model_.ResizeMe(right, height); }
    void ActivateMe(bool active, int width, int height) { model_.ActivateMe(active, width, height); }
    void SetStepNum(int count) { model_.SetStepNum(count); }
    void set_NOTE(int step, int value) { model_.set_NOTE(step, value); }
    void set_VEL(int step, int value) { model_.set_VEL(step, value); }
    void set_DUR(int step, int value) { model_.set_DUR(step, value); }
    void set_BEAT(int step, int value) { model_.set_BEAT(step, value); }
    // Builds the four row labels.
    void MakeLabels();

    // What the grid shows now, in the control's coordinates (transparent
    // where it draws nothing: the gaps between the bands and, while it is not
    // activated, everything).
    QImage Face();

signals:
    void EditClick();
    void Changed_Note(int step, int value);
    void Changed_Beat(int step, int value);
    void Changed_Dur(int step, int value);
    void Changed_StepNum(int count);
    void Changed_Vel(int step, int value);

protected:
    bool canvasPress(int x, int y, bool contextual) override;
    void canvasDrag(int x, int y) override;
    bool canvasWheel(int x, int y, int deltaX, int deltaY) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void makePictures();
    // The surface brought up to date: drawn whole when it is stale.
    void ensureSurface();
    // Draws on the surface now, when it is up to date, and shows area;
    // otherwise the next paint draws all.
    template <class Draw> void drawNow(const QRect& area, Draw&& draw);

    void Repaint(QPainter& g);
    void drawHead(QPainter& g, int step);
    // A cell composed in its row's picture and copied to g; the four drawing
    // operations of a row compose on the picture's painter.
    void drawCell(QPainter& g, int row, int step);
    void drawNOTE(QPainter& cell, int step);
    void drawVEL(QPainter& cell, int step);
    void drawDUR(QPainter& cell, int step);
    void drawBEAT(QPainter& cell, int step);
    void drawScroll(QPainter& g);
    void Draw_StepNo_Cntr(QPainter& g);
    void Draw_Box(QPainter& g, int box);
    void drawCaption(QPainter& g, int top, const QString& text) const;
    // The caption strip at the foot of a row's cell, with its text.
    void drawCaptionStrip(QPainter& cell, int row, const QString& text) const;

    SeqClassModel model_;
    std::array<QImage, 13> PIC;
    QImage LabNote, LabVel, LabDur, LabBeat;
    QImage surface_;
    bool stale_ = true;
};
