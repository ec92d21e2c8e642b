#pragma once

#include "midi/ProtocolIds.h"

// The model and family bytes every system-exclusive header carries. Start-up
// sets them once to the RT9's identifiers; nothing switches model at run time.
namespace Model_Module {

inline int Model_ID = 0;
inline int Family_ID = 0;
inline int Device_ID = ProtocolIds::DeviceId;

inline void SetRT9()
{
    Model_ID = ProtocolIds::RT9Model;
    Family_ID = ProtocolIds::RT9Family;
}

} // namespace Model_Module
