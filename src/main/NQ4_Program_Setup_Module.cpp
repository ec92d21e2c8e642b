#include "main/NQ4_Program_Setup_Module.h"

#include "app/Declaration_Module.h"
#include "device/Master_Module.h"
#include "main/BankContView.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"

namespace NQ4_Program_Setup_Module {

void InitializeNQ4Class()
{
    using namespace Declaration_Module;
    NQ4Chain.clear();
    for (int i = 0; i <= 500; ++i)
        NQ4Chain.push_back(std::make_unique<FXChainClass>());
    NQ4OBJ = std::make_unique<NQ4Class>();
    for (int channel = 0; channel < 16; ++channel) {
        Program_Banks_Module::NQ4EDIT[channel] = std::make_unique<NQ4ProgClass>();
        CUR_Prg[channel] = 1;
    }
    CUR_SetNo = 1;
    NQ4MASTER = std::make_unique<MasterClass>();
    Program_Banks_Module::NQ4SET = std::make_unique<MultiClass>();
    Program_Banks_Module::FillCategoryNames();
    LayerCategoryNames.clear();
    for (int i = 1; i <= 128; ++i)
        LayerCategoryNames << QStringLiteral("Layer Category %1").arg(i);
}

void Select_Prg_Program(int channel, int index)
{
    if (index < 0 || channel < 0 || channel > 15)
        return;
    // The views that show the channel's program read it from here.
    Declaration_Module::CUR_Prg[std::size_t(channel)] = index + 1;
}

void Select_Prg_Channel(int channel)
{
    using namespace Declaration_Module;
    if (channel < 0 || channel > 15)
        return;
    const bool changed = channel != CUR_CHANNEL;
    CUR_CHANNEL = channel;
    // In multi mode the keyboard's channel follows the zones, not the editor.
    if (Win_Manage_Module::NQ4_Mode == Win_Manage_Module::ProgramMode)
        Master_Module::COM_ChangeChannel(channel);
    if (changed && BankContView::ShowChannel)
        BankContView::ShowChannel(channel, QStringLiteral("Channel: ") + QString::number(channel + 1));
}

} // namespace NQ4_Program_Setup_Module
