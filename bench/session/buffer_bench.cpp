// The buffer over a 256 KiB image (an ATmega2560's FLASH): find side by side with a plain scan
// of the same bytes, the table model answering for the last row, the statistics an edit
// recomputes, and writing and reading the image as Intel HEX. Ends with the find / scan ratio.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "bench/support/ratio_reporter.h"
#include "session/hex_reader.h"
#include "session/hex_writer.h"
#include "session/image_table_model.h"
#include "session/memory_image.h"

namespace {

using avrpilot::ImageBuffer;
using avrpilot::ImageTableModel;
using avrpilot::MemoryImage;

constexpr qint64 kSize = 262144;

// Every byte set to program-like data: a fixed pseudo-random sequence, so that a pattern's
// first byte turns up every 256 bytes or so.
MemoryImage FullImage() {
    MemoryImage image(kSize);
    quint32 state = 12345;
    for (qint64 a = 0; a < kSize; ++a) {
        state = state * 1103515245u + 12345u;
        image.setByte(a, quint8(state >> 16));
    }
    image.setModified(false);
    return image;
}

// A small program at the bottom of the memory, the rest unset (reads 0xFF).
MemoryImage SparseImage() {
    MemoryImage image(kSize);
    for (qint64 a = 0; a < 8192; ++a) image.setByte(a, quint8(a * 7));
    image.setModified(false);
    return image;
}

const QByteArray kAbsent("\x12\x34\x56\x78\x9A", 5);

// The worst case: no match, so every address is looked at.
void FindAbsent(benchmark::State& state) {
    const MemoryImage image = FullImage();
    for (auto _ : state) {
        const qint64 at = image.find(kAbsent, kSize / 2);
        if (at >= 0) state.SkipWithError("the pattern was found");
        benchmark::DoNotOptimize(at);
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

// The same search as a plain loop over the bytes, with neither set flags nor a wrap.
void PlainScan(benchmark::State& state) {
    const MemoryImage image = FullImage();
    const char* data = image.bytes().constData();
    for (auto _ : state) {
        qint64 at = -1;
        for (qint64 i = 0; i + kAbsent.size() <= kSize; ++i) {
            if (data[i] == kAbsent[0] && std::equal(kAbsent.begin(), kAbsent.end(), data + i)) {
                at = i;
                break;
            }
        }
        if (at >= 0) state.SkipWithError("the pattern was found");
        benchmark::DoNotOptimize(at);
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

// A match on the memory's last bytes, found after a wrap from address 1.
void FindAtTheEnd(benchmark::State& state) {
    MemoryImage image = FullImage();
    for (int i = 0; i < kAbsent.size(); ++i)
        image.setByte(kSize - kAbsent.size() + i, quint8(kAbsent[i]));
    for (auto _ : state) {
        const qint64 at = image.find(kAbsent, 1);
        if (at != kSize - kAbsent.size()) state.SkipWithError("not found at the end");
        benchmark::DoNotOptimize(at);
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

// 0xFF 0xFF over an image that is mostly unset 0xFF, which must never match.
void FindErasedOverUnset(benchmark::State& state) {
    const MemoryImage image = SparseImage();
    const QByteArray erased(2, char(0xFF));
    for (auto _ : state) {
        const qint64 at = image.find(erased, 0);
        if (at >= 0) state.SkipWithError("an unset byte was found");
        benchmark::DoNotOptimize(at);
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

// What the view asks of the last row when it shows it: every column, text and set flags.
void ModelLastRow(benchmark::State& state) {
    ImageBuffer buffer(FullImage());
    ImageTableModel model(&buffer);
    const int row = model.rowCount() - 1;
    for (auto _ : state) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            benchmark::DoNotOptimize(model.data(index, Qt::DisplayRole));
            benchmark::DoNotOptimize(model.data(index, ImageTableModel::ByteSetRole));
        }
    }
}

// A model made over the image and asked for its size and the last address's cell, as a view
// that opens and jumps to the end does before it paints.
void ModelOpenAndJumpToTheEnd(benchmark::State& state) {
    ImageBuffer buffer(FullImage());
    for (auto _ : state) {
        ImageTableModel model(&buffer);
        benchmark::DoNotOptimize(model.rowCount());
        benchmark::DoNotOptimize(model.data(model.indexOfAddress(kSize - 1)));
    }
}

// Used size and checksum, which the slot's statistics take after every edit.
void Statistics(benchmark::State& state) {
    const MemoryImage image = SparseImage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(image.usedSize());
        benchmark::DoNotOptimize(image.checksum());
    }
    state.SetBytesProcessed(state.iterations() * kSize);
}

void WriteHex(benchmark::State& state) {
    const MemoryImage image = FullImage();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray text = avrpilot::IntelHexText(image);
        bytes = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void ReadHex(benchmark::State& state) {
    const QByteArray text = avrpilot::IntelHexText(FullImage());
    for (auto _ : state) {
        const avrpilot::HexReadResult result = avrpilot::ReadIntelHex(text, kSize);
        if (!result.ok()) state.SkipWithError("the image was refused");
        benchmark::DoNotOptimize(result.image.bytes().constData());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    auto add = [](const char* name, void (*function)(benchmark::State&), benchmark::TimeUnit unit) {
        benchmark::RegisterBenchmark(name, function)->Unit(unit)->UseRealTime();
    };
    add("find/absent 256KiB (under 10 ms)", FindAbsent, benchmark::kMillisecond);
    add("find/plain scan 256KiB", PlainScan, benchmark::kMillisecond);
    add("find/at the end after a wrap 256KiB", FindAtTheEnd, benchmark::kMillisecond);
    add("find/FF FF over unset 256KiB", FindErasedOverUnset, benchmark::kMillisecond);
    add("model/data of the last row, 18 columns", ModelLastRow, benchmark::kMicrosecond);
    add("model/open and jump to the last address", ModelOpenAndJumpToTheEnd,
        benchmark::kMicrosecond);
    add("image/used size and checksum 256KiB", Statistics, benchmark::kMicrosecond);
    add("hex/write 256KiB", WriteHex, benchmark::kMillisecond);
    add("hex/read 256KiB", ReadHex, benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    avrpilot::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintRatio("find / plain scan", "find/absent 256KiB (under 10 ms)",
                                 "find/plain scan 256KiB");
    benchmark::Shutdown();
    return 0;
}
