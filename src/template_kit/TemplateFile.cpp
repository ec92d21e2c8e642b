#include "template_kit/TemplateFile.h"

#include "files/TaggedText.h"
#include "template_kit/NumberedTags.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace TemplateFile {

namespace {

// The closing tag of a value is looked for from byte 5 of the text searched.
constexpr qsizetype CloseSearchFrom = 5;

static_assert(KitControl::MaxRows - 1 <= NumberedTags::LastNumber && LastReadControl <= NumberedTags::LastNumber);

// A block or row of every number, as K_GET_DATA_FROM_FILE would cut it with
// the tags and the number, each tag found once.
class NumberedBlocks {
public:
    NumberedBlocks(const QByteArray& text, const char* open, const char* close)
        : text_(text), open_(text, open, 0), close_(text, close, CloseSearchFrom - 1)
    {
    }
    QByteArray operator[](int number) const { return NumberedTags::Between(text_, open_, close_, number); }
    // A block that opens and never closes: the file ends inside it.
    bool cutShort(int number) const { return open_.First(number) >= 0 && close_.First(number) < 0; }

private:
    const QByteArray& text_;
    NumberedTags open_;
    NumberedTags close_;
};

// A control or row number in a tag: at least three digits, zero-filled.
QByteArray Number3(int number) { return QByteArray::number(number).rightJustified(3, '0'); }

void AppendField(QByteArray& out, const char* open, const QByteArray& value, const char* close)
{
    out += open;
    out += value;
    out += close;
}

QByteArray Field(const QByteArray& source, const char* open, const char* close)
{
    return K_GET_DATA_FROM_FILE(QByteArray(open), QByteArray(close), source);
}

KitValue TextField(const QByteArray& source, const char* open, const char* close)
{
    return KitValue::FromText(Field(source, open, close));
}

int NumberField(const QByteArray& source, const char* open, const char* close)
{
    return TextField(source, open, close).toInt();
}

// The tags of a control's own fields and of a row's, in pairs.
constexpr std::pair<const char*, const char*> ControlTags[] = {
    {"<ControlCap", "ControlCap>"},   {"<ControlMin", "ControlMin>"}, {"<ControlMax", "ControlMax>"},
    {"<ControlLeft", "ControlLeft>"}, {"<ControlTop", "ControlTop>"}, {"<ControlWdh", "ControlWdh>"},
    {"<ControlHigh", "ControlHigh>"}, {"<ControlType", "ControlType>"}, {"<ParCount", "ParCount>"},
    {"<Parameter", "Parameter>"},
};
constexpr std::pair<const char*, const char*> RowTags[] = {
    {"<ParIndex", "ParIndex>"}, {"<ParLayer", "ParLayer>"}, {"<ParMin", "ParMin>"},
    {"<ParMAX", "ParMax>"},     {"<ParAct", "ParAct>"},
};

// Whether a tag of the pair stands without its partner in a block: an
// opening tag with no closing tag after it, or a closing tag before the
// first opening one. The writer always writes both; a value that holds a
// tag text of its own field cannot be written whole anyway.
bool halfPair(const QByteArray& block, const char* open, const char* close)
{
    const qsizetype firstOpen = block.indexOf(open);
    const qsizetype firstClose = block.indexOf(close);
    if (firstOpen < 0)
        return firstClose >= 0;
    if (firstClose < firstOpen)
        return true;
    return block.indexOf(close, block.lastIndexOf(open) + qsizetype(qstrlen(open))) < 0;
}

template <std::size_t N>
bool anyHalfPair(const QByteArray& block, const std::pair<const char*, const char*> (&tags)[N])
{
    return std::any_of(std::begin(tags), std::end(tags),
                       [&block](const auto& pair) { return halfPair(block, pair.first, pair.second); });
}

} // namespace

QByteArray K_GET_DATA_FROM_FILE(const QByteArray& open, const QByteArray& close, const QByteArray& source)
{
    return TaggedText::ExtractClosingFrom(open, close, source, CloseSearchFrom);
}

