#include "files/ui/FileWindows.h"

#include "device/ProtocolNumbers.h"
#include "device/ui/M_TRN.h"
#include "files/NQ4_File_Module.h"

namespace FileWindows {

void Install()
{
    // Kind 1: the user programs, offered as 1025 to the user bank's end.
    NQ4_File_Module::TransmitUserPrograms = [] { M_TRN::ShowMe(RangeKind::UserPrograms, 0); };
}

} // namespace FileWindows
