#pragma once

#include <QString>
#include <map>
#include <vector>

#include "fuses/fuse_byte_values.h"
#include "fuses/fuse_fields.h"

namespace avrpilot::test {

// A chip of the bundled catalogue with its fuse table as fields.
struct BundledChip {
    QString kind;
    QString model;
    QString code;   // 代号, the avrdude part id
    QString table;  // 熔丝位表
    FuseFieldTable fields;
    FuseByteValues factory;  // the catalogue's factory bytes that are bytes
};

// Read once from the catalogue the build bundles.
const std::vector<BundledChip>& BundledChips();
const BundledChip& BundledChipNamed(const QString& model);

}  // namespace avrpilot::test
