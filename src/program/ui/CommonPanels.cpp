#include "program/ui/CommonPanels.h"

#include "app/Declaration_Module.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Graphics_Module.h"
#include "controls/ui/ParameterControlFace.h"
#include "model/SendTypeIds.h"
#include "program/LayerBoundsModule.h"
#include "program/New_ProgramModule.h"

#include <QPainter>

namespace {

// The Program FX panel's group captions, over the insert chain and the two
// aux chains.
void drawFxCaptions(QPainter& p, QRgb colour, int baseline)
{
    p.setFont(DrawingHelpers::PixelFont(12, true));
    p.setPen(QColor::fromRgb(colour));
    p.drawText(QPoint(40, baseline), QStringLiteral("Insert FX"));
    p.drawText(QPoint(308, baseline), QStringLiteral("Aux 1 FX"));
    p.drawText(QPoint(580, baseline), QStringLiteral("Aux 2 FX"));
}

constexpr int AuxOneType = SendTypeIds::Aux1;
constexpr int AuxOneSend = AuxOneType - SendTypeIds::LevelOffset;

} // namespace

// --- Common -------------------------------------------------------------------

CMN_ComCon::CMN_ComCon(QWidget* parent) : ParameterPanel(New_ProgramModule::QVSCOM, parent)
{
    Event_Open();
}

void CMN_ComCon::Event_Open()
{
    SetList({37, 38, 40, 53, 55, 57, 58, 100, 102, 103, 104, 105, 199, 400, 401});
}

// --- Program FX ---------------------------------------------------------------

CMN_FXCon::CMN_FXCon(int fxEditMode, QWidget* parent)
    : ParameterPanel(New_ProgramModule::QVSCOM, parent), FXEditMode(fxEditMode)
{
}

void CMN_FXCon::Initialize()
{
    // The Main/Sub switches 83, 95 and 107 lie left of the panel, hidden.
    SetList({84, 86, 87, 90, 91, 96, 108, 176, 177, 83, 95, 107, 186, 187});
    LayerBoundsModule::Switch_FXCom_ControlStype(FXEditMode);
    if (glass())
        Punch();
}

void CMN_FXCon::Punch()
{
    Pic = Graphics_Module::GroupSkinImage(width(), height());
    QPainter p(&Pic);
    drawFxCaptions(p, 0xE0E0E0, 17);
}

void CMN_FXCon::AddGlass()
{
    for (const auto& entry : entries())
        entry->SetParamGlass(Pic);
}

void CMN_FXCon::paintBackground(QPainter& p)
{
    if (!glass()) {
        drawFxCaptions(p, 0xD3D3D3, 15);
        return;
    }
    // The program common page's panel configured the shared entries after
    // this one did: take them back to the flat configuration, which rebuilds
    // their pictures, and lay the glass under them again.
    if (QvSVirPRGCont* send = Control(AuxOneSend); send && send->BackStyle != 0) {
        LayerBoundsModule::Switch_FXCom_ControlStype(0);
        AddGlass();
    }
    p.drawImage(0, 0, Pic);
}

void CMN_FXCon::beforePicture(ParameterControlFace& entry)
{
    if (glass())
        entry.SetParamGlass(Pic);
}

void CMN_FXCon::Par_SetValue(int id)
{
    if (id == AuxOneType) {
        QvSVirPRGCont* send = Control(AuxOneSend);
        const int channel = Declaration_Module::CUR_CHANNEL;
        if (send && channel >= 0 && channel < int(New_ProgramModule::PRG_COM.size())) {
            // The stored type rather than the entry's last shown value, so a
            // type received from the keyboard re-ranges the send too.
            const bool typed = New_ProgramModule::PRG_COM[std::size_t(channel)][AuxOneType] != 0;
            send->SetMinMax(0, typed ? 100 : 120);
        }
    }
    ParameterPanel::Par_SetValue(id);
}

// --- Controls -----------------------------------------------------------------

namespace {

// The letter strip under the nine lettered sliders: a dark band with one cell
// per slider, 50 pixels apart, "A" to "I".
QImage letterStrip()
{
    QImage strip(450, 13, QImage::Format_ARGB32_Premultiplied);
    strip.fill(QColor::fromRgb(0x191A1C));
    QPainter p(&strip);
    QFont font = DrawingHelpers::PixelFont(10, true);
    font.setItalic(true);
    p.setFont(font);
    for (int i = 0; i < 9; ++i) {
        p.fillRect(50 * i + 1, 0, 48, 15, QColor::fromRgb(0x353243));
        p.setPen(QColor::fromRgb(0xB7B3C6));
        p.drawText(QPoint(50 * i + 22, 10), QString(QChar(u'A' + i)));
    }
    return strip;
}

} // namespace

CMN_Sliders::CMN_Sliders(QWidget* parent) : ParameterPanel(New_ProgramModule::QVSCOM, parent)
{
    setObjectName(QStringLiteral("CMN_Slid"));
    setGeometry(0, 0, 702, 231);
    Event_Open();
}

void CMN_Sliders::Event_Open()
{
    SetList({50, 51, 52, 41, 42, 43, 44, 45, 46, 47, 48, 49});
    Punch(width(), height());
}

void CMN_Sliders::Punch(int width, int height)
{
    Pic = Graphics_Module::GroupSkinImage(width, height);
    {
        QPainter p(&Pic);
        p.drawImage(166, 198, letterStrip());
    }
    AddGlass();
}

void CMN_Sliders::AddGlass()
{
    for (const int id : CntP()) {
        QvSVirPRGCont* control = Control(id);
        if (!control || !control->Visible)
            continue;
        control->SliderType = 1;
        Entry(id)->SetParamGlass(Pic);
    }
}

void CMN_Sliders::paintBackground(QPainter& p) { p.drawImage(0, 0, Pic); }
