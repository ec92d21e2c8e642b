// Random texts go through the tagged text container and the record readers.
// Whatever the text, nothing reads or writes out of bounds, nothing is
// thrown, the readers find exactly what a plain search over the text, cut as
// the readers cut it, finds, and an object is only ever filled with bytes
// that stood in the text.
#include "files/Load_Obj_from_File_Module.h"
#include "files/NQ4_File_Module.h"
#include "files/NQ4_File_Module_Clip.h"
#include "files/RecordCursor.h"
#include "files/TaggedText.h"
#include "model/FXChainClass.h"
#include "model/NQ4Class.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<NQ4Class> store;

[[noreturn]] void fail(const char* what, int number)
{
    std::fprintf(stderr, "%s (number %d)\n", what, number);
    std::abort();
}

// The record search as plainly as it can be written: a real text that is
// really cut, searched from the cursor each time.
struct PlainParser {
    QByteArray text;
    qsizetype cursor = 0;
    qsizetype halfWay = 0;

    QByteArray extract(const TaggedText::TagKind& kind, int number)
    {
        const QByteArray digits = TaggedText::Number4(number);
        const qsizetype b = text.indexOf(kind.recordOpen + digits, std::max<qsizetype>(cursor, 1) - 1) + 1;
        const qsizetype d = text.indexOf(kind.recordClose + digits, cursor + 14) + 1;
        cursor = kind.type == 138 ? d : b;
        if (b > 0 && b < d && d - b - 14 > 0)
            return text.mid(b + 13, d - b - 14);
        return QByteArray();
    }
    void cut()
    {
        if (cursor >= halfWay && halfWay > 1000) {
            text = text.mid(halfWay - 101);
            halfWay = text.size() / 2;
            cursor = 0;
        }
    }
};

// The edited chain's record reader: whatever the text, the chain and box
// texts it takes stood in the text, and the record is written again from
// them.
void readChainRecord(const QByteArray& text)
{
    FXChainClass chain;
    chain.U_Format_FXC(text);
    if (!text.contains(chain.Chain))
        fail("a chain text that the text does not hold", 0);
    for (int box = 0; box < FXChainClass::BoxCount; ++box) {
        if (!text.contains(chain.ChainBox[std::size_t(box)]))
            fail("a box text that the text does not hold", box);
    }
    (void)chain.Format_FXC(0);
}

// The kinds whose object keeps the record's bytes as they stand.
bool keepsTextBytes(int type) { return type != 138 && type != 149; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    store = std::make_unique<NQ4Class>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const auto kinds = TaggedText::Kinds();
    const TaggedText::TagKind& kind = kinds[data[0] % kinds.size()];
    const QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    // The container's operations, with the kind's tags and the wrapper's.
    (void)NQ4_File_Module::GET_DATA_FROM_FILE(kind.recordOpen, kind.recordClose, text);
    (void)NQ4_File_Module::GET_DATA_FROM_FILE(kind.bankOpen, kind.bankClose, text);
    (void)NQ4_File_Module::GET_DATA_FROM_FILE(QByteArray(1, char(0xF0)), QByteArray(1, char(0xF7)), text);
    SectionCursor sections(text);
    for (int i = 0; i < 4; ++i)
        (void)sections.Next(kind.recordOpen, kind.recordClose);
    (void)NQ4_File_Module::Get_ID_Nu_File(text, kind.recordOpen);
    (void)NQ4_File_Module::Get_File_Bank_No(text);
    (void)NQ4_File_Module::U_Format_DATA(text);
    (void)NQ4_File_Module::Format_DATA(text);

    readChainRecord(text);

    // The extractor against the plain search, number by number.
    Load_Obj_from_File_Module::Parser parser(text);
    PlainParser plain{text, 0, text.size() / 2};
    for (int number = 1; number <= kind.last; ++number) {
        if (parser.Extract(kind.type, number) != plain.extract(kind, number))
            fail("a body differs from the plain search's", number);
        if (parser.GETINCX() != plain.cursor)
            fail("the cursor differs from the plain search's", number);
        parser.HalfWayCut();
        plain.cut();
        if (parser.HalfWay() != plain.halfWay || parser.LoadedDATA() != plain.text)
            fail("the cut differs from the plain search's", number);
    }

    // The reader over an emptied kind: whatever it fills came from the text.
    for (int number = 0; number <= NQ4Class::LastLongEntry; ++number)
        store->Clean(kind.type, number);
    if (!Load_Obj_from_File_Module::LoadAll(kind.type, *store, text))
        fail("a reader returned false", 0);
    for (int number = 0; number <= NQ4Class::LastLongEntry; ++number) {
        const StoredObject* object = store->Entry(kind.type, number);
        if (!object || object->DATA.isEmpty())
            continue;
        if (number < 1 || number > kind.last)
            fail("an object outside the kind's numbers was filled", number);
        if (keepsTextBytes(kind.type) && !text.contains(object->DATA))
            fail("an image holds bytes the text does not", number);
        if (kind.type == 149 && object->DATA.size() != 24)
            fail("an algorithm image is not 24 bytes", number);
    }
    return 0;
}
