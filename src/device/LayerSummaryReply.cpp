#include "device/LayerSummaryReply.h"

#include "texts/NQ4_Labels_Words.h"

namespace {

// Layer summary record layout.
constexpr int SummaryRecord = 52;
constexpr int SummaryNameAt = 2;
constexpr int SummaryNameLength = 20;
constexpr int SummaryHighKeyAt = 22;
constexpr int SummaryLowKeyAt = 23;
constexpr int SummaryEnvelopeAt[6] = {28, 29, 31, 36, 37, 38};
constexpr int SummaryGainAt = 40;
constexpr int SummaryAltAt = 42;
constexpr int SummaryFlagsAt = 43;
constexpr int SecondKeyMapFlag = 32;
constexpr int SummaryKeyMap1At = 44;
constexpr int SummaryKeyMap2At = 46;
constexpr int SummaryFxModeAt = 48;

// One decoded layer summary record; bytes past the data read as 0.
class SummaryRecordView {
public:
    SummaryRecordView(const QByteArray& records, int index)
        : record_(records.mid(qsizetype(index) * SummaryRecord, SummaryRecord))
    {
    }
    bool Present() const { return !record_.isEmpty(); }
    int Byte(int at) const { return at < record_.size() ? static_cast<unsigned char>(record_[at]) : 0; }
    int Word(int at) const { return Byte(at) * 256 + Byte(at + 1); }
    int SignedByte(int at) const { return Byte(at) >= 128 ? Byte(at) - 256 : Byte(at); }
    QByteArray Name() const { return record_.mid(SummaryNameAt, SummaryNameLength); }

private:
    QByteArray record_;
};

} // namespace

namespace LayerSummaryReply {

QByteArray Name(const QByteArray& records, int index)
{
    return index < 0 ? QByteArray() : SummaryRecordView(records, index).Name();
}

QList<PrgCOMMView::LayerSummary> Summaries(const QByteArray& records, int count)
{
    QList<PrgCOMMView::LayerSummary> summaries;
    for (int i = 0; i < count; ++i) {
        const SummaryRecordView record(records, i);
        if (!record.Present())
            break;
        PrgCOMMView::LayerSummary strip;
        strip.keyMap1 = record.Word(SummaryKeyMap1At);
        strip.name = record.Name();
        strip.keyMap2 = (record.Byte(SummaryFlagsAt) & SecondKeyMapFlag) ? record.Word(SummaryKeyMap2At) : 0;
        strip.gain = NQ4_Labels_Module::PEPDB(record.SignedByte(SummaryGainAt));
        strip.fxMode = record.Byte(SummaryFxModeAt);
        strip.alt = record.Byte(SummaryAltAt);
        strip.lowKey = record.Byte(SummaryLowKeyAt);
        strip.highKey = record.Byte(SummaryHighKeyAt);
        for (int e = 0; e < 6; ++e)
            strip.envelope[std::size_t(e)] = record.Byte(SummaryEnvelopeAt[e]);
        summaries.append(strip);
    }
    return summaries;
}

} // namespace LayerSummaryReply
