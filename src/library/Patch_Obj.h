#pragma once

#include <QByteArray>

// One program kept as a single text in the older library record: a 20-byte
// name (zero-padded), one byte of main category code, then the program's
// tagged text record under number 0. Every change parses the whole record
// into a program, changes that program and writes the record anew, so
// sections the parse cannot read are not kept.
class Patch_Obj {
public:
    QByteArray Data;

    // The name bytes up to the first zero byte among the 20; empty for an
    // empty record.
    QByteArray Name() const;
    // The common section takes the name's first 16 bytes, the name field its
    // first 20.
    void Rename(const QByteArray& name);
    // The category code byte; 0 for a record too short to hold it.
    int Cat() const;
    // Only the code byte changes: the category inside the common section
    // keeps what it held. A code outside 0 to 255 keeps its low byte.
    void SetCat(int category);
    // True when the common section holds at least one byte.
    bool Exist() const;
    // The info section and the virtual-parameter section as stored (packed,
    // header inside); empty when missing.
    QByteArray GetPage() const;
    QByteArray GetVirTable() const;
    // The blocks given unpacked and without their header.
    void SetPage(const QByteArray& block);
    void SetVirTable(const QByteArray& table);
};

// Sends the record's program to the keyboard through a new send queue: into
// stored program bank × 128 + slot + 1 (bank and slot counted from 0), or
// into the current channel's edit buffer. Nothing for an empty record.
void LibSend_Write_Patch(const Patch_Obj& record, int bank, int slot);
void LibSend_Edit_Patch(const Patch_Obj& record, bool flag);
