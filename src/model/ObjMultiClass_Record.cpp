// A stored multi's file record.
#include "model/ObjMultiClass.h"

#include "files/TaggedText.h"
#include "model/MultiZones.h"

namespace {

const QByteArray MultiRecordOpen = "Set**Dat*>";
const QByteArray MultiRecordClose = "<Set**Dat*";
const QByteArray MultiImageOpen = "Set*-Dat*>";
const QByteArray MultiImageClose = "<Set*-Dat*";
const TaggedText::InnerTags MultiTags{MultiRecordOpen, MultiRecordClose, MultiImageOpen, MultiImageClose};
// A body this short carries no multi: an empty multi's body is 20 bytes.
constexpr qsizetype ShortestMultiBody = 100;

} // namespace

QByteArray ObjMultiClass::Format_STP(int number) const
{
    return TaggedText::InnerRecord(MultiTags, number, DATA);
}

void ObjMultiClass::AppendRecord(QByteArray& text, int number) const
{
    TaggedText::AppendInnerRecord(text, MultiTags, number, DATA);
}

void ObjMultiClass::U_Format_STP(const QByteArray& body)
{
    if (body.size() < ShortestMultiBody)
        return;
    // An empty multi's whole body is 20 bytes, so a long body whose inner
    // tags enclose nothing is damaged, and must not wipe the multi; nor may
    // an image that is not laid out whole be kept or sent.
    const std::optional<QByteArray> image = TaggedText::InnerImage(body, MultiTags);
    if (image && MultiZones::Whole(*image))
        DATA = *image;
}
