#include "export/Wording.h"

#include <QCoreApplication>

namespace exporting {

QString Worded(Wording wording, const char* context, const char* source) {
    return wording == Wording::Translated ? QCoreApplication::translate(context, source)
                                          : QString::fromUtf8(source);
}

}  // namespace exporting
