#pragma once

#include "program/New_ProgramModule.h"

// For a test of the program tables: builds the three tables afresh and puts
// the channels' value stores back as they were when it goes.
class FreshProgramTables {
public:
    FreshProgramTables()
        : com_(New_ProgramModule::PRG_COM), lay_(New_ProgramModule::PRG_LAY), dw6_(New_ProgramModule::PRG_DW6)
        , active_(New_ProgramModule::QVSACT), armed_(New_ProgramModule::ACT_READY)
    {
        New_ProgramModule::Initialize_QVSCOM();
        New_ProgramModule::Initialize_QVSLAY();
        New_ProgramModule::Initialize_QVSDW6();
    }
    ~FreshProgramTables()
    {
        New_ProgramModule::PRG_COM = com_;
        New_ProgramModule::PRG_LAY = lay_;
        New_ProgramModule::PRG_DW6 = dw6_;
        // A control armed by the pointer or the keys stays no test's business
        // beyond its own.
        New_ProgramModule::QVSACT = active_;
        New_ProgramModule::ACT_READY = armed_;
    }
    FreshProgramTables(const FreshProgramTables&) = delete;
    FreshProgramTables& operator=(const FreshProgramTables&) = delete;

private:
    decltype(New_ProgramModule::PRG_COM) com_;
    decltype(New_ProgramModule::PRG_LAY) lay_;
    decltype(New_ProgramModule::PRG_DW6) dw6_;
    QvSVirPRGCont* active_;
    bool armed_;
};
