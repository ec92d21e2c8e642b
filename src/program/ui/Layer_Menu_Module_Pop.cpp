// The layer menus' handlers and pop-ups: paste-from and import open the layer
// copy dialog, so they live with the user interface.
#include "program/Layer_Menu_Module.h"

#include "app/Declaration_Module.h"
#include "device/DumpReq_Module.h"
#include "device/M_BAR_PN.h"
#include "device/ProtocolNumbers.h"
#include "device/Sent_Module.h"
#include "files/NQ4_File_Module.h"
#include "library/Copy_Module.h"
#include "library/Paste_Module_Layer.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/NQ4ProgClass.h"
#include "model/StoredProgramImage.h"
#include "platform/Dialogs.h"
#include "program/PrgCOMMView.h"
#include "program/ui/WinCopyLayer.h"

#include <functional>

namespace Layer_Menu_Module {

namespace {

QByteArray clipRecord() { return Copy_Module::Layer_Clip_Record(Copy_Module::Copy_Layer); }

// The layer is fetched from the keyboard first; the progress panel's
// follow-up copies or duplicates it once it has arrived.
void fetchLayer(int code, int channel, int layer) { M_BAR_PN::ShowRecR(code, RecKind::OneLayer, channel, layer, 0); }

// An added layer goes out without a window whose closing would have the
// program page ask again (as a duplicate's does): the page asks for the
// program as the keyboard now holds it, so it shows the new layer and count.
void showAdded(bool added)
{
    if (added)
        PrgCOMMView::Slot.run(&PrgCOMMView::Hooks::StartDreq);
}

void show(const QList<Menu_Module::MenuItem>& items, int x, int y, const std::function<void(int)>& handler)
{
    const int chosen = Menu_Module::ShowItems(items, x, y);
    if (chosen != 0)
        handler(chosen);
}

} // namespace

void HandlerPopUpFile(int channel, int layer, int choice)
{
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program || layer < 0 || layer >= ProgramImage::MaxLayers)
        return;
    switch (choice) {
    case SaveLayerFile: {
        const QString name = QString::fromLatin1(program->LAY_X[std::size_t(layer)].Layer_Name());
        NQ4_File_Module::Save_Single_Layer(*program, layer, true, name);
        break;
    }
    case LoadLayerFile:
        NQ4_File_Module::LoadTo_Single_Layer_Edit(channel, layer, true, QString());
        break;
    default:
        break;
    }
}

void HandlerPopUpEdit(int channel, int layer, int choice)
{
    // The Edit menu's choices do what the one-layer menu's do; its 3 is the
    // layer mixer's "Initialize <layer>".
    switch (choice) {
    case EditCopy:
        HandlerPopUpOne(channel, layer, CopyLayer);
        break;
    case EditPaste:
        HandlerPopUpOne(channel, layer, PasteLayer);
        break;
    case EditInitialize:
        HandlerPopUpOne(channel, layer, InitializeLayer);
        break;
    case EditPasteFrom:
        HandlerPopUpOne(channel, layer, PasteLayerFrom);
        break;
    default:
        break;
    }
}

void HandlerPopUpMIDI(int channel, int layer, int choice)
{
    switch (choice) {
    case ReceiveLayer:
        DumpReq_Module::ASK_PROGRAM_LAYER(0, channel, layer);
        break;
    case SendLayer:
        Sent_Module::Send_Edit_Layer(channel, layer, QByteArray(), 1);
        break;
    default:
        break;
    }
}

void HandlerPopUpOne(int channel, int layer, int action)
{
    NQ4ProgClass* program = Program_Banks_Module::EditedProgram(channel);
    if (!program)
        return;
    switch (action) {
    case CopyLayer:
        fetchLayer(M_BAR_PN::CodeCopyLayer, channel, layer);
        break;
    case PasteLayer:
        Paste_Module_Layer::Paste_Layer_Fun_One(channel, layer, 1, clipRecord());
        break;
    case PasteLayerFrom:
        WinCopyLayer::instance().ShowMe(QStringLiteral("P"), channel, layer);
        break;
    case AddNewLayer:
        showAdded(Paste_Module_Layer::Insert_Layer(channel, Paste_Module_Layer::Initial_Layer()));
        break;
    case RemoveLayer:
        if (program->ProgramLayerNo == 1) {
            Dialogs::message(QStringLiteral("Layer %1 cannot be removed!").arg(layer + 1));
            break;
        }
        // The removal works on the program as the keyboard holds it.
        M_BAR_PN::ShowRecR(M_BAR_PN::CodeRemoveLayer, RecKind::WholeProgram, channel, layer, 0);
        break;
    case InitializeLayer:
        Paste_Module_Layer::Paste_Layer_Fun_One(channel, layer, 1, Paste_Module_Layer::Initial_Layer());
        break;
    case PasteAddLayer:
        showAdded(Paste_Module_Layer::Paste_Add_Layer(channel, clipRecord()));
        break;
    case ImportLayer:
        if (program->ProgramLayerNo >= ProgramImage::MaxLayers) {
            Dialogs::message(QStringLiteral("Cannot insert more layers!"));
            break;
        }
        Paste_Module_Layer::Insert_Layer(channel, Paste_Module_Layer::Initial_Layer());
        WinCopyLayer::instance().ShowMe(QStringLiteral("A"), channel, program->ProgramLayerNo - 1);
        break;
    case DuplicateLayer:
        fetchLayer(M_BAR_PN::CodeDuplicateLayer, channel, layer);
        break;
    default:
        break;
    }
}

void PopUpFile(int channel, int layer, int x, int y)
{
    show(FileItems(layer), x, y, [&](int c) { HandlerPopUpFile(channel, layer, c); });
}

void PopUpEdit(int channel, int layer, int x, int y)
{
    show(EditItems(layer), x, y, [&](int c) { HandlerPopUpEdit(channel, layer, c); });
}

void PopUpMIDI(int channel, int layer, int x, int y)
{
    show(MIDIItems(layer), x, y, [&](int c) { HandlerPopUpMIDI(channel, layer, c); });
}

void PopOneLayer(int layer, int x, int y)
{
    show(OneLayerItems(layer), x, y, [&](int c) { HandlerPopUpOne(Declaration_Module::CUR_CHANNEL, layer, c); });
}

void PopUpSync(int x, int y)
{
    const NQ4ProgClass* program = Program_Banks_Module::EditedProgram(Declaration_Module::CUR_CHANNEL);
    show(SyncItems(program ? program->ProgramLayerNo : 0), x, y, HandlerPopUpSync);
}

void PopLayerList(const QString& prefix, const QStringList& names, int action, int x, int y)
{
    const int tag = Menu_Module::ShowItems(LayerListItems(prefix, names), x, y);
    if (tag >= FirstLayerTag && tag <= FirstLayerTag + ProgramImage::MaxLayers)
        HandlerPopUpOne(Declaration_Module::CUR_CHANNEL, tag - FirstLayerTag, action);
}

} // namespace Layer_Menu_Module
