#pragma once

#include "device/ProtocolNumbers.h"
#include "model/MultiZones.h"
#include "model/StoredObject.h"

#include <QByteArray>
#include <QList>
#include <QString>


class ObjMultiClass : public StoredObject {
public:
    static constexpr int ObjectType = TransferType::Multi;

    // Shows this stored multi's zones (at most 16) in the main window's zone
    // strip.
    void SetV_SetupSum() const;
    // Brings this stored multi into the multi edit buffer; an empty one
    // leaves the edit buffer as it was.
    void Bring_Multi_Obj() const;

    // The file record (ObjMultiClass_Record.cpp): "Set**Dat*>", the number
    // in four digits, "Set*-Dat*>", the image, "<Set*-Dat*", "<Set**Dat*",
    // the same digits; for an empty image too.
    QByteArray Format_STP(int number) const;
    // The same record appended to a bank text being written.
    void AppendRecord(QByteArray& text, int number) const;
    // The image between the inner tags of a record body (what stands between
    // the outer tags) or of a whole record, read to the record's own end
    // (TaggedText::InnerImage), so an image of any bytes reads back whole,
    // when it is a whole multi (MultiZones::Whole). A body of 99 bytes or
    // fewer, one whose inner tags cannot be found or one whose image is not
    // whole leaves the image as it was.
    void U_Format_STP(const QByteArray& body);

    void Spool_Object(int number, bool skipEqual) const;
    void Spool_Object_USER(int number) const;

    // The zone-count byte; 0 when the image does not reach it.
    int FUN_Zone_Count() const;

    // The last layout decision, as the edit buffer's.
    int Version_Mj = 0;
    int Version_Mn = 0;
    bool Ob_New = false;
    void Version_Multi();
    // The zone count's position (67 or 49), deciding first while no decision
    // was made; the first zone's (462 or 369), deciding again.
    int Offset_ZoneNo();
    int Offset_Zone_One();
    // Where the zones lie by the stored multi's walk (its empty switch item
    // is marked 0xFF only, its arpeggiator lists carry data for every flag
    // but 0). A zone's summary bytes lie at its offset + 2 (status), 3
    // (channel), 18 and 19 (keys), 31 and 32 (velocities).
    QList<MultiZones::Zone> ZoneTable;
    void Calculate_Offsets();
    // The program numbers of zones 0, 1 and so on, at most 16, repeats and
    // any value kept (signed 16-bit); a zone the image does not hold is left
    // out.
    QList<int> Get_ObjDep_Setup() const;
    // Program high and low byte, lowest and highest key, MIDI channel.
    QList<int> ZoneSumValues(int zone) const;
    // A copy of the zone section; empty for a zone the image does not hold.
    QByteArray GET_ZONE(int zone) const;

    // ---- Sections and zone programs (ObjMultiClass_Sections.cpp) ----------
    // A copy of the base section, bytes 23 to 49 (fewer when the image ends
    // first); empty for an empty image.
    QByteArray GET_BASE() const;
    // A copy of the effects section where the image's own layout puts it (68,
    // 394 bytes, or 50, 319 bytes); fewer bytes when the image ends first.
    QByteArray GET_FXData() const;
    // GET_FXData packed 7-in-8 with F7 (an empty image packs 0 bytes).
    QByteArray EXPORT_FXData() const;
    // The zone's program number, the signed 16-bit field; 0 for a zone the
    // image does not hold.
    int FUN_Zone_Program(int zone) const;
    // The zone's program field takes the program number's low 16 bits, most
    // significant byte first. An image of 100 bytes or fewer, or a zone it
    // does not hold, changes nothing.
    void Change_Zone_Prg(int zone, int program);
    // Queues this multi for storing into the keyboard under number (into a
    // new queue when newQueue, else after what is queued) and starts the
    // queue with the small progress panel.
    void Send_ROM(int number, bool newQueue) const;
    // A multi with an image is named "INITIAL"; an empty one stays empty.
    void New_Setup();
};
