// For a test of a road below the question that clears a write (the send
// queue, a message builder, a walk that fills a queue): the numbers it
// writes are cleared as a Yes to that question clears them, for as long as
// the object lives, so the store gate lets them go.
#pragma once

#include "device/ProtocolNumbers.h"
#include "device/StoreGate.h"

#include <initializer_list>

namespace cleared_numbers {

// Every number from first to last of each object-transfer type.
inline StoreGate::Clearance Of(std::initializer_list<int> types, int first, int last)
{
    StoreGate::Clearance clearance;
    for (const int type : types)
        clearance.CoverRange(type, first, last);
    return clearance;
}

// Every stored kind's numbers up to the highest a kind keeps.
inline StoreGate::Clearance All()
{
    return Of({TransferType::IntonationTable, TransferType::Song, TransferType::KeyMap, TransferType::Program,
               TransferType::Algorithm, TransferType::FXPreset, TransferType::Multi, TransferType::FXChain,
               TransferType::SampleSetting, TransferType::ShiftPattern, TransferType::VelocityPattern,
               TransferType::ArpPreset},
              0, 16383);
}

} // namespace cleared_numbers
