#include "fuses/fuse_origin.h"

#include <QCoreApplication>

namespace avrpilot {

QString FuseOriginText(FuseOrigin origin, const QDateTime& readAt) {
    switch (origin) {
        case FuseOrigin::None:
            return {};
        case FuseOrigin::ReadFromChip:
            return QCoreApplication::translate("FuseOrigin", "熔丝位读自芯片（%1）")
                .arg(readAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        case FuseOrigin::Factory:
            return QCoreApplication::translate("FuseOrigin",
                                               "熔丝位为此型号的出厂值，不是从芯片读出的");
        case FuseOrigin::Saved:
            // program.ini keeps bytes, not whether they reached a chip: the text claims only
            // what is sure.
            return QCoreApplication::translate(
                "FuseOrigin", "熔丝位为上次保存的设置，不是从芯片读出的，本次尚未写入芯片");
        case FuseOrigin::WrittenToChip:
            // avrdude reads each byte back after writing it: the chip holds what is shown.
            return QCoreApplication::translate("FuseOrigin", "熔丝位已写入芯片并校验（%1）")
                .arg(readAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        case FuseOrigin::Edited:
            return QCoreApplication::translate("FuseOrigin", "熔丝位已修改，尚未写入芯片");
    }
    return {};
}

}  // namespace avrpilot
