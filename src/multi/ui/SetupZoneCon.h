#pragma once

#include "controls/ui/ParameterPanel.h"

#include <QImage>

class Button_Class;
class LCDClass;
class NoteIndClass;
class ZoneKeyClass;
class ZoneVelClass;

// The zone page of the multi editor: the current zone's common settings. Its
// own children are the program display, "Edit Program", the key and velocity
// ranges and the note indicator; the zone table's entries are drawn onto the
// page over a skinned background, each over its own piece of it. Every value
// changes in its entry, whose change path stores and sends it and has the
// page redraw that entry (Par_SetValueZn).
class SetupZoneCon : public ParameterPanel {
    Q_OBJECT
public:
    explicit SetupZoneCon(QWidget* parent = nullptr);
    ~SetupZoneCon() override;

    LCDClass* LCD = nullptr;
    Button_Class* ButP = nullptr;
    ZoneKeyClass* ZoneKey = nullptr;
    ZoneVelClass* VelZone = nullptr;
    // Received notes of every channel, while the multi editor follows notes.
    NoteIndClass* NoteInd = nullptr;

    // The background the entries are drawn over, at the page's size.
    QImage Pic;

    // Places the zone table's entries and lists them; done once per page.
    void Event_Open();
    void Initilize();
    void Punch(int width, int height);
    void AddGlass();

    // Shows a zone: the program display, both ranges and every entry. The
    // window passes the current zone.
    void UpdateZN(int zone);
    // Redraws one entry of the current zone at once; the velocity mode (37)
    // first shows the set of entries that belongs to it.
    void Par_SetValueZn(int id);
    // Sets the four lines of the program display for a program number.
    void ShowProgram(int program);

    // The velocity mode's area, cleared when the fixed velocity replaces
    // scale, offset and curve.
    static constexpr int ModeAreaWidth = 200;
    static constexpr int ModeAreaHeight = 74;

protected:
    int shownLayer() const override;
    int eventChannel() const override { return 0; }
    int eventLayer() const override { return shownLayer(); }
    void paintBackground(QPainter& p) override;
    void canvasHover(int x, int y) override;

private:
    void ZoneKey_Click();
    void VelZone_Click();
    void LCD_Click(int label);
    void ButP_Click();
    void putZoneValue(int id, int value);
    void armEntry(int id);
};
