// The layer actions carried out: the import opens the layer copy dialog, so
// they live with the user interface.
#include "program/Layer_Menu_Module.h"

#include "app/Declaration_Module.h"
#include "device/M_BAR_PN.h"
#include "device/ProtocolNumbers.h"
#include "library/Paste_Module_Layer.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4ProgClass.h"
#include "platform/Dialogs.h"
#include "program/ui/WinCopyLayer.h"

namespace Layer_Menu_Module {

int HandlerPopUpOne(int channel, int layer, int action)
{
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program)
        return 0;
    switch (action) {
    case RemoveLayer:
        if (program->ProgramLayerNo == 1) {
            Dialogs::message(QStringLiteral("Layer %1 cannot be removed!").arg(layer + 1));
            break;
        }
        // The removal works on the program as the keyboard holds it.
        M_BAR_PN::ShowRecR(M_BAR_PN::CodeRemoveLayer, RecKind::WholeProgram, channel, layer, 0);
        break;
    case ImportLayer:
        if (program->ProgramLayerNo >= Paste_Module_Layer::MaxLayers) {
            Dialogs::message(QStringLiteral("Cannot insert more layers!"));
            break;
        }
        Paste_Module_Layer::Insert_Layer(channel, Paste_Module_Layer::Initial_Layer());
        WinCopyLayer::instance().ShowMe(QStringLiteral("A"), channel, program->ProgramLayerNo - 1);
        break;
    case DuplicateLayer:
        M_BAR_PN::ShowRecR(M_BAR_PN::CodeDuplicateLayer, RecKind::OneLayer, channel, layer, 0);
        break;
    default:
        break;
    }
    return 0;
}

void PopOneLayer(int layer, int x, int y)
{
    const int chosen = Menu_Module::ShowItems(OneLayerItems(layer), x, y);
    if (chosen != 0)
        HandlerPopUpOne(Declaration_Module::CUR_CHANNEL, layer, chosen);
}

void PopLayerList(const QString& prefix, const QStringList& names, int action, int x, int y)
{
    const int tag = Menu_Module::ShowItems(LayerListItems(prefix, names), x, y);
    if (tag >= FirstLayerTag && tag <= FirstLayerTag + Paste_Module_Layer::MaxLayers)
        HandlerPopUpOne(Declaration_Module::CUR_CHANNEL, tag - FirstLayerTag, action);
}

} // namespace Layer_Menu_Module
