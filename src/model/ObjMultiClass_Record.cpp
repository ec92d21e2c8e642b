// A stored multi's file record.
#include "model/ObjMultiClass.h"

#include "files/TaggedText.h"

namespace {

const QByteArray RecordOpen = "Set**Dat*>";
const QByteArray RecordClose = "<Set**Dat*";
const QByteArray ImageOpen = "Set*-Dat*>";
const QByteArray ImageClose = "<Set*-Dat*";
const TaggedText::InnerTags Tags{RecordOpen, RecordClose, ImageOpen, ImageClose};
// A body this short carries no multi: an empty multi's body is 20 bytes.
constexpr qsizetype ShortestBody = 100;

} // namespace

QByteArray ObjMultiClass::Format_STP(int number) const
{
    return TaggedText::InnerRecord(Tags, number, DATA);
}

void ObjMultiClass::AppendRecord(QByteArray& text, int number) const
{
    TaggedText::AppendInnerRecord(text, Tags, number, DATA);
}

void ObjMultiClass::U_Format_STP(const QByteArray& body)
{
    if (body.size() < ShortestBody)
        return;
    // An empty multi's whole body is 20 bytes, so a long body whose inner
    // tags enclose nothing is damaged, and must not wipe the multi.
    const std::optional<QByteArray> image
        = TaggedText::InnerImage(body, Tags);
    if (image && !image->isEmpty())
        DATA = *image;
}
