// A stored multi's file record.
#include "model/ObjMultiClass.h"

#include "files/TaggedText.h"

namespace {

const QByteArray RecordOpen = "Set**Dat*>";
const QByteArray RecordClose = "<Set**Dat*";
const QByteArray ImageOpen = "Set*-Dat*>";
const QByteArray ImageClose = "<Set*-Dat*";
// A body this short carries no multi: an empty multi's body is 20 bytes.
constexpr qsizetype ShortestBody = 100;

} // namespace

QByteArray ObjMultiClass::Format_STP(int number) const
{
    return TaggedText::Record(RecordOpen, RecordClose, number, ImageOpen + DATA + ImageClose);
}

void ObjMultiClass::U_Format_STP(const QByteArray& body)
{
    if (body.size() < ShortestBody)
        return;
    // An empty multi's whole body is 20 bytes, so a long body whose inner
    // tags enclose nothing is damaged, and must not wipe the multi.
    const std::optional<QByteArray> image
        = TaggedText::InnerImage(body, {RecordOpen, RecordClose, ImageOpen, ImageClose});
    if (image && !image->isEmpty())
        DATA = *image;
}
