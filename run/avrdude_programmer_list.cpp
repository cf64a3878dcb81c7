/*
 * Gets the programmers an installed avrdude knows, from a cache file kept for the same version or
 * else from avrdude itself. LoadAvrdudeProgrammers asks for the usage text first, because its
 * version is the key to the cache, then tries ReadCache and after that AskAvrdude. The cache holds
 * the raw listing, with its header telling which of the two forms it has, so Parse treats cached
 * and fresh text alike.
 */
#include "run/avrdude_programmer_list.h"

#include <QFile>

#include "session/save_file.h"

namespace avrpilot {

namespace {

// The cache's first line names the avrdude it came from; the rest is avrdude's own listing.
const QByteArray kCacheHeader = "avrpilot programmer list of avrdude ";
const QByteArray kNamesOnly = "names ";  // the listing is `-c ?`'s, not `-c */St`'s
constexpr qint64 kMaxCacheBytes = 4 * 1024 * 1024;

struct Listing {
    bool namesOnly = false;
    QByteArray text;
};

AvrdudeProgrammers Parse(const Listing& listing) {
    return listing.namesOnly ? ParseProgrammerNames(listing.text)
                             : ParseProgrammerProperties(listing.text);
}

// For version 7.1 a names-only header ends in "avrdude names 7.1" and a full one in "avrdude 7.1".
// The closing newline is part of the match: without it a cache of 7.10 would pass for one of 7.1.
QByteArray CacheHeaderFor(const QString& version, bool namesOnly) {
    return kCacheHeader + (namesOnly ? kNamesOnly : QByteArray()) + version.toUtf8() + '\n';
}

std::optional<Listing> ReadCache(const QString& path, const QString& version) {
    QFile file(path);
    // The size is checked before anything is read into memory. A missing file has size 0 and fails
    // at open.
    if (file.size() > kMaxCacheBytes || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray contents = file.readAll();
    for (const bool namesOnly : {false, true}) {
        const QByteArray header = CacheHeaderFor(version, namesOnly);
        if (contents.startsWith(header)) return Listing{namesOnly, contents.mid(header.size())};
    }
    return std::nullopt;
}

// A listing counts only when at least one programmer can be parsed from it, so an error text moves
// on to the next question instead of being cached.
std::optional<Listing> AskAvrdude(Machine& machine, const QString& program) {
    if (const std::optional<QByteArray> properties =
            machine.AvrdudeListing(program, {QStringLiteral("-c"), QStringLiteral("*/St")});
        properties && !ParseProgrammerProperties(*properties).empty())
        return Listing{false, *properties};
    // An avrdude before 7.0 has no developer listing; its programmer names still help.
    if (const std::optional<QByteArray> names =
            machine.AvrdudeListing(program, {QStringLiteral("-c"), QStringLiteral("?")});
        names && !ParseProgrammerNames(*names).empty())
        return Listing{true, *names};
    return std::nullopt;
}

}  // namespace

QString ProgrammerCachePath(const QString& dataFolder) {
    return dataFolder + QStringLiteral("/avrdude-programmers.txt");
}

AvrdudeProgrammers LoadAvrdudeProgrammers(Machine& machine, const QString& program,
                                          const QString& dataFolder) {
    const std::optional<QByteArray> usage = machine.AvrdudeListing(program, {QStringLiteral("-?")});
    if (!usage) return {};
    const QString version = AvrdudeVersionInUsage(QString::fromUtf8(*usage));
    const QString cachePath = ProgrammerCachePath(dataFolder);
    // Without a version there is nothing to tell one avrdude's list from another's.
    if (!version.isEmpty()) {
        if (const std::optional<Listing> cached = ReadCache(cachePath, version)) {
            AvrdudeProgrammers programmers = Parse(*cached);
            // A cache that yields no programmer is passed over, and the fresh listing below
            // replaces it.
            if (!programmers.empty()) return programmers;
        }
    }
    const std::optional<Listing> fresh = AskAvrdude(machine, program);
    if (!fresh) return {};
    if (!version.isEmpty())
        SaveFileContents(cachePath, CacheHeaderFor(version, fresh->namesOnly) + fresh->text);
    return Parse(*fresh);
}

}  // namespace avrpilot
