#include "organ/ui/KBC_DrawBarCon.h"

#include "controls/QvSVirPRGCont.h"
#include "controls/ui/Graphics_Module.h"
#include "program/KB_BoundsModule.h"
#include "program/New_ProgramModule.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Its rectangle of the organ page.
constexpr int DrawBarRect = 4;

} // namespace

KBC_DrawBarCon::KBC_DrawBarCon(QWidget* parent) : ParameterPanel(New_ProgramModule::QVSDW6, parent)
{
    setObjectName(QStringLiteral("KBC_DrawBar"));
}

void KBC_DrawBarCon::Event_Open()
{
    using namespace KB_BoundsModule;
    setGeometry(KBC_L[DrawBarRect], KBC_T[DrawBarRect], KBC_W[DrawBarRect], KBC_H[DrawBarRect]);
    std::vector<int> ids;
    for (int id = 72; id <= 80; ++id)
        ids.push_back(id);
    for (int id = 14; id <= 22; ++id)
        ids.push_back(id);
    ids.push_back(7);
    ids.push_back(8);
    SetList(ids);
    QPixmap skin(size());
    Graphics_Module::PunchGroupSkin(skin);
    Pic = skin.toImage();
    for (const int id : CntP()) {
        if (ParameterControlFace* entry = Entry(id))
            entry->SetParamGlass(Pic);
    }
}

void KBC_DrawBarCon::Par_SetVisibleK(int id, bool show)
{
    if (QvSVirPRGCont* control = Control(id)) {
        control->Visible = show;
        Par_SetVisible(id, show);
    }
}

void KBC_DrawBarCon::paintBackground(QPainter& p) { p.drawImage(0, 0, Pic); }
