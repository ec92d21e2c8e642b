// The arrangement's data: emptying it, finding the entry a row names, the
// factory store it compares with, and the object type of a row label.
#include "library/SetupArrangeClass.h"

#include "device/ProtocolNumbers.h"
#include "files/ROM_Obj_Module.h"
#include "model/NQ4Class.h"

void SetupArrangeClass::Reset()
{
    DepList.SetVisible(false);
    DepList.Clear();
    ObjSet = ObjMultiClass();
    // The send flags, the program, chain and algorithm copies, IDL_FXMode and IDP_PNLAYS are not
    // touched here; a program number of 0 is what marks a zone as not in use.
    for (auto* zones : {&IDP_PN, &IDP_Ins, &IDP_Aux1, &IDP_Aux2, &nIDP_PN, &nIDP_Ins, &nIDP_Aux1, &nIDP_Aux2})
        zones->fill(0);
    for (auto* layers : {&IDL_Ins, &IDL_Alg, &nIDL_Ins, &nIDL_Alg}) {
        for (auto& zone : *layers)
            zone.fill(0);
    }
}

// The match is exact and case-sensitive, so a layer kind without its trailing blank gives None.
SetupArrangeClass::Entry SetupArrangeClass::EntryOf(const QString& kind)
{
    using namespace ArrangementKind;
    if (kind == Program)
        return Entry::Program;
    if (kind == Insert)
        return Entry::Insert;
    if (kind == Aux1)
        return Entry::Aux1;
    if (kind == Aux2)
        return Entry::Aux2;
    if (kind == LayerInsert)
        return Entry::LayerInsert;
    if (kind == LayerAlg)
        return Entry::LayerAlg;
    return Entry::None;
}

// The pointers lead into this arrangement's own arrays, so writing through them changes it. A bad
// zone, a bad layer or kind None gives three null pointers, which a caller must test for.
SetupArrangeClass::EntryRef SetupArrangeClass::entry(Entry kind, int zone, int layer)
{
    if (zone < 0 || zone >= Zones)
        return {};
    const auto z = std::size_t(zone);
    // Only the layer kinds index by layer; for the others even layer -1 passes, and the wrapped
    // value of l is never used.
    const bool layerKind = kind == Entry::LayerInsert || kind == Entry::LayerAlg;
    if (layerKind && (layer < 0 || layer >= Layers))
        return {};
    const auto l = std::size_t(layer);
    switch (kind) {
    case Entry::Program: return {&IDP_PN[z], &nIDP_PN[z], &okIDP_PN[z]};
    case Entry::Insert: return {&IDP_Ins[z], &nIDP_Ins[z], &okIDP_Ins[z]};
    case Entry::Aux1: return {&IDP_Aux1[z], &nIDP_Aux1[z], &okIDP_Aux1[z]};
    case Entry::Aux2: return {&IDP_Aux2[z], &nIDP_Aux2[z], &okIDP_Aux2[z]};
    case Entry::LayerInsert: return {&IDL_Ins[z][l], &nIDL_Ins[z][l], &okIDL_Ins[z][l]};
    case Entry::LayerAlg: return {&IDL_Alg[z][l], &nIDL_Alg[z][l], &okIDL_Alg[z][l]};
    case Entry::None: break;
    }
    return {};
}

const NQ4Class& SetupArrangeClass::factory() const
{
    if (Factory)
        return *Factory;
    // Runs on each call without a Factory; the dereference below needs rom_OBJECT set by then.
    ROM_Obj_Module::Initialize_ROM_Obj();
    return *ROM_Obj_Module::rom_OBJECT;
}

int SetupArrangeClass::Det_Type(const QString& label)
{
    const struct {
        const char* label;
        int type;
    } kinds[] = {
        {"Lr ALG ", TransferType::Algorithm}, {"Lr INS ", TransferType::FXChain}, {"AUX1", TransferType::FXChain},
        {"AUX2", TransferType::FXChain},      {"INSRT", TransferType::FXChain},   {"PROG_", TransferType::Program},
        {"SETUP", TransferType::Multi},
    };
    // Four characters tell the kinds apart: "PROG_ 12" is cut to "PROG" and gives Program, while a
    // shorter label such as "AUX" matches nothing and gives 0.
    const QString head = label.left(4);
    for (const auto& kind : kinds) {
        if (head == QLatin1String(kind.label).left(4))
            return kind.type;
    }
    return 0;
}
