#pragma once

#include "model/StoredObject.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class ObjProgramClass : public StoredObject {
public:
    void Spool_Object(int number, bool gridRefresh, bool skipEqual) const;
    void Spool_Object_USER(int number) const;
    // The FX chains the program uses (1 to 8100; insert, aux 1, aux 2, then
    // each layer's insert chain) and the user algorithms of its layers (above
    // 1024), repeats kept.
    QList<int> Get_ObjDep_PrgFX() const;
    QList<int> Get_ObjDep_PrgAlg() const;
    // Repaints the main window's program grid; installed by the bank browser.
    static inline std::function<void()> RepaintGrid;
    // Loads this stored program into the program edited on channel and shows
    // it in the open program views of that channel. An empty stored program,
    // or a channel without an edited program, changes nothing. number is the
    // program's own number; the image already carries all that is loaded.
    void Bring_Program_Obj(int channel, int number) const;

    // Image bytes 30 and 31 (main and sub-category), byte 60 (the layer
    // count), and byte 157 = 120 for an organ-mode program; 0 or false where
    // the image does not reach.
    int CatM() const { return imageByte(30); }
    int CatS() const { return imageByte(31); }
    int FUN_Layer_Count() const { return imageByte(60); }
    bool DW6on() const { return imageByte(157) == 120; }
    // Fills the program properties window with this program (number); the
    // window installs the hook while it exists.
    void DisplayProgramProperty(int number) const
    {
        if (ShowProperties)
            ShowProperties(*this, number);
    }
    static inline std::function<void(const ObjProgramClass& program, int number)> ShowProperties;

private:
    int imageByte(int at) const { return at < DATA.size() ? static_cast<unsigned char>(DATA[at]) : 0; }
};
