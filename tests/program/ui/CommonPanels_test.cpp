// The drawn panels of the program common page over the started editor's
// program-common table: which entry a point hits, what a press, drag, wheel
// and hover reach, what is drawn where, and what each panel adds.
#include "support/ShellFixture.h"

#include "controls/ui/DrawnControlTesting.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "program/New_ProgramModule.h"
#include "program/TableEntry.h"
#include "program/ui/CommonPanels.h"
#include "program/ui/ProgramCommonPanels.h"

#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace common_panels_test {

using DrawnControlTesting::showExposed;

// Drives the drawn panels with Qt events sent straight to them and reads the result back from
// three places: the number stored for an entry, the fields of the entry, and the panel's Surface()
// image. The fixture starts the editor, selects the channel and hosts the panels, and its helpers
// create, place, show and repaint a panel before handing it out. The entry table and the stored
// numbers are static, so panels made in one test share them and the one set up last decides how an
// entry is configured. A number written directly reaches the picture through setValue() or a
// repaint.
constexpr int Channel = 2;

// Hands out a reference into the shared table, so a field set through it is seen by the panels.
// The index is not checked: the id must exist in the table.
QvSVirPRGCont& entry(int id) { return New_ProgramModule::QVSCOM[std::size_t(id)]; }
int& stored(int id) { return New_ProgramModule::PRG_COM[Channel][std::size_t(id)]; }

// The entry's rectangle in panel coordinates, fit for cutting it out of Surface(). It is wider
// than the area that can be hit: Out Gain's covers columns 318 to 377, but column 318 hits
// nothing.
QRect place(const QvSVirPRGCont& c) { return {c.Left, c.Top, c.width, c.Height}; }

// Brings both sides of a comparison into one pixel format, so that a difference in storage does
// not count as a difference in the picture.
QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// True when no pixel of the rectangle has any alpha. The rectangle has to lie inside the image,
// because copy() fills whatever lies beyond it with transparent pixels, which would pass as well.
bool transparent(const QImage& image, const QRect& r)
{
    const QImage part = argb(image.copy(r));
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (qAlpha(part.pixel(x, y)) != 0)
                return false;
    return true;
}

void move(QWidget& panel, int x, int y)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(x, y), panel.mapToGlobal(QPointF(x, y)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &event);
}

