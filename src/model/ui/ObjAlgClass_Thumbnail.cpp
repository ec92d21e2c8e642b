// The picture side of a stored algorithm: kept out of the core, which has no
// pictures.
#include "algorithm/AlgSmControl.h"
#include "algorithm/ui/AlgDiagramPicture.h"
#include "model/ObjAlgClass.h"

QImage ObjAlgClass::MakeImg() const
{
    AlgSmControl diagram;
    diagram.SetMe(DATA);
    return AlgDiagramPicture::Render(diagram);
}
