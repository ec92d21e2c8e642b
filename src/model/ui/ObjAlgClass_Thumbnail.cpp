// The picture side of a stored algorithm: kept out of the core, which has no
// pictures.
#include "algorithm/ui/AlgSmControl.h"
#include "model/ObjAlgClass.h"

QImage ObjAlgClass::MakeImg() const
{
    AlgSmControl diagram;
    diagram.SetMe(DATA);
    return diagram.GG;
}
