#include "program/VP_Module.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"
#include "model/ObjFXChainClass.h"

// A program's VP list filled from a stored program, with the descriptions of
// its rows, and the lookups of the rows bound to a controller.

namespace {

// A chain image this short holds no info block worth reading.
constexpr int LeastChainImage = 200;

// Description entries of one table: control number and text, in order.
struct Described {
    int control;
    QString text;
};

void addLong(QString& description, const QString& text)
{
    description = description.isEmpty() ? text : description + QStringLiteral(" + ") + text;
}

// The stored chain of that number; none for 0, a number the store has no
// chain for, or an image too short to carry info entries.
ObjFXChainClass* storedChain(int number)
{
    if (number <= 0 || !Declaration_Module::NQ4OBJ)
        return nullptr;
    ObjFXChainClass* chain = Declaration_Module::NQ4OBJ->FXXChain.find(number);
    return chain && chain->DATA.size() >= LeastChainImage ? chain : nullptr;
}

} // namespace

void PVP_Class::Set_Program(const ObjProgramClass* program)
{
    if (!program)
        return;
    ObjP = *program;
    const ObjProgramClass& p = *ObjP;
    MostCount = InTables(p.VP_MostCount());
    Item_Count_IP = InTables(p.VP_Item_Count_IP());
    Version_IP = p.VP_Version_IP();
    Item_Count_VP = InTables(p.VP_Item_Count_VP());
    Version_VP = p.VP_Version_VP();
    IDP_Ins = p.PAR_GET_Common(ObjProgramClass::InsertChainId);
    IDP_Aux1 = p.PAR_GET_Common(ObjProgramClass::Aux1ChainId);
    IDP_Aux2 = p.PAR_GET_Common(ObjProgramClass::Aux2ChainId);
    for (int n = 0; n < Item_Count_VP; ++n) {
        const auto i = std::size_t(n);
        vp_subsystem[i] = p.VP_vp_subsystem(n);
        vp_control_id[i] = p.VP_vp_control_id(n);
        vp_value[i] = p.VP_vp_value(n);
        vp_MidiCC[i] = p.VP_vp_midi_cc(n);
    }

    // Each table's entries are read once; every row then looks through them.
    QList<Described> own;
    for (int j = 0; j < Item_Count_IP; ++j)
        own.append({p.VP_ip_Cnt_No(j), QString::fromLatin1(p.VP_ip_String(j))});
    struct Chain {
        ObjFXChainClass* chain;
        int subsystem;
        int& count;
        int& version;
        QList<Described> entries;
    };
    Chain chains[] = {
        {storedChain(IDP_Ins), InsertSubsystem, Item_Count_FX_ins, Version_FX_ins, {}},
        {storedChain(IDP_Aux1), AuxOneSubsystem, Item_Count_FX_aux1, Version_FX_aux1, {}},
        {storedChain(IDP_Aux2), AuxTwoSubsystem, Item_Count_FX_aux2, Version_FX_aux2, {}},
    };
    for (Chain& c : chains) {
        // A chain's count and version are taken while describing rows, so a
        // program without rows leaves them.
        if (!c.chain || MostCount == 0)
            continue;
        c.count = InTables(c.chain->VP_Item_Count_FX());
        c.version = c.chain->VP_Version();
        for (int j = 0; j < c.count; ++j)
            c.entries.append({c.chain->VP_fx_Cnt_No(j), c.chain->VP_fx_String(j)});
    }

    for (int row = 0; row < MostCount; ++row) {
        const auto i = std::size_t(row);
        QString& shortText = vp_DescriptionSh[i];
        QString& longText = vp_DescriptionLg[i];
        shortText.clear();
        longText.clear();
        for (const Described& d : own) {
            if (d.control == vp_control_id[i]) {
                shortText = d.text;
                addLong(longText, d.text);
            }
        }
        for (const Chain& c : chains) {
            for (const Described& d : c.entries) {
                if (d.control != vp_control_id[i])
                    continue;
                if (vp_subsystem[i] == c.subsystem)
                    shortText = d.text;
                addLong(longText, d.text);
            }
        }
    }
}

QList<QStringList> PVP_Class::Debug(const ObjProgramClass* program)
{
    Set_Program(program);
    QList<QStringList> rows;
    for (int row = 0; row < rowsInUse(); ++row) {
        const auto i = std::size_t(row);
        rows.append({QString::number(row + 1), QString::number(vp_control_id[i]), vp_DescriptionSh[i], QString(),
                     VP_Module::Description_SubSystem(vp_subsystem[i]), QString::number(vp_MidiCC[i]),
                     QString::number(vp_value[i])});
    }
    return rows;
}

QString PVP_Class::Compare(int number) const
{
    const int channel = std::clamp(Declaration_Module::CUR_CHANNEL, 0, 15);
    const VPTClass& table = VP_Module::INFOVP[std::size_t(channel)];
    for (int row = 0; row < rowsInUse(); ++row) {
        const QString shown = table.Description_Info(row).trimmed();
        if (shown.compare(vp_DescriptionSh[std::size_t(row)].trimmed(), Qt::CaseInsensitive) != 0)
            return QStringLiteral("BAD  %1 %2").arg(number).arg(row);
    }
    return QStringLiteral("OK %1").arg(number);
}

int PVP_Class::rowsInUse() const { return InTables(MostCount); }

int PVP_Class::rowWith(int controller) const
{
    const auto end = vp_MidiCC.begin() + rowsInUse();
    const auto found = std::find(vp_MidiCC.begin(), end, controller);
    return found == end ? -1 : int(found - vp_MidiCC.begin());
}

QString PVP_Class::VP_DestinationSh(int controller) const
{
    const int row = rowWith(controller);
    return row < 0 ? QString() : vp_DescriptionSh[std::size_t(row)];
}

QString PVP_Class::VP_DestinationLG(int controller) const
{
    const int row = rowWith(controller);
    return row < 0 ? QString() : vp_DescriptionLg[std::size_t(row)];
}
