/*
 * Builds a dump request and hands it to the off-line answerer. The program-common form picks the
 * source from the number: 5 asks for a stored program, 0 for the channel's own block.
 */
#include "device/DataReq_Module.h"

#include "device/Model_Module.h"
#include "device/Off_Line_Module.h"
#include "device/ProtocolNumbers.h"

namespace DataReq_Module {

QByteArray Print_Request(int number, int type, int source, int part, int index)
{
    // The data part is the closing F7 alone, so a request carries no data bytes.
    return Model_Module::Dump_Print(number, type, source, part, index, QByteArray(1, char(0xF7)),
                                    Model_Module::OpRequest);
}

void Data_Request(int number, int type, int source, int part, int index)
{
    Off_Line_Module::Get_OFFLINE(true, Print_Request(number, type, source, part, index));
}

void GDT_PROGRAM_COMM(int number, int channel)
{
    Data_Request(number, DumpType::Program, number != 0 ? DumpSource::Stored : channel, ProgramPart::Common, 0);
}

} // namespace DataReq_Module
