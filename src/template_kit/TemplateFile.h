#pragma once

#include "template_kit/KitControl.h"

#include <QByteArray>

#include <span>
#include <vector>

// The template file: one designed panel as tagged text in one unbroken run,
// no header, no version, no separators. Each placed control is a block
// "<Control" nnn ... "Control>" nnn holding its fields, each between an
// opening and a closing tag, and one block "<Parameter" rrr ... "Parameter>"
// rrr per binding row. Numbers in tags have at least three digits. Nothing
// is escaped: a value ends at the first closing tag of its field.
namespace TemplateFile {

// Controls numbered 000 to this are read; a file may hold more.
inline constexpr int LastReadControl = 300;

// The value between the first opening tag and the first closing tag that
// begins at byte 5 or later, wherever the opening tag stands: empty when
// either is missing or the closing tag comes first.
QByteArray K_GET_DATA_FROM_FILE(const QByteArray& open, const QByteArray& close, const QByteArray& source);

// The block of one control, numbered n.
QByteArray CollectTempCntr(const KitControl& control, int n);
// The whole file: the blocks of the controls in order, nothing between.
// Empty for no controls.
QByteArray Kit_CollectAll(std::span<const KitControl> controls);

enum class ReadFault {
    None,
    NoControls,    // no block 000
    RowCountRange, // a control's row count outside 0 to 401
    CutShort,      // a control's block opens and never closes
    Damaged,       // a tag of a control's fields or rows stands without its partner
};

// What a read gives: every control of blocks 000 upward to the first number
// missing, or a fault and no control at all. A file is taken whole or not
// at all, so what the caller holds stays as it was on a fault.
struct ReadResult {
    std::vector<KitControl> controls;
    ReadFault fault = ReadFault::None;
    int faultControl = -1; // the control whose block failed

    bool ok() const { return fault == ReadFault::None; }
};

// The settings of one control from its block (the bytes between its
// numbered tags). A field missing whole reads as empty. RowCountRange or
// Damaged, the control untouched, when its row count is outside 0 to 401 or
// a tag of a field or a row stands without its partner (an opening tag with
// no closing tag after it, a closing tag before the first opening one): the
// mark of a damaged file, whose field would otherwise read as empty without
// a word.
ReadFault GetTempCntr(const QByteArray& block, KitControl& control);
// Every control of a file text.
ReadResult Kit_GetAll(const QByteArray& text);

} // namespace TemplateFile
