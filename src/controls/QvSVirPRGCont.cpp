#include "controls/QvSVirPRGCont.h"

#include <map>

namespace {
std::map<int, QvSVirPRGCont::ChangeHandler>& handlers()
{
    static std::map<int, QvSVirPRGCont::ChangeHandler> table;
    return table;
}
} // namespace

void QvSVirPRGCont::Setup(int parId, int family, int group, int min, int max, const QString& caption)
{
    ParID = parId;
    Family = family;
    Group = group;
    Min = min;
    Max = max;
    Caption = caption;
}

void QvSVirPRGCont::PutValue(int channel, int index, int value)
{
    if (value < Min || value > Max)
        return;
    Value = value;
    stored_[{channel, index}] = value;
    int key = Family;
    if (Group == ParameterFamily::ArpeggiatorGroup
        && (Family == ParameterFamily::ProgramCommon || Family == ParameterFamily::Multi))
        key = ParameterFamily::ArpeggiatorGroup;
    auto it = handlers().find(key);
    if (it != handlers().end() && it->second)
        it->second(*this, channel, index, value);
}

int QvSVirPRGCont::StoredValue(int channel, int index, int fallback) const
{
    auto it = stored_.find({channel, index});
    return it == stored_.end() ? fallback : it->second;
}

void QvSVirPRGCont::setChangeHandler(int familyOrGroup, ChangeHandler handler)
{
    handlers()[familyOrGroup] = std::move(handler);
}
