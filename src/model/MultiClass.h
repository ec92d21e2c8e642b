#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// The edited multi as a byte image.
class MultiClass {
public:
    QByteArray DATA;
    bool Changed = false;

    // Makes a copy of image the multi being edited. An image of 99 bytes or
    // fewer cannot hold a multi and is ignored.
    void OBJ_Set_Multi_Data(const QByteArray& image)
    {
        if (image.size() > 99)
            DATA = image;
    }

    // The name as last given; the base block carries it cut or filled with
    // zero bytes to 20.
    QByteArray pName;
    // Sends the base block (name, then bytes 23 to 49 of the image 7-in-8
    // packed with F7) to the keyboard's multi edit buffer (number 0, type 11,
    // source 0, part 0, index 0, opcode 1). Nothing goes out while the image
    // does not hold the base section.
    void Send_Edit_SetupBase() const;

    // The zone-count byte; 0 when the image does not reach it.
    int read_ZONE_COUNT() const;
    // What the zone strip shows of a zone: program high and low byte, lowest
    // and highest key, MIDI channel; all 0 for a zone the image does not hold.
    QList<int> ZoneSumValues(int zone) const;

    // The effects section, bytes as the keyboard stores them.
    QByteArray FXData;
    // The effects section 7-in-8 packed with F7.
    QByteArray PackFX() const;
    // Takes a packed effects section.
    void UnpackFX(const QByteArray& text);

    // ---- Sections received from the keyboard ------------------------------
    // The base reply's data: a 20-byte name field, then the packed base
    // section (with or without its F7).
    void Unpack_Base(const QByteArray& data);
    // The effects reply's data: the packed effects section.
    void Unpack_FX(const QByteArray& data);
    // A zone reply's data: the packed zone section. False when the zone was
    // not stored (see Set_Zone).
    bool Unpack_Zone(int zone, const QByteArray& data);

    // pName becomes name up to its first zero byte; block goes to the image
    // from byte 23. The whole block is kept: the old layout's base ends with
    // the zone count at 49, the new layout's (45 bytes) reaches its zone count
    // at 67, so the count of a received multi is always the keyboard's. An
    // image too short for the block grows with zero bytes.
    void Set_Base(const QByteArray& name, const QByteArray& block);
    // The effects section at 50 (old layout, 319 bytes) or 68 (new layout,
    // 394 bytes); an image too short for it grows with zero bytes.
    void Set_FX(const QByteArray& block);
    // Replaces zone section zone by block; the later zones move by the
    // difference in length. The zone following the last one the image holds
    // is appended. Nothing changes, and false is returned, for a zone at or
    // beyond the zone count, one that cannot be reached, or a block that is
    // not one whole zone section: an image half-made of a broken zone would
    // misplace every zone after it.
    bool Set_Zone(int zone, const QByteArray& block);
    // A copy of the zone section; empty for a zone the image does not hold.
    QByteArray EXPORT_ZONE(int zone) const;
    // pName.
    QByteArray MultiName() const { return pName; }

    // ---- Parameters by id --------------------------------------------------
    // One parameter of the edited multi by its table entry's group code
    // (ParameterFamily), the zone and the entry's id. Held so far: the zone
    // page's key range (17, 18) and velocity range (34, 35). A parameter with
    // no field here reads 0.
    int r_MULTI_PAR_VALUE(int group, int zone, int id) const;
    // Stores the low bits the field holds (a one-byte field keeps the low 8)
    // and nothing else. False, with nothing stored, when the parameter has a
    // field but the image does not hold the zone; a parameter with no field
    // here stores nothing and gives true.
    bool w_MULTI_PAR_VALUE(int group, int zone, int id, int value);
    int r_MULTI_PAR_VALUE_Zone_Common(int zone, int id) const;
    bool w_MULTI_PAR_VALUE_Zone_Common(int zone, int id, int value);

    // Sends zone section zone to the keyboard's multi edit buffer (type 11,
    // source 0, part 2, index zone), packed. Nothing goes out for a zone the
    // image does not hold.
    void Send_Edit_SetupZone(int zone, int opcode);
    // Sends one zone parameter as a parameter message on channel index 0:
    // page 5, the zone, the entry's segment, instance and parameter, and the
    // value. It writes nothing into the image.
    void Upd_Zone(int zone, int id, int value, int segment, int instance, int parameter) const;
    // Appends block as a new last zone with the spare channel
    // (Declaration_Module::MSC_channel) and sends it and the base; a multi of
    // 16 zones says "Cannot insert more zones!" and stays as it is.
    void Insert_Zone(const QByteArray& block);

    // ---- Views ------------------------------------------------------------
    // The main window's multi display: the current multi number, three blanks
    // and the name; an empty line; "Zones: " and the zone count.
    QStringList BaseCaptions() const;
};
