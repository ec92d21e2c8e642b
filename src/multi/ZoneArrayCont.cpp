#include "multi/ZoneArrayCont.h"

#include "app/Declaration_Module.h"

void ZoneSummaryClass::SetZone(const QList<int>& values)
{
    constexpr int LastBankProgram = 2048;
    Values = values;
    const auto value = [&values](qsizetype i) { return i < values.size() ? values[i] : 0; };
    Chan = value(4) - 1;
    const int program = value(0) * 256 + value(1);
    mProgName.clear();
    if (program > LastBankProgram)
        mProgName = QString::number(program);
    else if (const auto& store = Declaration_Module::NQ4OBJ; store && program >= 0
             && std::size_t(program) < store->Program.size())
        mProgName = store->Program[std::size_t(program)].DisplayName();
}

void ZoneArrayCont::ArrZones(int highest)
{
    Highest = highest;
    for (int i = 0; i < Summaries; ++i)
        ZoneSum[std::size_t(i)].Visible = i <= highest && i < Fitting;
    if (Changed)
        Changed();
}

ZoneArrayCont& ZoneArrayCont::ZoneArr()
{
    static ZoneArrayCont strip;
    return strip;
}
