#include "multi/ZoneArrayCont.h"

#include "app/Declaration_Module.h"
#include "main/Program_Banks_Module.h"

void ZoneSummaryState::SetZone(const QList<int>& values)
{
    constexpr int LastBankProgram = 2048;
    Values = values;
    Chan = Value(4) - 1;
    const int program = Program();
    mProgName.clear();
    mCatM.clear();
    if (program > LastBankProgram) {
        mProgName = QString::number(program);
    } else if (const auto& store = Declaration_Module::NQ4OBJ; store && program >= 0
               && std::size_t(program) < store->Program.size()) {
        const ObjProgramClass& stored = store->Program[std::size_t(program)];
        mProgName = stored.DisplayName();
        mCatM = Program_Banks_Module::CategoryPrg_M.value(stored.CatM());
    }
    mChan = QStringLiteral("Chn: ") + QString::number(Value(4));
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
