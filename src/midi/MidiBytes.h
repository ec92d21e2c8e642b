#pragma once

// How many data bytes follow a status byte on the wire: program change and
// channel pressure take one, as do the time-code quarter frame and song
// select; system-exclusive start and the real-time bytes none; every other
// status two.
inline int DataBytesFor(int status)
{
    if ((status >= 0xC0 && status <= 0xDF) || status == 0xF1 || status == 0xF3)
        return 1;
    if (status == 0xF0 || status >= 0xF4)
        return 0;
    return 2;
}
