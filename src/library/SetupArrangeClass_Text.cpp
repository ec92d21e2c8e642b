// The arrangement text: the multi or the program record followed by the
// records of every object it uses, each under its destination number, with
// every reference inside the images rewritten to match.
#include "library/SetupArrangeClass.h"

void SetupArrangeClass::appendZoneRecords(QByteArray& text, int zone, bool onlyAlgsWithData) const
{
    const auto z = std::size_t(zone);
    // Every gathered object is written, factory objects and unticked rows
    // too: the text is the whole arrangement, whatever is sent of it.
    if (IDP_Ins[z] > 0)
        ObjFXins[z].AppendRecord(text, Destination(IDP_Ins[z], nIDP_Ins[z]));
    if (IDP_Aux1[z] > 0)
        ObjFXaux1[z].AppendRecord(text, Destination(IDP_Aux1[z], nIDP_Aux1[z]));
    if (IDP_Aux2[z] > 0)
        ObjFXaux2[z].AppendRecord(text, Destination(IDP_Aux2[z], nIDP_Aux2[z]));
    for (std::size_t l = 0; l < std::size_t(Layers); ++l) {
        if (IDL_Ins[z][l] > 0)
            ObjFXinsLR[z][l].AppendRecord(text, Destination(IDL_Ins[z][l], nIDL_Ins[z][l]));
        if (IDL_Alg[z][l] > 0 && (!onlyAlgsWithData || Obj_Alg[z][l].OK()))
            text += Obj_Alg[z][l].Format_Alg(Destination(IDL_Alg[z][l], nIDL_Alg[z][l]));
    }
}

QByteArray SetupArrangeClass::RenderSTP(int number)
{
    if (!VerifyMe())
        return {};
    for (int z = 0; z < Zones; ++z) {
        if (nIDP_PN[std::size_t(z)] > 0)
            ObjSet.Change_Zone_Prg(z, nIDP_PN[std::size_t(z)]);
    }
    QByteArray text = ObjSet.Format_STP(number);
    ApplyNewDest();
    for (int z = 0; z < Zones; ++z) {
        const auto zi = std::size_t(z);
        if (IDP_PN[zi] <= 0)
            continue;
        ObjPrg[zi].AppendRecord(text, Destination(IDP_PN[zi], nIDP_PN[zi]));
        appendZoneRecords(text, z, false);
    }
    return text;
}

QByteArray SetupArrangeClass::RenderPRG(int number)
{
    if (mCHAN < 0 || mCHAN >= Zones || !VerifyMe())
        return {};
    ApplyNewDest();
    QByteArray text = ObjPrg[std::size_t(mCHAN)].Format_PRG(number);
    appendZoneRecords(text, mCHAN, true);
    return text;
}
