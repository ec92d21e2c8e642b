#pragma once

#include <QByteArray>
#include <QString>

// The channel mixer's receive: it walks the 16 channels' common blocks one
// reply at a time, each common reply asking for the next channel.
namespace Mix_Module {

// A mixer receive runs.
inline bool Mix_Rec_ON = false;
// The channel whose common block the receive asked for last: only its answer,
// or one of a channel after it, moves the walk on. An answer of a channel the
// walk has passed (asked for by another window, or a second answer to one
// request) moves nothing, so a walk never runs twice.
inline int Mix_Awaited = 0;
// Set by whoever opens a window from the mixer after changing the channel,
// and by a mixer file load that has read the channels back itself: the
// mixer's next activation only takes the focus instead of asking the
// keyboard for the mixer data again.
inline bool LoadON = false;

// Starts a mixer receive from channel 0; one that runs starts again.
void Start_Request_Mixer();

// While a mixer receive runs, asks the common block of the channel's edit
// buffer; the request for channel 15 is the last and ends the receive. The
// receive engine calls it with the answered channel + 1: an answer of a
// channel before Mix_Awaited asks nothing.
void Request_Mixer(int channel);

// The mixer's own clipboards, empty at start and kept until the end: the
// mixer text of all sixteen channels, and one channel's 100-byte record.
// Each copy replaces only its own.
inline QByteArray COPY_MIXER;
inline QByteArray COPY_MIXER_CH;

// Saves a mixer text as a mixer file: through the save dialog when asked or
// when no path is given, otherwise to the path. The write replaces the file
// only once it is whole; the save says how it ended (a write that fails
// keeps the old file and says why). True when the file was written.
bool Save_Single_Mixer(const QByteArray& text, bool dialog, const QString& path);

// Reads a mixer file whole into HLQ_FileM_Module::FILEMANData, through the
// open dialog when asked or when no path is given. True when a text was read;
// a chosen file that holds nothing says so.
bool LoadTo_Single_Mixer(bool dialog, const QString& path);

} // namespace Mix_Module
