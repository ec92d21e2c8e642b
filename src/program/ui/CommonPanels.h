#pragma once

#include "controls/ui/ParameterPanel.h"

#include <QImage>

// The drawn panels of the program common page over the program-common table
// (New_ProgramModule::QVSCOM). Windows reach them through
// ProgramCommonPanels.h; tests and the picture gallery use the classes.

// The Common panel: bend ranges, portamento, drum remap, output gain and
// pan, Globals, mono switches, intonation map and key. It has no background:
// the window shows wherever no entry is drawn.
class CMN_ComCon : public ParameterPanel {
    Q_OBJECT
public:
    explicit CMN_ComCon(QWidget* parent = nullptr);

    // Builds the list.
    void Event_Open();
};

// The Program FX panel: the insert and aux chains, sends, types, modulation
// and the aux pre/post switches. The flat layout (program common page) paints
// its captions straight onto the canvas; the glass layout (organ page) draws
// everything over a skinned picture with the captions baked in, each entry
// over its own piece of it.
class CMN_FXCon : public ParameterPanel {
    Q_OBJECT
public:
    // FXEditMode 1 is the glass layout, any other the flat one.
    explicit CMN_FXCon(int fxEditMode, QWidget* parent = nullptr);

    int FXEditMode = 0;
    // The glass layout's background, at the panel's size when Initialize ran;
    // empty in the flat layout.
    QImage Pic;

    // Lists the entries and configures the shared entries for this layout;
    // the glass layout then builds Pic.
    void Initialize();
    void Punch();
    void AddGlass();
    // Changing aux 1's type re-ranges aux 1's send: 0 to 100 while the type
    // is not 0, 0 to 120 otherwise.
    void Par_SetValue(int id) override;

protected:
    void paintBackground(QPainter& p) override;
    void beforePicture(ParameterControlFace& entry) override;

private:
    bool glass() const { return FXEditMode == 1; }
};

// The Controls panel of the sliders window: mod wheel, breath, "Switch 2"
// and the nine lettered sliders, on a skinned background with glass behind
// every entry.
class CMN_Sliders : public ParameterPanel {
    Q_OBJECT
public:
    explicit CMN_Sliders(QWidget* parent = nullptr);

    QImage Pic;

    // Builds the list, then the background at the panel's size.
    void Event_Open();
    void Punch(int width, int height);
    void AddGlass();

protected:
    void paintBackground(QPainter& p) override;
};
