#include "algorithm/ui/Alg_Menu_Module_Pop.h"

#include "algorithm/Alg_Menu_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_TRN.h"

namespace Alg_Menu_Module {

void PopAlgFile(int, int, int x, int y)
{
    HandlerAlgFile(Menu_Module::ShowItems(FileItems(), x, y));
}

void PopAlgMidi(int, int, int x, int y)
{
    switch (Menu_Module::ShowItems(MidiItems(), x, y)) {
    // Both receive entries open the same dialog over the whole bank; the
    // bank code goes with it unused.
    case ReceiveFactoryBank:
        M_REC::ShowMe(RangeKind::Algorithms, FactoryBank, 0);
        break;
    case ReceiveUserBank:
        M_REC::ShowMe(RangeKind::Algorithms, UserBank, 0);
        break;
    case SendBank:
        M_TRN::ShowMe(RangeKind::Algorithms, 0);
        break;
    default:
        break;
    }
}

void PopAlgEdit(int channel, int layer, int x, int y)
{
    HandlerAlgEdit(Menu_Module::ShowItems(EditItems(), x, y), channel, layer);
}

} // namespace Alg_Menu_Module
