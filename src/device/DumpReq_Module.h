#pragma once

// Dump requests: one 13-byte message asking the keyboard for one block.
namespace DumpReq_Module {

// Header, type, number div 128, number mod 128, source, part, index, opcode 0, F7.
void Dump_Request(int number, int type, int source, int part, int index);

void ASK_MASTER_EDIT();
void ASK_MASTER_VOLP();
void ASK_SETUP_BASE(int number);
// n = -1 sends nothing.
void ASK_SUMMARY_SETUP(int number);

} // namespace DumpReq_Module
