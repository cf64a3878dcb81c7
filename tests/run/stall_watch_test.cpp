#include "run/stall_watch.h"

#include <gtest/gtest.h>

#include <QFile>

#include "run/avrdude_text.h"

namespace avrpilot {
namespace {

// A stall watch on a clock the test moves, fed as the run core feeds it: each piece through
// the progress marks first.
class Watched {
public:
    Watched() : watch([this] { return now; }) {}

    void after(qint64 ms, const QString& piece = {}) {
        now += ms;
        if (piece.isEmpty()) return;
        const qint64 before = marks.advances();
        marks.Feed(piece);
        watch.Feed(piece, marks.advances() != before);
    }
    bool stalled() const { return watch.Stalled(marks.inPhase()); }

    qint64 now = 1000;
    ProgressMarks marks;
    StallWatch watch;
};

// What avrdude 7.1 printed against the simulated board whose line went silent mid-write
// (--stop-after-bytes), with the seconds it printed each piece at.
TEST(StallWatch, ADroppedLineMidWriteIsAStall20SecondsAfterTheLastMark) {
    for (const char* complaint : {"avrdude stk500_recv() error: programmer is not responding\n",
                                  "avrdude stk500v2_recv() error: timeout\n"}) {
        SCOPED_TRACE(complaint);
        Watched w;
        w.after(0, "avrdude: writing 16384 bytes flash ...\n\nWriting | ");
        w.after(100, "#######");
        // avrdude gives up waiting after 5 s and closes the bar at its share.
        w.after(5000,
                QStringLiteral("-------------------------------------------- | 15% 5.02s\n\n") +
                    complaint);
        EXPECT_TRUE(w.marks.inPhase());
        EXPECT_FALSE(w.stalled());
        for (int i = 0; i < 2; ++i) w.after(5000, complaint);
        EXPECT_FALSE(w.stalled()) << "15 s after the last mark";
        w.after(4999);
        EXPECT_FALSE(w.stalled());
        w.after(1);
        EXPECT_TRUE(w.stalled()) << "20 s after the last mark";
        w.after(1000, complaint);
        EXPECT_TRUE(w.stalled()) << "a complaint is no progress";
        w.after(10, "avrdude: 16384 bytes of flash written\n");
        EXPECT_FALSE(w.stalled()) << "any other line is";
    }
}

// The recorded transcripts as avrdude printed them: all up to the marks at once, then, every
// 5 s, the bar closed at its share and each complaint.
TEST(StallWatch, TheRecordedDroppedLinesAreStallsOnBothProtocols) {
    for (const char* name : {"dropped_line_mid_write", "stk500v2_dropped_line_mid_write"}) {
        SCOPED_TRACE(name);
        QFile file(QStringLiteral(AVRPILOT_SOURCE_DIR "/tests/programmer/transcripts/") +
                   QString::fromUtf8(name) + QStringLiteral(".txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const qsizetype bar = text.indexOf(QStringLiteral("Writing | "));
        const qsizetype dashes = text.indexOf(u'-', bar);
        ASSERT_GT(bar, 0);
        ASSERT_GT(dashes, bar);
        Watched w;
        w.after(0, text.left(dashes));
        EXPECT_GT(w.marks.percent(), 0);
        qint64 silent = 0;
        for (const QString& line : text.mid(dashes).split(u'\n')) {
            if (line.isEmpty()) continue;
            w.after(5000, line + u'\n');
            silent += 5000;
            EXPECT_EQ(w.stalled(), silent >= 20000) << line.toStdString();
        }
        EXPECT_GE(silent, 35000);
    }
}

TEST(StallWatch, OutsideAPhaseItWaits60SecondsAndAnyOtherLineIsProgress) {
    Watched w;
    w.after(0, "avrdude: AVR device initialized and ready to accept instructions\n");
    w.after(30000, "avrdude: erasing chip\n");
    w.after(59999);
    EXPECT_FALSE(w.marks.inPhase());
    EXPECT_FALSE(w.stalled());
    w.after(1);
    EXPECT_TRUE(w.stalled());
    // A line counts once it is whole.
    w.after(0, "avrdude: reading input");
    EXPECT_TRUE(w.stalled());
    w.after(0, " file blink.hex\n");
    EXPECT_FALSE(w.stalled());
    // A phase that reached 100 % is over.
    w.after(0, "Writing | ################################################## | 100% 0.10s\n");
    EXPECT_FALSE(w.marks.inPhase());
    w.after(20000);
    EXPECT_FALSE(w.stalled());
    w.after(40000);
    EXPECT_TRUE(w.stalled());
}

TEST(StallWatch, ARunThatPrintsNothingIsCountedFromItsStartAndTheLimitsCanBeSet) {
    Watched w;
    w.watch.SetLimits(200, 500);
    w.after(499);
    EXPECT_FALSE(w.stalled());
    w.after(1);
    EXPECT_TRUE(w.stalled());
    w.watch.Start();
    EXPECT_FALSE(w.stalled());
    w.after(0, "Reading | ");
    w.after(199);
    EXPECT_FALSE(w.stalled());
    w.after(1);
    EXPECT_TRUE(w.stalled());
}

}  // namespace
}  // namespace avrpilot