QByteArray CollectTempCntr(const KitControl& control, int n)
{
    const QByteArray number = Number3(n);
    QByteArray out = "<Control" + number;
    AppendField(out, "<ControlCap", control.Caption, "ControlCap>");
    AppendField(out, "<ControlMin", control.Min.text(), "ControlMin>");
    AppendField(out, "<ControlMax", control.Max.text(), "ControlMax>");
    AppendField(out, "<ControlLeft", QByteArray::number(control.Left), "ControlLeft>");
    AppendField(out, "<ControlTop", QByteArray::number(control.Top), "ControlTop>");
    AppendField(out, "<ControlWdh", QByteArray::number(control.Width), "ControlWdh>");
    AppendField(out, "<ControlHigh", QByteArray::number(control.Height), "ControlHigh>");
    AppendField(out, "<ControlType", control.CntType.text(), "ControlType>");
    AppendField(out, "<ParCount", control.PCount.text(), "ParCount>");
    for (int r = 0; r < control.rowsInUse(); ++r) {
        const KitBinding& row = control.rows[std::size_t(r)];
        const QByteArray rowNumber = Number3(r);
        out += "<Parameter" + rowNumber;
        AppendField(out, "<ParIndex", row.PInx.text(), "ParIndex>");
        AppendField(out, "<ParLayer", row.PLayer.text(), "ParLayer>");
        AppendField(out, "<ParMin", row.PMin.text(), "ParMin>");
        // The row maximum's two tags differ in case; files carry exactly these.
        AppendField(out, "<ParMAX", row.PMax.text(), "ParMax>");
        AppendField(out, "<ParAct", row.PAct.text(), "ParAct>");
        out += "Parameter>" + rowNumber;
    }
    out += "Control>" + number;
    return out;
}

QByteArray Kit_CollectAll(std::span<const KitControl> controls)
{
    QByteArray out;
    for (std::size_t n = 0; n < controls.size(); ++n)
        out += CollectTempCntr(controls[n], int(n));
    return out;
}

ReadFault GetTempCntr(const QByteArray& block, KitControl& control)
{
    if (block.isEmpty())
        return ReadFault::None;
    // Checked before any row is read: a count past the rows a control has
    // refuses the control, and with it the file.
    const KitValue count = TextField(block, "<ParCount", "ParCount>");
    if (count.toInt() < 0 || count.toInt() > KitControl::MaxRows)
        return ReadFault::RowCountRange;
    if (anyHalfPair(block, ControlTags))
        return ReadFault::Damaged;
    KitControl read = control;
    // The control's own fields are the first of their tags anywhere in the
    // block, rows included.
    read.Caption = Field(block, "<ControlCap", "ControlCap>");
    read.Min = TextField(block, "<ControlMin", "ControlMin>");
    read.Max = TextField(block, "<ControlMax", "ControlMax>");
    read.CntType = TextField(block, "<ControlType", "ControlType>");
    read.Left = NumberField(block, "<ControlLeft", "ControlLeft>");
    read.Top = NumberField(block, "<ControlTop", "ControlTop>");
    read.Width = NumberField(block, "<ControlWdh", "ControlWdh>");
    read.Height = NumberField(block, "<ControlHigh", "ControlHigh>");
    read.PCount = count;
    const NumberedBlocks rows(block, "<Parameter", "Parameter>");
    for (int r = 0; r < count.toInt(); ++r) {
        const QByteArray row = rows[r];
        if (anyHalfPair(row, RowTags))
            return ReadFault::Damaged;
        KitBinding& binding = read.rows[std::size_t(r)];
        binding.PInx = TextField(row, "<ParIndex", "ParIndex>");
        binding.PLayer = TextField(row, "<ParLayer", "ParLayer>");
        binding.PMin = TextField(row, "<ParMin", "ParMin>");
        binding.PMax = TextField(row, "<ParMAX", "ParMax>");
        binding.PAct = TextField(row, "<ParAct", "ParAct>");
    }
    control = std::move(read);
    return ReadFault::None;
}

ReadResult Kit_GetAll(const QByteArray& text)
{
    ReadResult result;
    const NumberedBlocks blocks(text, "<Control", "Control>");
    for (int n = 0; n <= LastReadControl; ++n) {
        const QByteArray block = blocks[n];
        const auto refuse = [&result, n](ReadFault fault) {
            result.controls.clear();
            result.fault = fault;
            result.faultControl = n;
            return result;
        };
        if (block.isEmpty()) {
            // Blocks after a missing number are not read, but a file cut
            // short inside a later block would drop that control and every
            // one after it without a word. (Cut inside block 000, the file
            // holds no control at all.)
            if (n > 0 && blocks.cutShort(n))
                return refuse(ReadFault::CutShort);
            break;
        }
        KitControl control;
        if (const ReadFault fault = GetTempCntr(block, control); fault != ReadFault::None)
            return refuse(fault);
        result.controls.push_back(std::move(control));
    }
    if (result.controls.empty())
        result.fault = ReadFault::NoControls;
    return result;
}

} // namespace TemplateFile