void drag(QWidget& panel, int x, int y)
{
    // A move event has no button that caused it; the held one travels in the buttons argument.
    // That is the one difference from move(), and what makes this a drag instead of a hover.
    QMouseEvent event(QEvent::MouseMove, QPointF(x, y), panel.mapToGlobal(QPointF(x, y)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &event);
}

// Sends one wheel notch away from the user; whether anything took the event.
bool wheel(QWidget& panel, int x, int y)
{
    // 120 is one notch in the eighths of a degree Qt uses for the wheel angle; the pixel delta
    // stays empty, as with an ordinary mouse.
    QWheelEvent event(QPointF(x, y), panel.mapToGlobal(QPointF(x, y)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // QApplication offers a wheel event that a widget ignores to its parent, so the flag read
    // below also covers the host.
    QApplication::sendEvent(&panel, &event);
    return event.isAccepted();
}

class CommonPanels : public ShellFixture {
protected:
    CommonPanels()
    {
        startUp();
        Declaration_Module::CUR_CHANNEL = Channel;
        host.resize(1020, 400);
    }

    // Panel must be the class that was really made, since the cast gives null for another one and
    // the result is dereferenced. The exposure check is an EXPECT because an ASSERT returns
    // without a value, which a method returning a reference cannot do. The final repaint() draws
    // at once, so Surface() holds the picture when the caller gets the panel.
    template <typename Panel>
    Panel& panel(QWidget* made, const QRect& at)
    {
        made->setGeometry(at);
        made->show();
        EXPECT_TRUE(showExposed(host));
        made->repaint();
        return *qobject_cast<Panel*>(made);
    }
    CMN_ComCon& common() { return panel<CMN_ComCon>(ProgramCommonPanels::makeCommon(&host), {0, 0, 900, 100}); }
    CMN_FXCon& flatFX() { return panel<CMN_FXCon>(ProgramCommonPanels::makeProgramFX(&host, false), {0, 0, 820, 100}); }
    // The glass panel keeps the geometry its factory gave it, 1004 by 107 at (4, 276), which fits
    // the host of 1020 by 400. The other helpers choose the place themselves.
    CMN_FXCon& glassFX()
    {
        QWidget* made = ProgramCommonPanels::makeProgramFX(&host, true);
        return panel<CMN_FXCon>(made, made->geometry());
    }
    CMN_Sliders& controls() { return panel<CMN_Sliders>(new CMN_Sliders(&host), {0, 0, 702, 231}); }

    QWidget host;
};

// Both borders of an entry are outside its hit area. Out Gain starts at 318 and is 60 wide, so x
// hits from 319 to 377; it starts at 8 and is 80 high, so y hits from 9 to 87.
TEST_F(CommonPanels, APointOnAnEntrysEdgeHitsNothingAndHiddenEntriesAreNeverHit)
{
    ParameterPanel& com = common();
    ParameterPanel& fx = flatFX();
    ParameterPanel& sliders = controls();
    entry(104).Visible = false;
    struct Case {
        const char* what;
        ParameterPanel* panel;
        int x, y, id;
    };
    // An id of -1 means no entry. Sliders 41 and 42 leave a gap from x 212 to 222, which is why
    // 217 and both borders miss while 223 hits 42.
    const Case cases[] = {
        {"Out Gain's left edge", &com, 318, 40, -1},
        {"just inside its left edge", &com, 319, 40, 55},
        {"just inside its right edge", &com, 377, 40, 55},
        {"Left + width", &com, 378, 40, -1},
        {"its top edge", &com, 350, 8, -1},
        {"just inside its top edge", &com, 350, 9, 55},
        {"just inside its bottom edge", &com, 350, 87, 55},
        {"Top + Height", &com, 350, 88, -1},
        {"the hidden Portamento", &com, 150, 55, -1},
        {"aux 1 Send's left edge", &fx, 484, 50, -1},
        {"just inside aux 1 Send", &fx, 485, 50, 86},
        {"the hidden aux 1 Main/Sub switch", &fx, -380, 60, -1},
        {"slider 6's right edge", &sliders, 212, 100, -1},
        {"between sliders 6 and 13", &sliders, 217, 100, -1},
        {"slider 13's left edge", &sliders, 222, 100, -1},
        {"inside slider 13", &sliders, 223, 100, 42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.panel->FindControl(c.x, c.y), c.id) << c.what;

    // The flag is read at the time of the search: the point that missed above now hits, with no
    // repaint or new list in between.
    entry(104).Visible = true;
    EXPECT_EQ(com.FindControl(150, 55), 104) << "shown, Portamento can be hit";
    entry(104).Visible = false;
}

TEST_F(CommonPanels, OverlappingEntriesGoToTheEarlierOneAndTheLaterIsDrawnOnTop)
{
    // A knob and a value box of the program-common family, the box over the
    // knob's lower right corner.
    std::vector<QvSVirPRGCont> table(60);
    // A table of its own, with 60 slots so that index 57 exists, keeps the shared entries
    // unchanged; just their DomainType is borrowed. The knob covers x 10 to 70 and y 10 to 90, the
    // box x 40 to 120 and y 50 to 85.
    ConfigureEntries(table, {
        {55, "Out Gain", entry(55).DomainType, -96, 24, 0, 0, 112, 10, 10, 60, 80, true, 2, ControlKind::Knob, 60,
         0, true, true, 0},
        {57, "Out Pan Mode", entry(57).DomainType, 0, 1, 0, 0, 112, 40, 50, 80, 35, true, 1,
         ControlKind::ValueBox, 80, 0, false, true, 0},
    });
    auto* panel = new ParameterPanel(table, &host);
    panel->SetList({55, 57});
    panel->setGeometry(0, 0, 200, 120);
    ASSERT_TRUE(showExposed(host));
    panel->repaint();

    EXPECT_EQ(panel->FindControl(50, 60), 55) << "inside both";
    EXPECT_EQ(panel->FindControl(100, 60), 57);

    // The part common to both: x 40 to 70 and y 50 to 85, which gives 30 by 35 pixels.
    const QRect overlap(40, 50, 30, 35);
    // ImageQ() draws an entry from its own corner, so the overlap is shifted by the entry's
    // position: it starts at (30, 40) in the knob's picture and at (0, 0) in the box's.
    const QImage knob = argb(ParameterControlDrawing::instance().ImageQ(table[55])).copy(overlap.translated(-10, -10));
    const QImage box = argb(ParameterControlDrawing::instance().ImageQ(table[57])).copy(overlap.translated(-40, -50));
    // If the pictures were equal here, the last comparison would pass whichever entry was on top.
    ASSERT_NE(knob, box) << "the two pictures must differ where they overlap";
    EXPECT_EQ(argb(panel->Surface().copy(overlap)), box);
}

TEST_F(CommonPanels, APressCapturesItsEntrySoADragThatLeavesItKeepsEditingIt)
{
    CMN_Sliders& sliders = controls();
    stored(41) = 0;
    stored(42) = 0;
    QTest::mousePress(&sliders, Qt::LeftButton, {}, QPoint(192, 180));
    EXPECT_EQ(sliders.Cur_Cnt, 41);
    // The pointer ends at x 242, over slider 42, and 150 pixels higher. Entry 41 caught the press,
    // so the rise from 0 goes to it and 42 keeps its 0.
    drag(sliders, 242, 30);
    QTest::mouseRelease(&sliders, Qt::LeftButton, {}, QPoint(242, 30));
    EXPECT_GT(stored(41), 60) << "slider 6 followed the pointer over slider 13";
    EXPECT_EQ(stored(42), 0);

    stored(41) = 0;
    // x 217 lies in the gap between the sliders. With nothing caught, the drag through (192, 30)
    // has no entry to edit although that point is on slider 41.
    QTest::mousePress(&sliders, Qt::LeftButton, {}, QPoint(217, 100));
    EXPECT_EQ(sliders.Cur_Cnt, -1) << "a press between the sliders catches nothing";
    drag(sliders, 192, 30);
    QTest::mouseRelease(&sliders, Qt::LeftButton, {}, QPoint(192, 30));
    EXPECT_EQ(stored(41), 0) << "nor does its drag reach the slider it crosses";
}

TEST_F(CommonPanels, TheWheelEditsTheEntryUnderThePointerWithoutConsumingTheEvent)
{
    CMN_ComCon& com = common();
    stored(55) = 0;
    stored(58) = 0;
    // The notch edits Out Gain and the event still comes back unaccepted, so a parent widget gets
    // its chance at it too.
    EXPECT_FALSE(wheel(com, 350, 40));
    EXPECT_NE(stored(55), 0) << "Out Gain stepped";
    EXPECT_EQ(stored(58), 0);

    const int gain = stored(55);
    // (10, 95) is in the strip below the entries. The value is compared with the one saved after
    // the first notch, since that is no longer 0.
    EXPECT_FALSE(wheel(com, 10, 95)) << "over no entry";
    EXPECT_EQ(stored(55), gain);
}

TEST_F(CommonPanels, HoveringArmsTheEntryUnderThePointerAndEmptySpaceDisarms)
{
    CMN_ComCon& com = common();
    // Cleared first, so that the flag found set afterwards can come from the hover alone. QVSACT
    // is compared by address: it points at the table's own entry, not at a copy.
    New_ProgramModule::ACT_READY = false;
    move(com, 350, 40);
    EXPECT_TRUE(New_ProgramModule::ACT_READY);
    EXPECT_EQ(New_ProgramModule::QVSACT, &entry(55));
    move(com, 10, 95);
    EXPECT_FALSE(New_ProgramModule::ACT_READY);
}

TEST_F(CommonPanels, HiddenEntriesAreNotDrawnAndAppearOrGoWithTheirVisibility)
{
    CMN_ComCon& com = common();
    const QRect portamento = place(entry(104));
    entry(104).Visible = false;
    com.repaint();
    EXPECT_TRUE(transparent(com.Surface(), portamento));
    EXPECT_FALSE(transparent(com.Surface(), place(entry(102)))) << "Monophonic is drawn";
    EXPECT_TRUE(transparent(com.Surface(), {0, 90, 900, 10})) << "the panel paints no background";

    entry(104).Visible = true;
    // setValue() makes the panel look at the entry's Visible flag again. The new entry is checked
    // straight after it, whereas the cleared place further down is checked after a repaint.
    ProgramCommonPanels::setValue(&com, 104);
    EXPECT_FALSE(transparent(com.Surface(), portamento)) << "shown at once";

    entry(104).Visible = false;
    ProgramCommonPanels::setValue(&com, 104);
    com.repaint();
    EXPECT_TRUE(transparent(com.Surface(), portamento)) << "its place cleared";
}

TEST_F(CommonPanels, AValueChangeRedrawsItsEntryAtOnce)
{
    CMN_Sliders& sliders = controls();
    const QRect slider = place(entry(45));
    stored(45) = 0;
    // The second argument is the entry's id, not a value. The panel takes the number from the
    // stored table, so it has to be written before this call.
    ProgramCommonPanels::setValue(&sliders, 45);
    const QImage low = argb(sliders.Surface().copy(slider));
    stored(45) = 127;
    ProgramCommonPanels::setValue(&sliders, 45);
    EXPECT_NE(argb(sliders.Surface().copy(slider)), low);
    EXPECT_EQ(argb(sliders.Surface().copy(slider)),
              argb(ParameterControlDrawing::instance().ImageQ(entry(45))));
}

TEST_F(CommonPanels, APressOnASwitchShowsItsPressedFaceAtOnceAndOnAnLedItsUnchangedOne)
{
    CMN_FXCon& fx = flatFX();
    CMN_ComCon& com = common();
    com.move(0, 110);
    struct Case {
        const char* what;
        ParameterPanel* panel;
        int id;
        bool pressedLook;
    };
    for (const Case& c : {Case{"aux 1 Pre/Post", &fx, 186, true}, Case{"Globals", &com, 100, false}}) {
        stored(c.id) = 0;
        // Draws the entry from the 0 just stored, so that the released picture taken below does
        // not depend on earlier presses.
        c.panel->repaint();
        const QRect at = place(entry(c.id));
        // An LED takes a press on its light only.
        const QPoint light = at.topLeft() + QPoint(entry(c.id).KnLeft + 5, entry(c.id).KnTop + 5);
        const QPoint point = c.pressedLook ? at.center() : light;
        const QImage released = argb(c.panel->Surface().copy(at));
        QTest::mousePress(c.panel, Qt::LeftButton, {}, point);
        const QImage pressed = argb(c.panel->Surface().copy(at));
        // ImageQ() is asked while the button is still down, so it draws the entry in the state the
        // press left it in.
        EXPECT_EQ(pressed, argb(ParameterControlDrawing::instance().ImageQ(entry(c.id)))) << c.what;
        // Checks both ways in one line: the switch must look different from its released picture,
        // the LED exactly the same.
        EXPECT_EQ(pressed != released, c.pressedLook) << c.what;
        EXPECT_EQ(stored(c.id), 0) << c.what << " changes only at the release";
        QTest::mouseRelease(c.panel, Qt::LeftButton, {}, point);
        EXPECT_EQ(stored(c.id), 1) << c.what;
    }
}

TEST_F(CommonPanels, AuxOneTypeLimitsAuxOneSend)
{
    CMN_FXCon& fx = flatFX();
    struct Case {
        int type, max;
    };
    // Type 0 gives a top of 120, and the other types tried, 1 and 5, give 100. Going back to 0
    // each time shows that the range widens again as well as shrinks.
    for (const Case c : {Case{1, 100}, Case{0, 120}, Case{5, 100}, Case{0, 120}}) {
        stored(176) = c.type;
        ProgramCommonPanels::setValue(&fx, 176);
        EXPECT_EQ(entry(86).Min, 0) << "type " << c.type;
        EXPECT_EQ(entry(86).Max, c.max) << "type " << c.type;
        EXPECT_EQ(entry(87).Max, 120) << "aux 2 keeps its own range";
    }
}

// Each aux send follows its own type as the user switches it: its top (120
// in dB, 100 in %) and its words at the same level ("OFF" in dB is "0 %"),
// while the other send keeps its own.
TEST_F(CommonPanels, ASendTypeSwitchedRerangesAndRewordsItsOwnSendOnly)
{
    CMN_FXCon& fx = flatFX();
    const struct {
        const char* name;
        int type, send, other;
    } sends[] = {{"aux 1", 176, 86, 87}, {"aux 2", 177, 87, 86}};
    for (const auto& c : sends) {
        SCOPED_TRACE(c.name);
        // Level 0 lies in both ranges, so switching the type changes the words without the level
        // having to move.
        for (int id : {176, 177, 86, 87})
            New_ProgramModule::PRG_COM_SET(Channel, id, 0);
        for (int id : {176, 177, 86, 87})
            ProgramCommonPanels::setValue(&fx, id);
        ASSERT_EQ(entry(c.send).ValueLabel, QStringLiteral("OFF"));

        // As the Type box's menu sets it, to % and back to dB, and the page
        // shows the type and then its send.
        const struct {
            int type, max;
            const char* words;
        } switches[] = {{1, 100, "0 %"}, {0, 120, "OFF"}};
        for (const auto& to : switches) {
            entry(c.type).PutValue(Channel, 0, to.type);
            // The type goes first because it sets the send's range; the send after it then makes
            // its words from the new type.
            for (int id : {c.type, c.send})
                ProgramCommonPanels::setValue(&fx, id);
            EXPECT_EQ(entry(c.send).Max, to.max) << "type " << to.type;
            EXPECT_EQ(entry(c.send).ValueLabel, QLatin1String(to.words)) << "type " << to.type;
            EXPECT_EQ(entry(c.other).Max, 120) << "type " << to.type;
            EXPECT_EQ(entry(c.other).ValueLabel, QStringLiteral("OFF")) << "type " << to.type;
        }
    }
}

TEST_F(CommonPanels, TheFlatLayoutDrawsCaptionsAndEntriesOnlyAndTheGlassLayoutASkin)
{
    CMN_FXCon& flat = flatFX();
    EXPECT_EQ(flat.CntP(), (std::vector<int>{84, 86, 87, 90, 91, 96, 108, 176, 177, 83, 95, 107, 186, 187}));
    EXPECT_EQ(entry(86).Group, 122);
    EXPECT_TRUE(flat.Pic.isNull());
    EXPECT_TRUE(transparent(flat.Surface(), {220, 40, 60, 50})) << "nothing behind the entries";
    EXPECT_FALSE(transparent(flat.Surface(), {40, 3, 60, 13})) << "the \"Insert FX\" caption";

    // Making the glass panel configures the same shared entries once more, which is why entry 86
    // moves from group 122 to 121 here.
    CMN_FXCon& glass = glassFX();
    EXPECT_EQ(glass.geometry(), QRect(4, 276, 1004, 107));
    EXPECT_EQ(glass.Pic.size(), QSize(1004, 107));
    EXPECT_EQ(entry(86).Group, 121);
    EXPECT_EQ(entry(86).BackStyle, 0);
    // The same rectangle is cut from the surface and from the skin, so the skin must be painted
    // unscaled from the panel's corner.
    EXPECT_EQ(argb(glass.Surface().copy(220, 40, 60, 50)), argb(glass.Pic.copy(220, 40, 60, 50)))
        << "the skin shows between the entries";

    // The program common page's panel configures the shared entries again;
    // the organ page's panel then paints them over its glass, and they keep
    // the flat page's group.
    flat.Initialize();
    // A repaint draws the entries as they are configured now and does not set them up again, so
    // the group stays 122.
    glass.repaint();
    EXPECT_EQ(entry(86).Group, 122);
    EXPECT_FALSE(transparent(glass.Surface(), place(entry(86))));
}

TEST_F(CommonPanels, TheControlsPanelLettersItsNineSlidersOnItsBackground)
{
    CMN_Sliders& sliders = controls();
    EXPECT_EQ(sliders.CntP(), (std::vector<int>{50, 51, 52, 41, 42, 43, 44, 45, 46, 47, 48, 49}));
    for (const int id : sliders.CntP())
        EXPECT_EQ(entry(id).SliderType, 1) << id;
    const QImage pic = argb(sliders.Pic);
    EXPECT_EQ(pic.pixel(166, 198), 0xFF191A1Cu) << "the band left of cell A";
    for (int i = 0; i < 9; ++i) {
        const QvSVirPRGCont& slider = entry(41 + i);
        // Cells are 50 pixels apart: cell 0 starts at x 167, cell 1 at 217 and cell 8 at 567. The
        // slider has to fit within 48 pixels from there.
        const int cell = 166 + 50 * i + 1;
        EXPECT_EQ(pic.pixel(cell + 2, 199), 0xFF353243u) << "cell " << i;
        EXPECT_LE(cell, slider.Left) << "cell " << i << " lies under its slider";
        EXPECT_GE(cell + 48, slider.Left + slider.width) << "cell " << i;
        // Looks for one bright pixel in the middle of the cell. The cell's colour has a red of
        // 0x35 and the band 0x19, both below the limit of 0x80, so the background alone never
        // counts as a letter.
        bool letter = false;
        for (int y = 199; y < 210; ++y)
            for (int x = cell + 18; x < cell + 32; ++x)
                letter = letter || qRed(pic.pixel(x, y)) > 0x80;
        EXPECT_TRUE(letter) << "letter " << char('A' + i);
    }
    EXPECT_EQ(argb(sliders.Surface().copy(166, 198, 450, 13)), pic.copy(166, 198, 450, 13));
}

TEST_F(CommonPanels, PicturesForTheGallery)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (folder.isEmpty())
        GTEST_SKIP() << "RT9_CONTROL_GALLERY names no folder for the pictures";
    host.setStyleSheet(QStringLiteral("background: #141618"));
    host.setAutoFillBackground(true);
    stored(176) = 1;
    stored(55) = -12;
    CMN_ComCon& com = common();
    com.move(0, 0);
    CMN_FXCon& flat = flatFX();
    // The panels must not overlap, or one would appear in another's picture: the common panel ends
    // at y 100, this one runs from 110 to 210, and the glass one starts at 276.
    flat.move(0, 110);
    CMN_FXCon& glass = glassFX();
    CMN_Sliders& sliders = controls();
    sliders.move(1020, 0);
    // The sliders start at x 1020 and are 702 wide, so they end at 1722 and need a wider host.
    host.resize(1730, 400);
    // Grabbed from the host, so the panels that paint no background show
    // over the editor colour as on the page.
    auto save = [&](QWidget& panel, const char* name) {
        EXPECT_TRUE(host.grab(panel.geometry()).save(QDir(folder).filePath(QLatin1String(name))));
    };
    save(com, "program_common_panel.png");
    save(flat, "program_fx_flat.png");
    save(glass, "program_fx_glass.png");
    save(sliders, "program_controls_panel.png");
}

} // namespace common_panels_test
