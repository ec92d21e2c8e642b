#pragma once

#include "program/PrgCOMMView.h"

#include <QByteArray>
#include <QList>

// The records of a layer summary reply (the payload after its count byte,
// 7-in-8 decoded): one 52-byte record per layer. A record the data does not
// hold, or the bytes a short one lacks, read as empty or 0.
namespace LayerSummaryReply {

// Record index's name field (20 bytes as they came); empty where the data
// ends before the record.
QByteArray Name(const QByteArray& records, int index);

// What the program common window's strips 0 to count - 1 show of the
// records: one summary per record the data holds, from the first; strips
// past the data get none and keep what they showed.
QList<PrgCOMMView::LayerSummary> Summaries(const QByteArray& records, int count);

} // namespace LayerSummaryReply
