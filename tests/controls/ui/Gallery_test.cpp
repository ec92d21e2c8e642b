// Every drawn control on one dark page, as a user would see them side by side.
// The page is always rendered (so a control that cannot paint at its layout
// size fails here); with RT9_CONTROL_GALLERY=<folder> it is also written to
// <folder>/controls.png for a person to look at.

#include "controls/ui/ButtonComClass.h"
#include "controls/ui/EnvASRClass.h"
#include "controls/ui/EnvClass.h"
#include "controls/ui/FXVP_LabelClass.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"
#include "controls/ui/HSlider.h"
#include "controls/ui/LCDClass.h"
#include "controls/ui/JustCont.h"
#include "controls/ui/LEDClass.h"
#include "controls/ui/LabelClass.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/MoonPanelClass.h"
#include "controls/ui/ParameterLAY.h"
#include "controls/ui/QvSCCont.h"
#include "controls/ui/QvsGridControl.h"
#include "controls/ui/SMSlidVClass.h"
#include "controls/ui/StatClass.h"
#include "controls/ui/Visual_Par_Module.h"
#include "controls/ui/ZoneSummaryClass.h"

#include <QDir>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The page: editor background, the brushed-metal group skin in one corner
// and the controller knobs drawn by the page itself, as their hosts do.
class Page : public QWidget {
public:
    Page()
    {
        // Must be set before show(): the page is then laid out and painted like a shown window,
        // but nothing appears on the screen.
        setAttribute(Qt::WA_DontShowOnScreen);
        resize(1000, 720);
    }
    // The knobs are not child widgets. The page owns them here, and they reach the picture only
    // through the loop in paintEvent.
    std::vector<std::unique_ptr<QvSCCont>> knobs;
    FXVP_LabelClass fxLabel;

protected:
    // Qt paints the child widgets after this, so the controls made by place() lie on top. The
    // order inside matters too: the third knob spans x 620 to 690 and the fourth 695 to 765, both
    // reaching over the skin that starts at x 680, so the knobs must come after the skin and the
    // glass.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        Global_Module::PaintBackground_EDIT(p, width(), height());
        QPixmap skin(300, 120);
        Graphics_Module::PunchGroupSkin(skin);
        p.drawPixmap(680, 590, skin);
        Global_Module::SetGlass_1(p, 680, 590, 300, 120, 60);
        for (const auto& knob : knobs)
            p.drawImage(knob->Left, knob->Top, knob->ImageX());
        fxLabel.Paint(p, QStringLiteral("Mod Wheel > Cutoff"), 470, 690);
    }
};

// The new control has the page as its parent, so the page deletes it and the returned pointer is
// only borrowed. Controls placed before page.show() become visible together with the page.
template <typename Control> Control* place(Page& page, int x, int y, int w, int h)
{
    auto* control = new Control(&page);
    control->setGeometry(x, y, w, h);
    return control;
}

