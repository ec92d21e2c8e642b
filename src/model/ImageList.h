#pragma once

#include <QByteArray>
#include <QList>

// The images a text of records is built from, in the text's order. When the
// text is made of them alone, the list is a fingerprint of the text that
// costs neither a copy nor a pass over its bytes: each image is shared with
// its object until an edit replaces it, and the list keeps the one it took.
using ImageList = QList<QByteArray>;

// Image by image; an image still shared with the one taken is the same
// without a look at its bytes.
inline bool SameImages(const ImageList& taken, const ImageList& now)
{
    if (taken.size() != now.size())
        return false;
    for (qsizetype i = 0; i < taken.size(); ++i) {
        if (!taken[i].isSharedWith(now[i]) && taken[i] != now[i])
            return false;
    }
    return true;
}
