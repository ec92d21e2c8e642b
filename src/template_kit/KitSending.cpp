/*
 * Turns one control value into a write for each binding, skipping ids outside the parameter table;
 * the unsigned cast makes a negative id fail the same bound.
 */
#include "template_kit/KitSending.h"

#include "app/Declaration_Module.h"
#include "program/New_ProgramModule.h"
#include "template_kit/KitControl.h"

void SendKitValue(const KitControl& control, int value)
{
    auto& table = New_ProgramModule::QVSLAY;
    for (const KitSend& send : control.sends(value))
        if (std::size_t(send.id) < table.size())
            table[std::size_t(send.id)].PutValue(Declaration_Module::CUR_CHANNEL, send.layer, send.value);
}