TEST(ControlGallery, EveryControlPaintsOnOnePage)
{
    Visual_Par_Module::LoadAllControlSupport();
    Page page;

    auto* amp = place<EnvAmpClass>(page, 10, 10, 446, 100);
    auto* env2 = place<EnvClass>(page, 10, 120, 446, 100);
    // Leaves room for the Y values fed in later, which reach 100 + 60 = 160 at the odd points.
    env2->MaxY = 200;
    auto* asr = place<EnvASRClass>(page, 470, 10, 205, 48);
    asr->MaxX = 249;
    auto* asrAlt = place<EnvASRClass>(page, 470, 64, 205, 48);
    asrAlt->MaxX = 249;
    // Same size and MaxX as asr, so the two can be compared. This one gets no point values below
    // and shows the state before loading.
    asrAlt->AltCol = true;

    auto* hslider = place<HSlider>(page, 470, 120, 130, 12);
    hslider->setMin(0);
    hslider->setMax(127);
    auto* track = place<SMSlidVClass>(page, 470, 140, 200, 10);
    track->CntType = 1;
    track->Min = 0;
    track->Max = 103;
    auto* vtrack = place<SMSlidVClass>(page, 690, 10, 10, 100);
    vtrack->Min = 0;
    vtrack->Max = 100;

    // One LED per kind from 0 to 5, with the odd kinds set to 1 and the even ones to 0. The step
    // of 20 leaves a 6-pixel gap between the 14-pixel pictures.
    for (int kind = 0; kind < 6; ++kind) {
        auto* led = place<LEDClass>(page, 720 + kind * 20, 10, 14, 10);
        led->Typex = kind;
        led->SetValue(kind % 2);
    }
    // The values run 0, 1, 2 and wrap to 0 again for kind 3.
    for (int kind = 0; kind < 4; ++kind) {
        auto* route = place<ButtonComClass>(page, 720 + kind * 40, 30, 34, 11);
        route->TypeX = kind;
        route->SetValue(kind % 3);
    }

    auto* grid = place<QvsGridControl>(page, 10, 230, 380, 244);
    grid->Initialize(40, 160, 130, 3);
    grid->SetCustomColors(1, false);
    grid->Heading = QStringLiteral("All Programs:");
    // Set before ChangeMode and SetValue, so it is in place whenever a cell's text is asked for.
    // It captures nothing and therefore depends on no local of this test.
    grid->GetCaption = [](int value, int column) {
        if (column == 0)
            return QString::number(value);
        return column == 1 ? QStringLiteral("Program %1").arg(value) : QStringLiteral("PIANO");
    };
    grid->ChangeMode(0, {}, 2048, QStringLiteral("All Programs:"));
    grid->SetValue(3, false);

    auto* scroll = place<LscrollClass>(page, 400, 230, 16, 244);
    scroll->Max = 100;
    auto* hscroll = place<LscrollClass>(page, 430, 230, 240, 16);
    hscroll->Orient = 1;
    hscroll->Max = 50;
    hscroll->GetCaption = [] { return QStringLiteral("Zone 3"); };

    auto* lcd = place<LCDClass>(page, 430, 260, 250, 38);
    auto* main = place<LCDClass>(page, 430, 310, 150, 82);
    main->style = 1;

    auto* zone = place<ZoneSummaryClass>(page, 10, 490, 700, 24);
    zone->Index = 2;

    auto* label = place<LabelClass>(page, 600, 310, 120, 20);
    label->HasBorder = true;
    label->BackColor = QColor(0x20, 0x22, 0x26);
    label->TextColor = QColor(0xFF, 0xFF, 0xFF);
    label->FontSize = 12;
    label->setCaption(QStringLiteral("Layer 1"));
    auto* status = place<StatClass>(page, 600, 340, 200, 15);
    status->TextColor = QColor(0xDA, 0xDA, 0xDA);
    status->FontSize = 12;
    auto* panel = place<MoonPanelClass>(page, 10, 530, 446, 56);
    panel->Caption = QStringLiteral("PROGRAM COMMON");
    panel->Textsize = 16;
    panel->CapLeft = 26;
    panel->CapTop = 21;

    // The values 0, 42, 84 and 126 spread the four knobs over the controller range, and the last
    // one also switches to KnobType 2.
    for (int i = 0; i < 4; ++i) {
        auto knob = std::make_unique<QvSCCont>();
        knob->Constructor(0);
        knob->InitBounds(470 + i * 75, 600, 70, 80, true, 2);
        knob->InitParams(0, 74);
        knob->InitApear(3, 100, 1, false, true, 0);
        knob->SetCaption(QStringLiteral("CC %1").arg(74 + i));
        knob->KnobType = i == 3 ? 2 : 0;
        knob->mValue = i * 42;
        page.knobs.push_back(std::move(knob));
    }
    // The layer parameter controls, one of each kind, and the layer chooser.
    struct LayerControlSpec {
        int kind, x, y, w, h, labelWidth, align;
        const char* caption;
    };
    std::vector<ParameterLAY*> layerControls;
    // The braces fill the fields by position, so their order must match the struct. The list lives
    // until the loop ends, which keeps the reference k valid.
    for (const LayerControlSpec& k : std::initializer_list<LayerControlSpec>{
             {ParameterLAY::ValueBox, 720, 60, 120, 34, 100, 0, "Filter Type"},
             {ParameterLAY::Led, 850, 60, 60, 34, 0, 0, "Stereo"},
             {ParameterLAY::Knob, 720, 100, 80, 80, 50, 0, ""},
             {ParameterLAY::VerticalSlider, 810, 100, 40, 186, 0, 0, ""},
             {ParameterLAY::DragBox, 860, 100, 100, 30, 60, 0, ""}}) {
        auto* c = place<ParameterLAY>(page, k.x, k.y, k.w, k.h);
        c->CntType = k.kind;
        c->ValueLabWidth = k.labelWidth;
        c->Align = k.align;
        c->HasBevel = true;
        // Needs a non-null string. The knob, the slider and the drag box pass "" and so get no
        // caption.
        c->HasCaption = *k.caption != 0;
        c->caption = QString::fromLatin1(k.caption);
        c->CapLeft = 2;
        c->Domain = -1;
        layerControls.push_back(c);
    }
    auto* chooser = place<JustCont>(page, 860, 140, 108, 20);
    chooser->CommandType = JustCont::Layers;
    chooser->Align = 1;
    chooser->ValueLabWidth = 100;
    chooser->caption = QStringLiteral("L");

    // The page paints this label itself, so it must be ready before show() can cause the first
    // paintEvent.
    page.fxLabel.Initialize(180, 20);
    page.fxLabel.Visible = true;

    page.show();
    // A window kept off the screen may never count as exposed, so being visible is accepted once
    // the wait has failed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page) || page.isVisible());

    // Values arrive after the controls opened, as their windows load them.
    for (int point = 1; point <= 7; ++point) {
        // X runs from 52 to 124. Y falls gently through 90, 80 and 70, drops to 40 at point 4 and
        // ends at 25.
        amp->SetValueX(point, 40 + point * 12);
        amp->SetValueY(point, point < 4 ? 100 - point * 10 : 60 - point * 5);
        env2->SetValueX(point, 60);
        env2->SetValueY(point, 100 + (point % 2 ? 60 : -40));
    }
    for (auto* e : std::initializer_list<EnvelopeEditorBase*>{amp, env2, asr, asrAlt}) {
        e->PaintMe();
        e->ParEnvel();
    }
    // The loop above has already drawn asr without values, so PaintMe and ParEnvel are called
    // again after its three points are set.
    asr->SetValueX(1, 40);
    asr->SetValueX(2, 120);
    asr->SetValueX(3, 200);
    asr->PaintMe();
    asr->ParEnvel();
    hslider->SetValue(90);
    track->SetMinMax(0, 103);
    track->SetValue(60);
    vtrack->SetMinMax(0, 100);
    vtrack->SetValue(70);
    scroll->SetPosition(35);
    hscroll->SetPosition(20);
    // Both labels of a display are added before SetCaptions hands over its two texts.
    lcd->Add_Label(4, 2, 240, 16, false, 13, true, QColor(0xFF, 0xFF, 0xFF));
    lcd->Add_Label(4, 20, 240, 14, false, 10, false, QColor(0xC8, 0xC8, 0xC8));
    lcd->SetCaptions({QStringLiteral("1025 Grand Piano 01"), QStringLiteral("Layer 1 of 3")}, 0, 0);
    main->Add_Label(4, 2, 140, 16, false, 13, true, QColor(0xFF, 0xFF, 0xFF));
    main->Add_Label(4, 20, 140, 14, false, 10, false, QColor(0xD0, 0xD0, 0xD0));
    main->SetCaptions({QStringLiteral("Grand Piano 01"), QStringLiteral("1025 PIANO")}, 1, 2);
    zone->SetZone(QList<int>{8, 5, 36, 84, 3});
    zone->SetKeyNoteSm(60);
    zone->SetKeyNoteSm(64);
    status->setCaption(QStringLiteral("Keyboard connected"));
    for (ParameterLAY* c : layerControls) {
        c->SetMinMax(0, 127);
        // The range is set first. An LED is simply switched on, while 90 puts the other kinds well
        // inside 0 to 127.
        c->SetValue(c->CntType == ParameterLAY::Led ? 1 : 90);
    }
    chooser->SetMinMax(0, 3);
    // Layers are counted from 0 in the value but from 1 in the text, so 2 reads "Layer 3".
    chooser->SetValue(2);
    // Lets pending repaints and other queued events run before the picture is taken.
    QCoreApplication::processEvents();

    const QImage shot = page.grab().toImage();
    // The image counts device pixels and the page logical ones, so they agree at a device pixel
    // ratio of 1.
    ASSERT_EQ(shot.size(), page.size());
    // Something was drawn over the background in every corner of the page.
    const QRgb background = QColor::fromRgb(0x141618).rgb();
    // The points fall on the first envelope, the program grid, the zone strip and the group skin
    // with its last knob. The streamed position tells which one stayed empty.
    for (const QPoint at : {QPoint(200, 60), QPoint(200, 300), QPoint(300, 500), QPoint(700, 640)})
        EXPECT_NE(shot.pixel(at), background) << at.x() << "," << at.y();

    if (const QByteArray folder = qgetenv("RT9_CONTROL_GALLERY"); !folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        // save() returns false when the folder cannot be written, so a bad folder fails the test
        // instead of passing without a picture.
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/controls.png")));
    }
}

} // namespace
